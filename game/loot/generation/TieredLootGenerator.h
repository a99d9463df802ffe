#pragma once
// Points an object's loot generator at the loot tables of its tier: the main
// (and, when named, the additional) table is the base name + "_T" + tier from
// the scene's loot table registry. Applied before the generator rolls.

#include <string>

#include "game/actors/spawning/ITieredPart.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class InventoryLootGenerator;
class LootTable;

class TieredLootGenerator : public platform::Behaviour, public ITieredPart {
    HF_TYPE_BODY(TieredLootGenerator)
public:
    std::string MainTableName;
    // Empty: the additional slot is left as it is.
    std::string AdditionalTableName;
    std::string TierFormat = "_T{0}";

    // The generator on this object, else the first among its children.
    InventoryLootGenerator* LootGenerator() const;
    void SetMainTable(LootTable* table);
    void SetAdditionalTable(LootTable* table);
    // Points the generator at the registry's tables of the tier (a missing
    // one leaves the slot empty).
    void ApplyTier(std::int32_t tier) override;
};
HF_TYPE(TieredLootGenerator, "Survival.Mobs.TieredLootGenerator", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TieredLootGenerator, MainTableName, AdditionalTableName, TierFormat)

} // namespace game
