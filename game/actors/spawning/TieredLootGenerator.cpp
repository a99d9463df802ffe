#include "game/actors/spawning/TieredLootGenerator.h"

#include "game/loot/InventoryLootGenerator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

InventoryLootGenerator* TieredLootGenerator::LootGenerator() const {
    if (auto* own = GetGameObject().GetComponent<InventoryLootGenerator>()) return own;
    return GetGameObject().GetComponentInChildren<InventoryLootGenerator>(true);
}

void TieredLootGenerator::SetMainTable(LootTable* table) {
    InventoryLootGenerator* generator = LootGenerator();
    if (!generator) {
        platform::Log::Error("Null LootGenerator", this);
        return;
    }
    generator->mainTable = table;
}

void TieredLootGenerator::SetAdditionalTable(LootTable* table) {
    InventoryLootGenerator* generator = LootGenerator();
    if (!generator) {
        platform::Log::Error("Null LootGenerator", this);
        return;
    }
    generator->additionalTable = table;
}

} // namespace game
