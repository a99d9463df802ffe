/*
 * Switches a slot view's outline on at the start of a drag if the slot could take the item, and
 * off at the end. Start finds the outline and the slot view on its own object and connects to the
 * drag utility's two events. The decision is made once per drag, from the slot's collection and
 * index at that moment.
 */
#include "screens/inventory/drag/DraggingOutline.h"

#include <algorithm>

#include "game/items/IItemBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Outline.h"
#include "screens/inventory/drag/InventoryUIDragUtility.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"

namespace game::inventory {

void DraggingOutline::Start() {
    outline_ = GetGameObject().GetComponent<platform::Outline>();
    if (platform::Outline* outline = outline_.Get()) outline->SetEnabled(false);
    slot_ = GetGameObject().GetComponent<ItemCollectionSlotUIBase>();
    // The handlers hold the object weakly, so an event that comes after its destruction does
    // nothing.
    platform::WeakRef<DraggingOutline> self(this);
    begin_ = InventoryUIDragUtility::OnBeginDragging().Connect(
        [self](UIDragModel&, ItemCollectionSlotUIBase* dragging, const platform::PointerEventData&) {
            if (DraggingOutline* outline = self.Get()) outline->BeginDragging(dragging);
        });
    end_ = InventoryUIDragUtility::OnEndDragging().Connect(
        [self](UIDragModel&, ItemCollectionSlotUIBase*, const platform::PointerEventData&) {
            if (DraggingOutline* outline = self.Get()) outline->EndDragging();
        });
}

// Null also covers an equipment collection with no marker at this index; the caller then treats
// the slot as an ordinary one. The result points into the marker, so use it at once.
const std::vector<std::string>* DraggingOutline::AllowedTypes() const {
    ItemCollectionSlotUIBase* slot = slot_.Get();
    auto* equipment = slot ? dynamic_cast<CharacterUI*>(slot->itemCollection()) : nullptr;
    const EquippableSlot* marker = equipment ? equipment->SlotAt(slot->index()) : nullptr;
    return marker ? &marker->equipmentTypes : nullptr;
}

void DraggingOutline::BeginDragging(ItemCollectionSlotUIBase* dragging) {
    ItemCollectionSlotUIBase* slot = slot_.Get();
    InventoryItemBase* item = dragging ? dragging->item() : nullptr;
    if (!item || !slot) return;
    if (const std::vector<std::string>* types = AllowedTypes()) {
        auto* equippable = dynamic_cast<EquippableInventoryItem*>(item);
        const EquipmentType* type = equippable ? equippable->EquipmentType() : nullptr;
        // With the types "Helmet" and "Hat", an item of type "Boots" leaves the outline off; an
        // empty list lights for nothing.
        if (!type || std::find(types->begin(), types->end(), type->name) == types->end()) return;
    } else if (!slot->itemCollection()) {
        return;
    }
    if (platform::Outline* outline = outline_.Get()) outline->SetEnabled(true);
}

void DraggingOutline::EndDragging() {
    if (platform::Outline* outline = outline_.Get()) outline->SetEnabled(false);
}

}  // namespace game::inventory
