#pragma once
// The balance rows of gathering from afar: one AutoGatherConfig row per site
// that can be gathered, the weighted numbers of draws of each drop list
// (AutoGatherCellGeneratorConfig), the weighted items of each drop list
// (AutoGatherItemGeneratorConfig, whose LocationName is the drop list's name,
// not a site's) and the items a site's popup lists (AutoGatherAllItemsConfig).
// Each table is one JSON array in content/balance, keys as the field names.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct AutoGatherConfig {
    // The site's location id.
    std::string LocationName;
    // The lowest player level that may gather.
    std::int32_t Lvl = 0;
    // Provisions spent per gathering.
    std::int32_t CountProvision = 0;
    // Experience of a result: ExperienceMin inclusive up to ExperienceMax exclusive.
    std::int32_t ExperienceMin = 0;
    std::int32_t ExperienceMax = 0;
    std::string DropName;
};
HF_RECORD(AutoGatherConfig, LocationName, Lvl, CountProvision, ExperienceMin, ExperienceMax, DropName)
HF_TYPE(AutoGatherConfig, "Scripts.Map.AutoGather.AutoGatherConfig", HF_NO_BASES, .module = "Game")

struct AutoGatherCellGeneratorConfig {
    std::string DropName;
    // Item draws when this row is chosen.
    std::int32_t NumberCells = 0;
    float Weight = 0;
};
HF_RECORD(AutoGatherCellGeneratorConfig, DropName, NumberCells, Weight)
HF_TYPE(AutoGatherCellGeneratorConfig, "Scripts.Map.AutoGather.AutoGatherCellGeneratorConfig", HF_NO_BASES,
        .module = "Game")

struct AutoGatherItemGeneratorConfig {
    // The drop list the row belongs to.
    std::string LocationName;
    std::int32_t ItemId = 0;
    // Count: MinStackSize inclusive up to MaxStackSize exclusive.
    std::int32_t MaxStackSize = 0;
    std::int32_t MinStackSize = 0;
    // Not read by the game.
    float DurabilityMax = 0;
    float DurabilityMin = 0;
    float Weight = 0;
};
HF_RECORD(AutoGatherItemGeneratorConfig, LocationName, ItemId, MaxStackSize, MinStackSize, DurabilityMax,
          DurabilityMin, Weight)
HF_TYPE(AutoGatherItemGeneratorConfig, "Scripts.Map.AutoGather.AutoGatherItemGeneratorConfig", HF_NO_BASES,
        .module = "Game")

struct AutoGatherAllItemsConfig {
    // The site's location id.
    std::string LocationName;
    std::int32_t ItemId = 0;
    // Not read by the game.
    std::int32_t Amount = 0;
};
HF_RECORD(AutoGatherAllItemsConfig, LocationName, ItemId, Amount)
HF_TYPE(AutoGatherAllItemsConfig, "Scripts.Map.AutoGather.AutoGatherAllItemsConfig", HF_NO_BASES, .module = "Game")

} // namespace game
