/*
 * Moves items by pressing instead of dragging: one press selects the slot under the pointer and
 * tints its button, the next swaps or merges its item into the slot then pointed at.
 * BeginSelection saves the colour that Deselect later restores.
 */
#include "screens/inventory/slots/InventoryActionHelper.h"

#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/drag/UIPointer.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/general/InputManager.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {

namespace {

// One selection is shared by all helpers. It is weak, so a destroyed slot reads as no selection.
platform::WeakRef<ItemCollectionSlotUIBase>& Shared() {
    static platform::WeakRef<ItemCollectionSlotUIBase> selected;
    return selected;
}

platform::Graphic* ButtonGraphic(const ItemCollectionSlotUIBase& slot) {
    auto* button = slot.GetGameObject().GetComponent<platform::Button>();
    return button ? button->targetGraphic.Get() : nullptr;
}

}  // namespace

ItemCollectionSlotUIBase* InventoryActionHelper::selectedSlot() { return Shared().Get(); }

bool InventoryActionHelper::MayAct() {
    return general::InputManager::IsUiInputAllowedFor(windows::UIUtility::SelectedObject()) &&
           UIPointer::SelectedSlot() != nullptr;
}

void InventoryActionHelper::Select(ItemCollectionSlotUIBase* slot) {
    Shared() = slot;
    // An empty slot is still remembered, but gets no tint.
    if (!slot || !slot->item()) return;
    if (platform::Graphic* graphic = ButtonGraphic(*slot)) graphic->color = selectedColor;
}

void InventoryActionHelper::BeginSelection() {
    if (MayAct()) {
        ItemCollectionSlotUI* pointed = UIPointer::SelectedSlot();
        const ItemCollectionBase* collection = pointed->itemCollection();
        // Leaves any earlier selection as it was when the collection forbids dragging.
        if (collection && !collection->canDragItems) return;
        // Saved before Select applies the tint; afterwards the tint itself would be saved and
        // restored.
        if (platform::Graphic* graphic = ButtonGraphic(*pointed)) savedColor = graphic->color;
    }
    Select(UIPointer::SelectedSlot());
}

void InventoryActionHelper::Press() {
    if (MayAct()) {
        ItemCollectionSlotUIBase* selected = selectedSlot();
        // A selected slot that has become empty counts as no selection, so this press starts a new
        // one.
        if (!selected || !selected->item()) {
            BeginSelection();
            return;
        }
        ItemCollectionSlotUI* target = UIPointer::SelectedSlot();
        ItemCollectionBase* from = selected->itemCollection();
        ItemCollectionBase* to = target ? target->itemCollection() : nullptr;
        if (from && to) from->SwapOrMerge(selected->index(), *to, target->index(), true);
    }
    // The tint belongs to the slot, not the item, so it must come off even after the item has
    // moved away.
    Deselect();
}

void InventoryActionHelper::Deselect() {
    ItemCollectionSlotUIBase* selected = selectedSlot();
    // While input is not allowed or the pointer is on no slot, the selection and its tint both
    // stay.
    if (!MayAct() || !selected) return;
    if (platform::Graphic* graphic = ButtonGraphic(*selected)) graphic->color = savedColor;
    Select(nullptr);
}

void InventoryActionHelper::SelectFirst(ItemCollectionBase& collection) {
    // Slot 0 exists only in a collection with a nonzero size, so this must precede the access
    // below.
    if (collection.CollectionSize() == 0) {
        platform::Log::Warning("Collection has no items, can't select first Item.", this);
        return;
    }
    collection.Item(0u).Select();
}

}  // namespace game::inventory
