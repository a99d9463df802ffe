// The slot grid on small UI trees: cells per corner, the column setter, rows
// that do not fit the rectangle, and the collection taking its columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/inventory/LayoutGroupUI.h"

namespace slotgridtest {
namespace {

using game::inventory::LayoutGroupUI;
using Corner = game::inventory::LayoutGroupUI::Corner;
using platform::RectTransform;
using platform::Vector2;

class SlotGrid : public platform::testing::UiTestWorld {
protected:
    // A group hanging from the canvas's top left, with children pivoted at
    // their top left so a child's anchored position is (x, -y) of its cell.
    LayoutGroupUI& Grid(const std::string& name, Vector2 size, int children) {
        RectTransform& group = MakeRect(name, {0, 0}, size, nullptr, Vector2(0, 1));
        auto& grid = group.GetGameObject().AddComponent<LayoutGroupUI>();
        for (int i = 0; i < children; ++i) {
            RectTransform& child =
                MakeRect(name + std::to_string(i), {0, 0}, {30, 30}, &group.GetTransform());
            child.pivot = Vector2(0, 1);
            cells.push_back(&child);
        }
        return grid;
    }
    void Rebuild(LayoutGroupUI& grid) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid.GetGameObject().GetComponent<RectTransform>());
    }
    static Vector2 Cell(const RectTransform& child) { return {child.anchoredPosition.x, -child.anchoredPosition.y}; }

    std::vector<RectTransform*> cells;
};

struct CornerCase {
    const char* name;
    Corner corner;
    int children;
    std::vector<Vector2> cells;
};

TEST_F(SlotGrid, ChildrenFillRowsFromTheStartCorner) {
    // Cells of 100 with a gap of 10, five columns, in a 600 x 400 rectangle.
    const CornerCase cases[] = {
        {"five, upper left", Corner::UpperLeft, 5, {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {440, 0}}},
        {"six, upper left", Corner::UpperLeft, 6, {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {440, 0}, {0, 110}}},
        {"five, upper right", Corner::UpperRight, 5, {{440, 0}, {330, 0}, {220, 0}, {110, 0}, {0, 0}}},
        {"six, upper right", Corner::UpperRight, 6,
         {{440, 0}, {330, 0}, {220, 0}, {110, 0}, {0, 0}, {440, 110}}},
        {"five, lower left", Corner::LowerLeft, 5, {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {440, 0}}},
        {"six, lower left", Corner::LowerLeft, 6, {{0, 110}, {110, 110}, {220, 110}, {330, 110}, {440, 110}, {0, 0}}},
        {"five, lower right", Corner::LowerRight, 5, {{440, 0}, {330, 0}, {220, 0}, {110, 0}, {0, 0}}},
        {"six, lower right", Corner::LowerRight, 6,
         {{440, 110}, {330, 110}, {220, 110}, {110, 110}, {0, 110}, {440, 0}}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        cells.clear();
        LayoutGroupUI& grid = Grid(c.name, {600, 400}, c.children);
        grid.spacing({10, 10});
        grid.startCorner(c.corner);
        Rebuild(grid);
        ASSERT_EQ(cells.size(), c.cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(Cell(*cells[i]).x, c.cells[i].x, 1e-3f);
            EXPECT_NEAR(Cell(*cells[i]).y, c.cells[i].y, 1e-3f);
            EXPECT_EQ(cells[i]->sizeDelta, Vector2(100, 100));
        }
        EXPECT_EQ(grid.cellsX(), 5);
        EXPECT_EQ(grid.cellsY(), 3);  // (400 + 10 + 0.001) / 110
    }
}

TEST_F(SlotGrid, ColumnsBelowTwoStoreOneAndTheCollectionTakesThem) {
    struct Case {
        int set, stored;
    } cases[] = {{1, 1}, {0, 1}, {-3, 1}, {2, 2}, {7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        cells.clear();
        LayoutGroupUI& grid = Grid("Grid" + std::to_string(c.set), {1000, 1000}, 3);
        grid.columns(c.set);
        EXPECT_EQ(grid.columns(), c.stored);
        game::ItemCollectionBase bag;
        bag.LayoutGroup(&grid);
        EXPECT_EQ(bag.columnSetting, static_cast<std::uint32_t>(c.stored));
        Rebuild(grid);
        // One column: the three children stack in the first column.
        if (c.stored == 1) {
            EXPECT_NEAR(Cell(*cells[2]).y, 200, 1e-3f);
        }
        EXPECT_NEAR(Cell(*cells[2]).x, c.stored >= 3 ? 200 : 0, 1e-3f);
    }
}

TEST_F(SlotGrid, RowsThatDoNotFitArePlacedBelowAndSizeTheGroup) {
    // Two columns, four rows of children in a rectangle two rows high.
    LayoutGroupUI& grid = Grid("Short", {200, 200}, 8);
    grid.columns(2);
    grid.padding.top = 5;
    grid.padding.left = 5;
    Rebuild(grid);
    EXPECT_EQ(grid.cellsY(), 1);  // (200 - 5 + 0.001) / 100
    EXPECT_NEAR(Cell(*cells[7]).x, 105, 1e-3f);
    EXPECT_NEAR(Cell(*cells[7]).y, 305, 1e-3f);
    EXPECT_FLOAT_EQ(grid.PreferredWidth(), 205);
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 405);
}

TEST_F(SlotGrid, ACollectionOutlivingItsGridDropsIt) {
    game::ItemCollectionBase bag;
    LayoutGroupUI& grid = Grid("Gone", {100, 100}, 0);
    bag.LayoutGroup(&grid);
    platform::DestroyImmediate(grid);
    EXPECT_EQ(bag.LayoutGroup(), nullptr);
    bag.RepaintWindow();  // must not reach the destroyed grid
}

}  // namespace
}  // namespace slotgridtest
