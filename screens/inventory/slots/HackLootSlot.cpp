/*
 * Repaint copies the lock state from the collection, and TriggerUse relies on that flag before
 * giving the item to the player, clearing the cell and notifying the loot window.
 */
#include "screens/inventory/slots/HackLootSlot.h"

#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/loot/BoxUI.h"
#include "game/loot/HackLootContainerView.h"
#include "platform/runtime/WeakRef.h"

namespace game::inventory {

void HackLootSlot::Repaint() {
    // Updated before the base paints. Under any other collection type the flag keeps its last
    // value.
    if (auto* hack = dynamic_cast<HackLootContainerView*>(itemCollection())) SetHacked(hack->ShowsUnlocked());
    ItemCollectionSlot::Repaint();
}

void HackLootSlot::TriggerUse() {
    InventoryItemBase* held = item();
    if (!isHacked || !held) return;
    ItemCollectionBase* collection = itemCollection();
    if (collection && collection->useReferences &&
        (!held->ItemCollection || !held->ItemCollection->canUseThroughReferences))
        return;
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) return;
    // Id, amount and source name are read before the add, which can change or consume the item.
    const std::uint32_t id = held->ID();
    const std::uint32_t amount = held->CurrentStackSize();
    platform::WeakRef<InventoryItemBase> moved(held);
    const std::string source = held->ItemCollection ? held->ItemCollection->collectionName : std::string();
    // A refused add ends here, leaving the cell as it is and sending no notice.
    if (!manager->AddItem(held, nullptr, source)) return;
    // The move may already have cleared this cell; clear it only when it still shows the item.
    if (item() && (!moved || item() == moved.Get())) item(nullptr);
    if (BoxUI* window = manager->lootWindow)
        window->NotifyItemRemoved(moved.Get(), id, index(), amount, window->collectionName);
    ItemCollectionSlot::Repaint();
}

}  // namespace game::inventory
