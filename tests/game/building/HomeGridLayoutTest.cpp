/*
 * Checks how HomeGridLayout::LayOut turns a ground size, a cell size and a height into numbered
 * cells with centre positions, for an ordinary ground, a scaled one and ones without room.
 */
#include <gtest/gtest.h>

#include "game/building/HomeGridLayout.h"

namespace buildingtest {
namespace {

using game::HomeGridLayout;

TEST(HomeGridLayout, AGroundOfTwelveByTenUnitCellsGivesEightyCellsInsideABorder) {
    // Twelve columns less one on each side leave 10, ten rows leave 8, and 10 x 8 is 80. Column 1
    // has its centre at 1 + 0.5 = 1.5.
    const HomeGridLayout grid = HomeGridLayout::LayOut({12, 0.1f, 10}, {1, 0.1f, 1}, 0.25f);
    EXPECT_EQ(grid.LastColumn, 10);
    EXPECT_EQ(grid.LastRow, 8);
    ASSERT_EQ(grid.Cells.size(), 80u);
    const game::BuildingCell& first = grid.Cells.front();
    EXPECT_EQ(first.MapI, 1);
    EXPECT_EQ(first.MapJ, 1);
    EXPECT_FLOAT_EQ(first.PosX, 1.5f);
    EXPECT_FLOAT_EQ(first.PosY, 0.25f);
    EXPECT_FLOAT_EQ(first.PosZ, 1.5f);
    // Row by row: the second cell is the next column of row 1.
    EXPECT_EQ(grid.Cells[1].MapI, 2);
    EXPECT_EQ(grid.Cells[1].MapJ, 1);
    EXPECT_FLOAT_EQ(grid.Cells.back().PosX, 10.5f);
    EXPECT_FLOAT_EQ(grid.Cells.back().PosZ, 8.5f);
    EXPECT_FLOAT_EQ(grid.DeltaX, 0.5f);
}

TEST(HomeGridLayout, CellSizeScalesPositionsAndTooSmallGroundsGiveNoCells) {
    const HomeGridLayout wide = HomeGridLayout::LayOut({24, 0, 20}, {2, 0, 2}, 0);
    EXPECT_EQ(wide.Cells.size(), 80u);
    EXPECT_FLOAT_EQ(wide.Cells.front().PosX, 3.0f);

    // A width of 2.5 has no whole column left inside the border; a zero cell size also gives an
    // empty grid.
    EXPECT_TRUE(HomeGridLayout::LayOut({2.5f, 0, 10}, {1, 0, 1}, 0).Cells.empty());
    EXPECT_TRUE(HomeGridLayout::LayOut({12, 0, 10}, {0, 0, 0}, 0).Cells.empty());
}

} // namespace
} // namespace buildingtest
