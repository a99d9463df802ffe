#include "screens/inventory/slots/KeyLabelSlot.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

std::string KeyLabelSlot::keyText() const { return keyLabel ? keyLabel->GetText() : std::string(); }

void KeyLabelSlot::keyText(std::string value) {
    if (platform::Text* label = keyLabel.Get()) label->SetText(std::move(value));
}

bool KeyLabelSlot::MayUse(const InventoryItemBase& held) const {
    const ItemCollectionBase* collection = itemCollection();
    if (!collection) return false;
    if (collection->useReferences) return held.ItemCollection && held.ItemCollection->canUseThroughReferences;
    return collection->canUseItems;
}

void KeyLabelSlot::TriggerUse() {
    InventoryItemBase* held = item();
    ItemCollectionBase* collection = itemCollection();
    if (!held || !MayUse(*held)) return;
    const std::uint32_t id = held->ID();
    platform::WeakRef<InventoryItemBase> used(held);
    const std::int32_t result = held->Use();
    if (result >= 0 && (!used || used->CurrentStackSize() == 0) && item() == used.Get()) item(nullptr);
    if (collection->useReferences && used) collection->NotifyReferenceUsed(used.Get(), id, index(), 1);
    ItemCollectionSlot::Repaint();
}

}  // namespace game::inventory
