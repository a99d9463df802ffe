#pragma once
// One blueprint as the designers' blueprint sheet writes it (sheet
// "Blueprints"): the catalogue's rows in one flat record, with items by name.
// The JSON keys are the sheet export's own: lower camel case, and the
// duration's key begins with the Cyrillic letter U+0441, so a key typed with a
// Latin c is not the duration and leaves it at 0.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/crafting/CraftingRows.h"

namespace game {

struct BlueprintItemLayout {
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    std::int32_t Amount = 0;
    std::uint32_t Item = 0;  // item id
};

struct BlueprintLayout {
    bool IsEnabled = false;
    std::vector<BlueprintItemLayout> ItemLayouts;
};

struct BlueprintSheetRow {
    std::string Id;
    std::string Name;
    std::int32_t AccessLevel = 0;
    std::int32_t AccessPoints = 0;
    game::CraftingCategoryType CraftingCategoryType = game::CraftingCategoryType::Weapons;
    BlueprintCategoryType Category = BlueprintCategoryType::Food;
    // Item name to count.
    std::map<std::string, std::int32_t> RequiredItems;
    std::map<std::string, std::int32_t> ResultItems;
    ConstructionType ConstructionTypes = ConstructionType::Floor;
    float CraftingDuration = 0.0f;
    std::string Hint;
    std::string ImproveText;
    std::int32_t Level = 0;
    std::int32_t MaxCount = 0;
    ConstructionType NeedCounstructionType = ConstructionType::Floor;
    std::int32_t NeedConstructionLevel = 0;
    bool IsBox = false;
    bool IsLimitedCount = false;
    bool IsRotating = false;
    bool UseItemResultNameAndDescription = false;
    bool IsCanBeAssembled = false;
    bool IsCanBeRuined = false;
    bool IsCanBeImproved = false;
    bool IsDefenceFurn = false;
    bool IsFinding = false;
    std::int32_t MaxDurability = 0;
    bool PlayerLearnedBlueprint = false;
    std::int32_t SuccessChanceFactor = 0;
    std::int32_t SpeedupFactor = 0;
    std::int32_t SpeedupMax = 0;
    std::vector<BlueprintLayout> BlueprintLayouts;
};

// The duration's key as the sheet export writes it ("\u0441raftingDuration").
inline constexpr const char* kBlueprintDurationKey = "\xD1\x81raftingDuration";

// Reads one exported row; a key that is missing keeps its default. A value of
// the wrong kind throws std::runtime_error naming the key.
BlueprintSheetRow ReadBlueprintSheetRow(const nlohmann::json& row);

} // namespace game
