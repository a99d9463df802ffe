#include "screens/inventory/slots/LootBoxSlot.h"

#include <string>

#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "platform/ui/widgets/Toggle.h"

namespace game::inventory {

bool LootBoxSlot::EquipIntoEmptyPlace(InventoryItemBase& held) {
    auto* equippable = dynamic_cast<EquippableInventoryItem*>(&held);
    const game::EquipmentType* type = equippable ? equippable->EquipmentType() : nullptr;
    InventoryManager* manager = InventoryManager::Current();
    if (!type || !manager) return false;
    for (CharacterUI* character : manager->GetEquipmentCollections()) {
        if (!character) continue;
        for (const EquippableSlot& place : character->equippableSlots()) {
            if (!place.active || !place.Accepts(type->name)) continue;
            if (place.index >= character->CollectionSize() || character->Item(place.index).item()) continue;
            // The first empty place decides: a refused equip goes to the bag.
            // A box lets nothing be used from it; the tap's equip is the one
            // use it allows, for this call only.
            ItemCollectionBase* box = held.ItemCollection;
            const bool boxAllowedUse = box && box->canUseItems;
            if (box) box->canUseItems = true;
            const bool equipped =
                character->CanEquipInSlot(place, *equippable) && character->EquipItem(place, *equippable);
            if (box && box->IsAlive()) box->canUseItems = boxAllowedUse;
            return equipped;
        }
    }
    return false;
}

void LootBoxSlot::MoveToBag(InventoryItemBase& held) {
    InventoryManager* manager = InventoryManager::Current();
    ItemCollectionBase* box = itemCollection();
    if (!manager || !box || !manager->CanAddItem(held)) return;
    if (platform::Toggle* slotToggle = toggle.Get()) {
        slotToggle->interactable = false;
        slotToggle->SetIsOn(false);
    }
    const std::uint32_t id = held.ID();
    const std::uint32_t slot = index();
    const std::uint32_t amount = held.CurrentStackSize();
    platform::WeakRef<InventoryItemBase> moved(&held);
    const std::string source = held.ItemCollection ? held.ItemCollection->collectionName : std::string();
    if (!manager->AddItem(&held, nullptr, source)) return;
    // Moving the object out of the box already cleared and reported the box
    // slot; only a slot still showing it is cleared and reported here, once.
    const bool stillShown = item() != nullptr && (!moved || item() == moved.Get());
    if (!stillShown) return;
    item(nullptr);
    box->NotifyItemRemoved(moved.Get(), id, slot, amount, box->collectionName);
}

void LootBoxSlot::TriggerUse() {
    InventoryItemBase* held = item();
    if (!held) return;
    ItemCollectionBase* collection = itemCollection();
    if (collection && collection->useReferences &&
        (!held->ItemCollection || !held->ItemCollection->canUseThroughReferences))
        return;
    platform::WeakRef<InventoryItemBase> live(held);
    if (!EquipIntoEmptyPlace(*held) && live) MoveToBag(*held);
    Repaint();
}

}  // namespace game::inventory
