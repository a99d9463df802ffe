// The flow layout's wrapping and sizes, the grid cells chosen by the visible
// child count, and the shadows at the ends of a scrolling list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/layout/AdvancedGridLayout.h"
#include "ui/layout/CustomizableGridCells.h"
#include "ui/layout/FlowLayoutGroup.h"
#include "ui/scrolling/ScrollShadow.h"

namespace flowtest {
namespace {

using game::layout::AdvancedGridLayout;
using game::layout::CustomizableGridCells;
using game::layout::FlowLayoutGroup;
using game::layout::GridSizeComponent;
using platform::RectTransform;
using platform::Vector2;

// A test builds a group with Group, hangs children under it with Children, lets a layout component
// place them and reads the result through Cell. Cell relies on the top left pivot that Children
// gives each child.
class FlowAndGridCells : public platform::testing::UiTestWorld {
protected:
    RectTransform& Group(const std::string& name, Vector2 size) {
        return MakeRect(name, {0, 0}, size, nullptr, Vector2(0, 1));
    }

    std::vector<RectTransform*> Children(RectTransform& group, const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            RectTransform& child =
                MakeRect(group.GetGameObject().Name() + std::to_string(i), {0, 0}, sizes[i], &group.GetTransform());
            // With a middle pivot, anchoredPosition would name the child's centre and Cell would
            // be off by half the child's size.
            child.pivot = Vector2(0, 1);
            children.push_back(&child);
        }
        return children;
    }

    // The child's top left from the group's top left, y downward.
    static Vector2 Cell(const RectTransform& child) {
        // Anchored positions grow upward, so a child placed 50 below the group's top has y -50 and
        // is reported as 50.
        return Vector2(child.anchoredPosition.x, -child.anchoredPosition.y);
    }
};

// One flow layout and its expected outcome. cells[i] is the top left expected for children[i], and
// the test indexes both by the same number, so the two lists must have equal length.
struct FlowCase {
    const char* name;
    bool horizontal;
    Vector2 groupSize;
    Vector2 spacing;
    std::vector<Vector2> children;
    std::vector<Vector2> cells;
};

// In the row case, two children use 100 + 10 + 100 = 210 of 250; a third would need 320, so it
// wraps to y 70 + 5 = 75, below the taller of the two. In the column case, the second child would
// end at 100 + 10 + 40 = 150, exactly the group's height, and is still expected in a new column at
// x 50 + 5 = 55. The third child follows it at y 40 + 10 = 50.
TEST_F(FlowAndGridCells, FlowWrapsWhenTheNextChildDoesNotFit) {
    const FlowCase cases[] = {
        {"children wider than the group each take a line", true, {300, 400}, {0, 0},
         {{400, 50}, {400, 60}, {100, 50}}, {{0, 0}, {0, 50}, {0, 110}}},
        {"a row fills, then wraps below its tallest child", true, {250, 400}, {10, 5},
         {{100, 40}, {100, 70}, {100, 40}, {30, 30}}, {{0, 0}, {110, 0}, {0, 75}, {110, 75}}},
        {"columns wrap to the right of their widest child", false, {400, 150}, {5, 10},
         {{50, 100}, {80, 40}, {60, 40}}, {{0, 0}, {55, 0}, {55, 50}}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& group = Group(c.name, c.groupSize);
        auto& flow = group.GetGameObject().AddComponent<FlowLayoutGroup>();
        flow.Horizontal = c.horizontal;
        flow.Spacing = c.spacing;
        const auto children = Children(group, c.children);
        // The rebuild runs the layout at once, so positions can be read without stepping a frame.
        // It must come after the children are added.
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(Cell(*children[i]), c.cells[i]) << "child " << i;
            EXPECT_EQ(children[i]->Size(), c.children[i]) << "child " << i << " keeps its own size";
        }
    }
}

TEST_F(FlowAndGridCells, FlowWrapOfANewPassUsesOnlyItsOwnLine) {
    RectTransform& group = Group("Flow", {250, 600});
    group.GetGameObject().AddComponent<FlowLayoutGroup>();
    const auto children = Children(group, {{100, 200}, {100, 200}, {100, 200}});
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Asserted, because the second half proves nothing unless the first pass really produced the
    // tall line.
    ASSERT_EQ(Cell(*children[2]), Vector2(0, 200));

    for (RectTransform* child : children) child->sizeDelta = Vector2(100, 30);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_EQ(Cell(*children[2]), Vector2(0, 30));
}

// The children are 40 x 40 but the sizes come out in steps of 100, so they derive from the
// layout's cell size and not from the children. The group is wide enough for nine such cells in
// one row, yet the preferred width is that of three.
TEST_F(FlowAndGridCells, FlowSizesFollowTheCellSize) {
    RectTransform& group = Group("Flow", {1000, 1000});
    auto& flow = group.GetGameObject().AddComponent<FlowLayoutGroup>();
    Children(group, std::vector<Vector2>(9, Vector2(40, 40)));
    flow.CalculateLayoutInputHorizontal();
    flow.CalculateLayoutInputVertical();
    EXPECT_FLOAT_EQ(flow.PreferredWidth(), 300);  // three cells a row for nine
    EXPECT_FLOAT_EQ(flow.MinWidth(), 100);
    EXPECT_FLOAT_EQ(flow.MinHeight(), 100);
    EXPECT_FLOAT_EQ(flow.PreferredHeight(), 100);
    EXPECT_FLOAT_EQ(flow.FlexibleWidth(), -1);

    flow.padding.left = 10;
    flow.padding.right = 20;
    flow.Spacing = Vector2(5, 0);
    flow.CalculateLayoutInputHorizontal();
    // Three cells with their gaps take 315, the padding adds 30, and the gap after the last cell
    // is taken off: 340. The minimum is one cell plus padding, 100 + 30, with no gap.
    EXPECT_FLOAT_EQ(flow.PreferredWidth(), 3 * 105 + 30 - 5);
    EXPECT_FLOAT_EQ(flow.MinWidth(), 130);
}

// A panel with active visible and inactive hidden children, and the constraint count and cell size
// the grid should end up with.
struct CellsCase {
    const char* name;
    int active;
    int inactive;
    int constraintCount;
    Vector2 cellSize;
};

// Both ends of a range count as inside: 3 still falls in {1, 3} and 4 already in {4, 10}. Three
// also lies in the overlapping {2, 3}, so a result of 9 would mean the later entry had won. With 3
// visible and 5 hidden, counting all 8 would pick the second range and give 4 instead of 2.
TEST_F(FlowAndGridCells, GridCellsFollowTheVisibleChildCount) {
    const CellsCase cases[] = {
        {"three: the first range", 3, 0, 2, {200, 200}},
        {"four: the second range", 4, 0, 4, {90, 90}},
        {"eleven: beyond every range, the defaults", 11, 0, 6, {40, 40}},
        {"none: the defaults", 0, 0, 6, {40, 40}},
        {"hidden children do not count", 3, 5, 2, {200, 200}},
    };
    for (const CellsCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& panel = Group(c.name, {800, 800});
        auto& grid = panel.GetGameObject().AddComponent<AdvancedGridLayout>();
        auto& cells = panel.GetGameObject().AddComponent<CustomizableGridCells>();
        cells.sizes.defaultCellSize = Vector2(40, 40);
        cells.sizes.defaultSpacing = Vector2(4, 4);
        cells.sizes.defaultConstraintCount = 6;
        cells.sizes.components = {GridSizeComponent{2, {1, 3}, {200, 200}, {20, 20}},
                                  GridSizeComponent{4, {4, 10}, {90, 90}, {9, 9}},
                                  // Overlaps the first: the earlier one wins.
                                  GridSizeComponent{9, {2, 3}, {1, 1}, {1, 1}}};
        const auto children = Children(panel, std::vector<Vector2>(c.active + c.inactive, Vector2(10, 10)));
        // The hidden children are the last ones; the first c.active stay visible.
        for (int i = 0; i < c.inactive; ++i) children[static_cast<std::size_t>(c.active + i)]->GetGameObject().SetActive(false);
        // The panel itself hidden: its children's own flags still count.
        panel.GetGameObject().SetActive(false);
        // Called by hand after the hiding, so the checks don't depend on whether hiding a child or
        // the panel triggers a refit.
        cells.Refit();
        EXPECT_EQ(grid.constraintCount, c.constraintCount);
        EXPECT_EQ(grid.cellSize, c.cellSize);
    }
}

// An empty component list is not the same as a count outside every range: the defaults of 40 and 6
// are set here, yet the grid gets zero sizes and a constraint count of 1.
TEST_F(FlowAndGridCells, GridCellsWithoutComponentsClearTheGridAndRefitOnNewChildren) {
    RectTransform& panel = Group("Panel", {800, 800});
    auto& grid = panel.GetGameObject().AddComponent<AdvancedGridLayout>();
    auto& cells = panel.GetGameObject().AddComponent<CustomizableGridCells>();
    cells.sizes.defaultCellSize = Vector2(40, 40);
    cells.sizes.defaultConstraintCount = 6;
    cells.Refit();
    EXPECT_EQ(grid.cellSize, Vector2(0, 0));
    EXPECT_EQ(grid.spacing, Vector2(0, 0));
    EXPECT_EQ(grid.constraintCount, 1);
    // The smallest 32-bit int, written as a subtraction because 2147483648 itself does not fit in
    // an int.
    EXPECT_EQ(cells.LayoutPriority(), -2147483647 - 1);
    EXPECT_FLOAT_EQ(cells.PreferredWidth(), -1);

    // The range {2, 2} matches exactly two children. No Refit call follows, so the 3 can only come
    // from the children joining the panel.
    cells.sizes.components = {GridSizeComponent{3, {2, 2}, {70, 70}, {7, 7}}};
    Children(panel, {{10, 10}, {10, 10}});
    EXPECT_EQ(grid.constraintCount, 3) << "a change of children refits";
}

// A list 400 high over content 1000 high, with a ScrollShadow that switches two shadow objects.
// The constructor wires it all up and steps once, so a test starts with the shadows already
// settled.
class ScrollShadows : public platform::testing::UiTestWorld {
protected:
    ScrollShadows() {
        RectTransform& view = MakeRect("List", {0, 0}, {300, 400});
        scroll = &view.GetGameObject().AddComponent<platform::ScrollRect>();
        viewport = &MakeRect("Viewport", {0, 0}, {300, 400}, &view.GetTransform());
        content = &MakeRect("Content", {0, 0}, {300, 1000}, &viewport->GetTransform(), Vector2(0.5f, 1));
        // With the pivot on the top edge, the content's y is 0 at the start of the list and grows
        // as it scrolls.
        content->pivot = Vector2(0.5f, 1);
        scroll->content = content;
        top = &MakeRect("TopShadow", {0, 0}, {300, 20}, &view.GetTransform()).GetGameObject();
        bottom = &MakeRect("BottomShadow", {0, 0}, {300, 20}, &view.GetTransform()).GetGameObject();
        // Both shadows start in the opposite state to the one expected at the top of the list, so
        // the test's first checks pass only if the component has switched them.
        top->SetActive(true);
        bottom->SetActive(false);
        // Set up while inactive, so that its enable finds the scroll view.
        platform::GameObject& holder = MakeRect("Shadows", {0, 0}, {10, 10}, &view.GetTransform()).GetGameObject();
        holder.SetActive(false);
        auto& shadow = holder.AddComponent<game::scrolling::ScrollShadow>();
        shadow.threshold = 10;
        shadow.topShadow = top;
        shadow.bottomShadow = bottom;
        shadow.scrollRect = scroll;
        shadow.viewport = viewport;
        shadow.content = content;
        holder.SetActive(true);
        Step();
    }

    // Moves the content directly and raises the event by hand. The event's argument is the same
    // for every position, so the shadows have to follow the content's position, not that value.
    void ScrollTo(float y) {
        content->anchoredPosition.y = y;
        scroll->onValueChanged.Invoke(Vector2(0, 0));
    }

    // Plain pointers to objects created in the test world and filled in by the constructor.
    platform::ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    platform::GameObject* top = nullptr;
    platform::GameObject* bottom = nullptr;
};

TEST_F(ScrollShadows, ShowWhileMoreLiesBeyondAnEdge) {
    EXPECT_FALSE(top->ActiveSelf()) << "a list starts at its top";
    EXPECT_TRUE(bottom->ActiveSelf());

    struct Case {
        float y;
        bool top;
        bool bottom;
    };
    // Viewport 400 high at y 0, content 1000 high, threshold 10.
    const Case cases[] = {{0, false, true}, {9.9f, false, true}, {10, true, true},
                          {590, true, true}, {590.5f, true, false}, {600, true, false}};
    // The top shadow depends on y, the bottom one on what remains below, 1000 - 400 - y. The
    // threshold itself counts as enough: y 10 shows the top shadow and 9.9 does not; y 590 leaves
    // 10 and keeps the bottom shadow, 590.5 leaves 9.5 and hides it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        ScrollTo(c.y);
        EXPECT_EQ(top->ActiveSelf(), c.top);
        EXPECT_EQ(bottom->ActiveSelf(), c.bottom);
    }
}

}  // namespace
}  // namespace flowtest
