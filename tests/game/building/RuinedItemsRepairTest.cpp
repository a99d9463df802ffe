/*
 * Checks that RuinedItemsRepair::RunOnce restores ruined items whose blueprint can be ruined, and
 * that a flag kept in the preferences holds back any later run.
 */
#include <gtest/gtest.h>

#include "game/building/RuinedItemsRepair.h"
#include "game/core/prefs/PrefsX.h"
#include "tests/game/building/BuildingFixture.h"

namespace buildingtest {
namespace {

class RuinedItemsRepairTest : public BuildingFixture {};

TEST_F(RuinedItemsRepairTest, RepairsRuinableRuinsOnceAndNeverAgain) {
    auto& ruinable = const_cast<game::CraftingBlueprintConfig&>(Of(kWall1).Config());
    ruinable.IsCanBeRuined = true;
    auto buildings = MakeModel();
    game::BuildingItem& ruin = Place(*buildings, kWall1, 2, 2, game::CellEdge::Top);
    game::BuildingItem& damaged = Place(*buildings, kWall1, 3, 2, game::CellEdge::Top);
    game::BuildingItem& table = Place(*buildings, kTable, 5, 5);
    ruin.Durability = 0.0f;
    damaged.Durability = 12.0f;
    table.Durability = -1.0f;  // cannot be ruined: left as it is

    EXPECT_TRUE(game::RuinedItemsRepair::RunOnce(*buildings));
    // Only the wall at 0 goes back to 80; the one at 12 is damaged but not ruined, so it keeps its
    // value.
    EXPECT_FLOAT_EQ(ruin.Durability, 80.0f);
    EXPECT_FLOAT_EQ(damaged.Durability, 12.0f);
    EXPECT_FLOAT_EQ(table.Durability, -1.0f);
    EXPECT_TRUE(game::PrefsX::GetBool(game::RuinedItemsRepair::kDoneFlag, false));

    // A later start leaves a new ruin at 0.
    ruin.Durability = 0.0f;
    // The flag set by the first run makes this call return false before the new ruin is touched.
    EXPECT_FALSE(game::RuinedItemsRepair::RunOnce(*buildings));
    EXPECT_FLOAT_EQ(ruin.Durability, 0.0f);
}

} // namespace
} // namespace buildingtest
