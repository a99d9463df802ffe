// The fixed lookup tables of the state layer and the destroyed-object check.
#include "game/core/state/LookupTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/Object.h"

namespace gametest {
namespace {

using game::Difficulty;
using game::LocationIconTable;

// The difficulty is part of the key: "CKS" has an icon under None and an empty string under Easy,
// while "Level02" has one under Easy and none under None. An unknown scene gives the empty string
// too, so a miss comes back as a value, not an error.
TEST(LookupTablesTest, IconsBySceneAndDifficulty) {
    struct Case {
        const char* scene;
        Difficulty difficulty;
        const char* icon;
    };
    const std::vector<Case> cases{
        {"Level02", Difficulty::Easy, "Icon_Pine_forest"},
        {"Level02", Difficulty::Hard, "Icon_radiation_forest"},
        {"Level03", Difficulty::Medium, "Icon_high_ridge"},
        {"Level02", Difficulty::None, ""},
        {"CKS", Difficulty::None, "Icon_Taun-C"},
        {"AbandonedLaboratory", Difficulty::None, "Icon_Taun-C_Chem-lab_01"},
        {"CKS", Difficulty::Easy, ""},
        {"Nowhere", Difficulty::None, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LocationIconTable::GetIcon(c.scene, c.difficulty), c.icon) << c.scene;
    EXPECT_EQ(LocationIconTable::RadioQuestId, 1);
}

TEST(LookupTablesTest, OnlyShareLootHasAQuestValue) {
    EXPECT_EQ(game::QuestKindValueTable::GetValue(game::QuestKind::ShareLoot), 400);
    EXPECT_EQ(game::QuestKindValueTable::GetValue(game::QuestKind::Craft), 0);
    // The cast builds a kind from a bare number. It ends in the same 0 as Craft, so the lookup
    // needs no range check before it.
    EXPECT_EQ(game::QuestKindValueTable::GetValue(static_cast<game::QuestKind>(99)), 0);
}

TEST(LookupTablesTest, AbsentOrDestroyedObjectsReadAsDestroyed) {
    // A null pointer reads as destroyed, so one call covers both cases.
    const platform::Object* none = nullptr;
    EXPECT_TRUE(game::IsDestroyed(none));
    auto live = std::make_unique<platform::Object>();
    EXPECT_FALSE(game::IsDestroyed(live.get()));
}

} // namespace
} // namespace gametest
