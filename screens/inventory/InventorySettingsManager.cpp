#include "screens/inventory/InventorySettingsManager.h"

#include "game/items/ItemWorld.h"

namespace game::inventory {

void InventorySettingsManager::SetSettings(InventorySettingsDatabase* value) {
    settings = value;
    OnCreated();
}

const InventorySettingsDatabase& InventorySettingsManager::Current() {
    static const InventorySettingsDatabase defaults;
    InventorySettingsManager* manager = instance();
    InventorySettingsDatabase* asset = manager ? manager->settings.Get() : nullptr;
    return asset ? *asset : defaults;
}

void InventorySettingsManager::OnCreated() {
    const InventorySettingsDatabase* asset = settings.Get();
    ItemWorld* world = ItemWorld::Current();
    if (!asset || !world) return;
    world->settings.equipmentLayer = asset->equipmentLayer;
    world->settings.pickupCurrencyOnCollision = asset->pickupCurrencyOnCollision;
    world->settings.pickupAllOnCollision = asset->pickupAllOnCollision;
}

}  // namespace game::inventory
