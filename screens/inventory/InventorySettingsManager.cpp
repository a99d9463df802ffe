/*
 * Gives readers the current inventory settings and copies some of them into the item world and the
 * pick-up input. Current() reads the asset live and falls back to defaults, whereas the copied
 * values change just when OnCreated runs, on waking or through SetSettings.
 */
#include "screens/inventory/InventorySettingsManager.h"

#include <memory>

#include "game/items/ItemTriggerInputHandler.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/BasicCollectionSorter.h"
#include "platform/runtime/Log.h"

namespace game::inventory {

// Runs OnCreated again so that the world's copies follow the new asset. With a null value the
// world keeps the copies of the previous asset, while Current() goes over to the defaults.
void InventorySettingsManager::SetSettings(InventorySettingsDatabase* value) {
    settings = value;
    OnCreated();
}

const InventorySettingsDatabase& InventorySettingsManager::Current() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid even without a manager or an asset.
    static const InventorySettingsDatabase defaults;
    InventorySettingsManager* manager = instance();
    InventorySettingsDatabase* asset = manager ? manager->settings.Get() : nullptr;
    return asset ? *asset : defaults;
}

// Needs both the asset and the item world; if either is missing it changes nothing. Values are
// copied, so editing a field of the asset later does not reach the world until this runs again.
void InventorySettingsManager::OnCreated() {
    const InventorySettingsDatabase* asset = settings.Get();
    ItemWorld* world = ItemWorld::Current();
    if (!asset || !world) return;
    world->settings.equipmentLayer = asset->equipmentLayer;
    world->settings.pickupCurrencyOnCollision = asset->pickupCurrencyOnCollision;
    world->settings.pickupAllOnCollision = asset->pickupAllOnCollision;
    // Bound by reference, so the two assignments below change the handler's own settings and not a
    // local copy.
    ItemTriggerInput& pickUp = ItemTriggerInputHandler::Settings();
    pickUp.useOnClick = asset->itemTriggerUseOnClick;
    pickUp.useKey = asset->itemTriggerUseKey;
    // BasicCollectionSorter is the one sorter the game has.
    if (asset->collectionSorter == BasicCollectionSorter::kName) {
        world->collectionSorter = std::make_shared<BasicCollectionSorter>();
    } else {
        // An unknown name also drops a sorter set by an earlier asset. An empty name does the same
        // but counts as a choice, so it is not logged.
        world->collectionSorter = nullptr;
        if (!asset->collectionSorter.empty())
            platform::Log::Error("InventorySettingsDatabase field collectionSorter names no sorter: \"" +
                                 asset->collectionSorter + "\"; collections cannot be sorted",
                             this);
    }
}

}  // namespace game::inventory
