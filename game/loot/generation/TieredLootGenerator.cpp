/*
 * Turns a tier number into loot table names, looks them up in the registry and writes the results
 * into the generator's public table fields. The generator is searched for anew on each set, so
 * nothing is cached between calls. With no generator found, a set logs an error and changes
 * nothing.
 */
#include "game/loot/generation/TieredLootGenerator.h"

#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/generation/LootTableRegistry.h"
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

void TieredLootGenerator::ApplyTier(std::int32_t tier) {
    // With MainTableName "Wolf" and tier 3 the registry is asked for "Wolf_T3". Without a registry
    // the main slot is set to null.
    const std::string suffix = "_T" + std::to_string(tier);
    LootTableRegistry* registry = LootTableRegistry::Instance();
    SetMainTable(registry ? registry->GetObject(MainTableName + suffix) : nullptr);
    if (!AdditionalTableName.empty())
        SetAdditionalTable(registry ? registry->GetObject(AdditionalTableName + suffix) : nullptr);
}

} // namespace game
