/*
 * Answers two look-ups from constants: a scene with its difficulty to an icon name, and a quest
 * kind to a number. No state is kept, and an unlisted key gives an empty string or 0 instead of an
 * error.
 */
#include "game/core/state/LookupTables.h"

#include <array>

namespace game {
namespace {

struct IconRow {
    std::string_view scene;
    Difficulty difficulty;
    std::string_view icon;
};

// None is a value to match, not a wildcard: bunker_01 with Easy finds no row. The array size must
// follow the number of rows, since a larger one compiles and adds blank rows.
constexpr std::array<IconRow, 12> kIcons{{
    {"Level02", Difficulty::Easy, "Icon_Pine_forest"},
    {"Level02", Difficulty::Medium, "Icon_distant_forest"},
    {"Level02", Difficulty::Hard, "Icon_radiation_forest"},
    {"Level03", Difficulty::Easy, "Icon_distant_cliffs"},
    {"Level03", Difficulty::Medium, "Icon_high_ridge"},
    {"Level03", Difficulty::Hard, "Icon_valley_of_stones"},
    {"bunker_01", Difficulty::None, "Icon_Bunker_Entrance"},
    {"bunker_01_floor1", Difficulty::None, "Icon_Bunker_02"},
    {"TentTown", Difficulty::None, "Icon_Tent_Town"},
    {"CKS_floor1", Difficulty::None, "Icon_Taun-C_Chem-lab_01"},
    {"CKS", Difficulty::None, "Icon_Taun-C"},
    {"AbandonedLaboratory", Difficulty::None, "Icon_Taun-C_Chem-lab_01"},
}};

} // namespace

std::string LocationIconTable::GetIcon(std::string_view sceneName, Difficulty difficulty) {
    for (const IconRow& row : kIcons)
        if (row.scene == sceneName && row.difficulty == difficulty) return std::string(row.icon);
    return {};
}

std::int32_t QuestKindValueTable::GetValue(QuestKind kind) { return kind == QuestKind::ShareLoot ? 400 : 0; }

} // namespace game
