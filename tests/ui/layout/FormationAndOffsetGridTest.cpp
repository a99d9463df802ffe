// The formation layout's slots for 1 to 11 children, placed around the
// rectangle's centre, and the offset grid's staggered cells, with fewer
// offsets than columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/layout/FormationLayout.h"
#include "ui/layout/OffsetGridLayout.h"

namespace game::layout {
namespace {

using platform::Vector2;

// Parent builds a rectangle with numbered children, a test adds the layout under test to it and
// steps, and the positions are read back by child index.
class FormationAndOffsetGridTest : public platform::testing::UiTestWorld {
protected:
    platform::RectTransform& Parent(Vector2 size, int children) {
        platform::RectTransform& rect = MakeRect("Layout", {0, 0}, size);
        for (int i = 0; i < children; ++i)
            MakeRect("Child" + std::to_string(i), {0, 0}, {10, 10}, &rect.GetGameObject().GetTransform());
        return rect;
    }
    // A child's centre from the parent rectangle's centre, y downward.
    static Vector2 CentreOffset(const platform::RectTransform& parent, int index) {
        // Children are looked up by their place under the parent, which is the order in which
        // Parent created them.
        const auto* child = parent.GetGameObject().GetTransform().GetChild(index)->GetGameObject().GetComponent<platform::RectTransform>();
        const Vector2 size = parent.Size();
        // Anchored at the top left with a middle pivot.
        return {child->anchoredPosition.x - size.x / 2, -child->anchoredPosition.y - size.y / 2};
    }
};

// Checks the slot table twice for each count: as SlotOffset returns it, and as the children are
// really placed.
TEST_F(FormationAndOffsetGridTest, EachChildCountHasItsSlots) {
    // cell 100 x 80, spacing (10, 20), second spacing (30, 40): W 110, V 100, h 60, Q 65.
    const float W = 110, V = 100, h = 60, Q = 65;
    // The order matters, since child i takes slot i: right, left, then middle. A positive y is
    // below the centre.
    const std::vector<Vector2> row{{W, h}, {-W, h}, {0, h}};
    // Entry n - 1 holds the slots for n children. Nine children put pairs at V / 2 = 50 above and
    // below the centre on each side, ten put threes at -100, 0 and 100. Eleven has no formation of
    // its own: every child is expected at the centre.
    const std::vector<std::vector<Vector2>> slots{
        {{0, h}},
        {{W / 2, h}, {-W / 2, h}},
        row,
        {{W / 2, h}, {-W / 2, h}, {W / 2, -h}, {-W / 2, -h}},
        {row[0], row[1], row[2], {W / 2, -h}, {-W / 2, -h}},
        {row[0], row[1], row[2], {W, -h}, {-W, -h}, {0, -h}},
        {row[0], row[1], row[2], {W / 2, -h}, {-W / 2, -h}, {-Q, 0}, {Q, 0}},
        {row[0], row[1], row[2], {W, -h}, {-W, -h}, {0, -h}, {-Q, 0}, {Q, 0}},
        {row[0], row[1], row[2], {W / 2, -h}, {-W / 2, -h}, {-Q, V / 2}, {-Q, -V / 2}, {Q, V / 2}, {Q, -V / 2}},
        {{W / 2, h}, {-W / 2, h}, {W / 2, -h}, {-W / 2, -h}, {-Q, V}, {-Q, -V}, {-Q, 0}, {Q, V}, {Q, -V}, {Q, 0}},
        std::vector<Vector2>(11, Vector2{0, 0}),
    };
    for (std::size_t n = 1; n <= slots.size(); ++n) {
        platform::RectTransform& parent = Parent({600, 400}, static_cast<int>(n));
        auto& formation = parent.GetGameObject().AddComponent<FormationLayout>();
        formation.cellSize = {100, 80};
        formation.spacing = {10, 20};
        formation.secondSpacing = {30, 40};
        Step();
        for (std::size_t i = 0; i < n; ++i) {
            const Vector2 expected = slots[n - 1][i];
            // The offset is compared exactly, the placed position with a tolerance, because it has
            // been through the anchoring and back.
            EXPECT_EQ(formation.SlotOffset(static_cast<int>(n), static_cast<int>(i)), expected) << n << " children, #" << i;
            const Vector2 placed = CentreOffset(parent, static_cast<int>(i));
            EXPECT_NEAR(placed.x, expected.x, 1e-3f) << n << " children, #" << i;
            EXPECT_NEAR(placed.y, expected.y, 1e-3f) << n << " children, #" << i;
        }
        // Removes this count's tree before the next one is built under the same name.
        platform::DestroyImmediate(parent.GetGameObject());
    }
}

// A cell's shift is the sum of as many leading offsets as its row or column index. Row 1 adds {0,
// 0} and stays at 110; row 2 adds {0, 0} and {0, 45}, so it starts at 2 x 110 + 45 = 265.
TEST_F(FormationAndOffsetGridTest, OffsetCellsShiftBySumsOfTheFirstOffsets) {
    // Two columns, three rows of 100 cells, spacing 10; the improved plant's offsets.
    platform::RectTransform& parent = Parent({210, 330}, 6);
    auto& grid = parent.GetGameObject().AddComponent<OffsetGridLayout>();
    grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.offsets = {{0, 0}, {0, 45}};
    Step();
    // Takes half a cell, 50, off the child's centre to get the cell's top left. It reads the live
    // position, so it also serves after the second layout below.
    auto start = [&](int i) {
        const auto* child = parent.GetGameObject().GetTransform().GetChild(i)->GetGameObject().GetComponent<platform::RectTransform>();
        return Vector2{child->anchoredPosition.x - 50, -child->anchoredPosition.y - 50};
    };
    const std::vector<Vector2> expected{{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 265}, {110, 265}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(start(i).x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(start(i).y, expected[i].y, 1e-3f) << i;
    }

    // Fewer offsets than columns: the whole list for the later ones.
    grid.offsets = {{5, 0}};
    // Index 0 sums nothing. Index 3 asks for more offsets than the list has and gets the sum of
    // the whole list, the same as index 1.
    EXPECT_EQ(grid.OffsetSum(0), (Vector2{0, 0}));
    EXPECT_EQ(grid.OffsetSum(1), (Vector2{5, 0}));
    EXPECT_EQ(grid.OffsetSum(3), (Vector2{5, 0}));
    grid.constraintCount = 3;
    // Runs both passes directly, horizontal first, so the new column count takes effect without
    // another frame.
    grid.SetLayoutHorizontal();
    grid.SetLayoutVertical();
    // Row 0: x = Sx(c) + (100 + Sx(0) + 10) c; row 1 adds Sx(1) = 5 per column.
    const std::vector<float> xs{0, 115, 225, 0, 120, 235};
    // In row 0 the last column is at 5 + 110 x 2 = 225; in row 1 the step widens to 115, giving 5
    // + 115 x 2 = 235.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(start(i).x, xs[i], 1e-3f) << i;
}

}  // namespace
}  // namespace game::layout
