// The game's layout groups on small UI trees: the advanced grid under its
// alignments, constraints and fit mode, the zig-zag of the triplet grid, the
// stack's columns, the expanding row and the grid aspect ratio.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/layout/AdvancedGridLayout.h"
#include "ui/layout/ExpandLayoutGroup.h"
#include "ui/layout/GridAspectRatio.h"
#include "ui/layout/HorizontalStackLayout.h"
#include "ui/layout/TripletUIGridController.h"

namespace layouttest {
namespace {

using game::layout::AdvancedGridLayout;
using game::layout::GridConstraint;
using game::layout::GridStartAxis;
using platform::RectTransform;
using platform::TextAnchor;
using platform::Vector2;

class LayoutGroups : public platform::testing::UiTestWorld {
protected:
    // A group rect hanging from the canvas's top left.
    RectTransform& Group(const std::string& name, Vector2 size) {
        return MakeRect(name, {0, 0}, size, nullptr, Vector2(0, 1));
    }

    // Children with their pivot at the top left, so a placed child's anchored
    // position is (x, -y) of the layout's cell.
    std::vector<RectTransform*> Children(RectTransform& group, int count, Vector2 preferred = {-1, -1}) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            RectTransform& child = MakeRect(group.GetGameObject().Name() + std::to_string(i), {0, 0}, {30, 30},
                                            &group.GetTransform());
            child.pivot = Vector2(0, 1);
            if (preferred.x >= 0) {
                auto& element = child.GetGameObject().AddComponent<platform::LayoutElement>();
                element.preferredWidth = preferred.x;
                element.preferredHeight = preferred.y;
            }
            children.push_back(&child);
        }
        return children;
    }

    // Where the layout put the child's top left, measured from the group's top left (y downward).
    static Vector2 Cell(const RectTransform& child) {
        return Vector2(child.anchoredPosition.x, -child.anchoredPosition.y);
    }
};

struct GridCase {
    const char* name;
    TextAnchor alignment;
    GridConstraint constraint;
    GridStartAxis startAxis;
    Vector2 size;
    std::vector<Vector2> cells;
};

TEST_F(LayoutGroups, FiveChildrenUnderEachAlignmentAndConstraint) {
    const GridCase cases[] = {
        {"UpperLeft", TextAnchor::UpperLeft, GridConstraint::FixedColumnCount, GridStartAxis::Horizontal, {400, 400},
         {{0, 0}, {105, 0}, {0, 105}, {105, 105}, {0, 210}}},
        // Each pair centred on its own, the single last child centred alone.
        {"UpperCenter", TextAnchor::UpperCenter, GridConstraint::FixedColumnCount, GridStartAxis::Horizontal,
         {400, 400}, {{97.5f, 0}, {202.5f, 0}, {97.5f, 105}, {202.5f, 105}, {150, 210}}},
        // Filled from the bottom right: the second to the left of the first, the third above it.
        {"LowerRight", TextAnchor::LowerRight, GridConstraint::FixedColumnCount, GridStartAxis::Horizontal,
         {400, 400}, {{300, 300}, {195, 300}, {300, 195}, {195, 195}, {300, 90}}},
        {"UpperLeft, two rows filled column by column", TextAnchor::UpperLeft, GridConstraint::FixedRowCount,
         GridStartAxis::Vertical, {400, 400}, {{0, 0}, {0, 105}, {105, 0}, {105, 105}, {210, 0}}},
        {"MiddleLeft, three rows centred as a block", TextAnchor::MiddleLeft, GridConstraint::FixedColumnCount,
         GridStartAxis::Horizontal, {400, 400}, {{0, 45}, {105, 45}, {0, 150}, {105, 150}, {0, 255}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& group = Group(c.name, c.size);
        auto& grid = group.GetGameObject().AddComponent<AdvancedGridLayout>();
        grid.childAlignment = c.alignment;
        grid.constraint = c.constraint;
        grid.startAxis = c.startAxis;
        grid.constraintCount = 2;
        const auto children = Children(group, 5);
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(Cell(*children[i]).x, c.cells[i].x, 1e-3f);
            EXPECT_NEAR(Cell(*children[i]).y, c.cells[i].y, 1e-3f);
            EXPECT_EQ(children[i]->sizeDelta, Vector2(100, 100));
            EXPECT_EQ(children[i]->anchorMin, Vector2(0, 1));
        }
    }
}

TEST_F(LayoutGroups, FlexibleGridTakesTheColumnsThatFitAndFitCellsKeepsTheAspect) {
    RectTransform& flexible = Group("Flexible", {210, 400});
    flexible.GetGameObject().AddComponent<AdvancedGridLayout>();
    const auto four = Children(flexible, 4);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(flexible);
    // (5 + 210 + 0.001) / 105 -> two columns.
    const Vector2 expected[] = {{0, 0}, {105, 0}, {0, 105}, {105, 105}};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Cell(*four[i]), expected[i]) << i;

    // A 2 x 2 grid in 400 x 200: the height decides, so the cells stay 100 x 100, not 200 x 200.
    RectTransform& fitted = Group("Fitted", {400, 200});
    auto& grid = fitted.GetGameObject().AddComponent<AdvancedGridLayout>();
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.spacing = Vector2(0, 0);
    grid.fitCells = true;
    grid.SetGrid({50, 50}, {0, 0}, 2);  // the ratio is what counts
    const auto cells = Children(fitted, 4);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(fitted);
    const Vector2 fittedCells[] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i]->sizeDelta, Vector2(100, 100)) << i;
        EXPECT_EQ(Cell(*cells[i]), fittedCells[i]) << i;
    }
}

TEST_F(LayoutGroups, AConstraintCountBelowOneCountsAsOneAndIsLoggedOnce) {
    RectTransform& group = Group("Zero", {400, 400});
    auto& grid = group.GetGameObject().AddComponent<AdvancedGridLayout>();
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 0;
    const auto children = Children(group, 3);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Cell(*children[i]), Vector2(0, 105.0f * static_cast<float>(i)));
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 310);
    int warnings = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("constraintCount 0 on 'Zero' is below 1") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(LayoutGroups, TripletGridZigZagsForOneToFourChildren) {
    struct Case {
        int count;
        std::vector<Vector2> positions;
    };
    const Case cases[] = {
        {1, {{0, 0}}},
        {2, {{-25, 0}, {25, 0}}},
        {3, {{0, 25}, {25, 0}, {-25, 0}}},
        {4, {{0, 50}, {25, 25}, {-25, 25}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        RectTransform& group = Group("Triplet" + std::to_string(c.count), {200, 200});
        auto& triplet = group.GetGameObject().AddComponent<game::layout::TripletUIGridController>();
        // Each child joins whole: joining is a change of the children, and the panel arranges itself.
        std::vector<RectTransform*> children;
        for (int i = 0; i < c.count; ++i) {
            platform::GameObject& child = platform::GameObject::Create("Zig" + std::to_string(i));
            children.push_back(&child.AddComponent<RectTransform>());
            child.GetTransform().SetParent(&group.GetTransform(), false);
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->anchoredPosition, c.positions[i]) << i;
            EXPECT_EQ(children[i]->anchorMin, Vector2(0.5f, 0));
            EXPECT_EQ(children[i]->sizeDelta, Vector2(triplet.cellWidth, triplet.cellHeight));
        }
    }
}

TEST_F(LayoutGroups, StackStartsANewColumnWhenTheHeightIsUsedUp) {
    RectTransform& group = Group("Stack", {400, 100});
    auto& stack = group.GetGameObject().AddComponent<game::layout::HorizontalStackLayout>();
    const auto children = Children(group, 3, {30, 40});
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // 40 + 40 + 5 < 100: two in the first column, each column centred in the height.
    EXPECT_EQ(Cell(*children[0]), Vector2(0, 7.5f));
    EXPECT_EQ(Cell(*children[1]), Vector2(0, 52.5f));
    EXPECT_EQ(Cell(*children[2]), Vector2(35, 30));
    EXPECT_FLOAT_EQ(stack.PreferredWidth(), 65);
    EXPECT_FLOAT_EQ(stack.PreferredHeight(), 40);

    // Fitted, the column's children grow to fill the height.
    stack.fitCells = true;
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(children[0]->sizeDelta.y, 47.5f);
    // The spacing is scaled with the heights: 50 - 85 x 1.1875 / 2 + 5 + 47.5.
    EXPECT_FLOAT_EQ(Cell(*children[1]).y, 52.03125f);
    EXPECT_FLOAT_EQ(children[2]->sizeDelta.y, 100);
}

TEST_F(LayoutGroups, ExpandRowSharesTheSurplusAndSetsSizesOnlyAboveFactorOne) {
    RectTransform& group = Group("Expand", {300, 60});
    auto& row = group.GetGameObject().AddComponent<game::layout::ExpandLayoutGroup>();
    const auto children = Children(group, 2, {50, 50});
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Each child counts as flexible 1; the multiplier min(200 / 2, 200 / 1) makes each 150 wide.
    EXPECT_FLOAT_EQ(row.FlexibleWidth(), 2);
    EXPECT_FLOAT_EQ(Cell(*children[0]).x, 0);
    EXPECT_FLOAT_EQ(Cell(*children[1]).x, 150);
    EXPECT_FLOAT_EQ(children[0]->sizeDelta.x, 30) << "factor 1 only moves";

    row.expandFactor = 2;
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(children[0]->sizeDelta.x, 150);
    EXPECT_FLOAT_EQ(children[1]->sizeDelta.x, 150);
    EXPECT_FLOAT_EQ(Cell(*children[1]).x, 150);
}

TEST_F(LayoutGroups, AspectRatioSetsTheToolkitGridsCellHeight) {
    RectTransform& group = Group("Toolkit", {400, 400});
    auto& grid = group.GetGameObject().AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Vector2(80, 10);
    auto& aspect = group.GetGameObject().AddComponent<game::layout::GridAspectRatio>();
    aspect.ratio = 1.5f;
    aspect.UpdateCellSize();
    EXPECT_EQ(grid.cellSize, Vector2(80, 120));
}

}  // namespace
}  // namespace layouttest
