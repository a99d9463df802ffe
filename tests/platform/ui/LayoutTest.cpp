// Layout groups, layout elements and size fitters.
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace platform::testing {
namespace {

// Builds small layouts on the test canvas, lets the layout system place the children, and compares
// their world corners with figures worked out by hand. The canvas is 1920 x 1080 at scale 1, so
// world corners are screen pixels and the middle of the screen is (960, 540). The grid tests
// rebuild at once through LayoutRebuilder, while the row and column tests call Step() and rely on
// the layout phase of the frame. Sizes and components must be in place before that rebuild or
// step, because the checks read the rects straight afterwards.
class Layout : public UiTestWorld {
protected:
    // Centre of a child in screen pixels.
    static Vector2 Centre(const RectTransform& rect) {
        // Corner 0 is the bottom left and corner 2 the top right, so the mean of the two is the
        // middle wherever the pivot is.
        const auto corners = rect.GetWorldCorners();
        return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }
};

// One start corner and the cells that five children should then fill in a grid of three columns
// and two rows.
struct GridCase {
    GridLayoutGroup::Corner corner;
    const char* name;
    int cells[5][2];  // column and row (from the top left) of each child in order
};

const GridCase kGridCases[] = {
    {GridLayoutGroup::Corner::UpperLeft, "UpperLeft", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    {GridLayoutGroup::Corner::UpperRight, "UpperRight", {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
    {GridLayoutGroup::Corner::LowerLeft, "LowerLeft", {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}},
    {GridLayoutGroup::Corner::LowerRight, "LowerRight", {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}}},
};

// The start corner changes the order in which cells are filled, not where the block sits. With
// UpperRight the first child goes to column 2, so its centre x is 760 + 220 + 50 = 1030, and the
// fourth starts the next row at the right again.
TEST_F(Layout, FiveChildrenUnderEachGridCorner) {
    // A 400 x 400 grid centred on screen: its top left is (760, 740).
    RectTransform& grid = MakeRect("Grid", {0, 0}, {400, 400});
    auto& group = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    group.cellSize = {100, 100};
    group.spacing = {10, 10};
    group.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group.constraintCount = 3;
    std::vector<RectTransform*> children;
    // The children start at 30 x 30 so that the size check below proves the grid sets them to
    // cellSize.
    for (int i = 0; i < 5; ++i) children.push_back(&MakeRect("Cell" + std::to_string(i), {0, 0}, {30, 30}, &grid.GetTransform()));
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.name);
        group.startCorner = c.corner;
        // The same grid and children serve all four corners, so each pass has to rebuild before it
        // measures.
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const Vector2 centre = Centre(*children[static_cast<std::size_t>(i)]);
            // A step from cell to cell is 110 px, the cell of 100 plus the spacing of 10, and 50
            // more reaches the middle of the cell. Rows count downwards while y grows upwards,
            // hence the minus signs on the next line.
            EXPECT_NEAR(centre.x, 760 + 110 * c.cells[i][0] + 50, 1e-3f);
            EXPECT_NEAR(centre.y, 740 - 110 * c.cells[i][1] - 50, 1e-3f);
            EXPECT_EQ(children[static_cast<std::size_t>(i)]->rect().Size(), Vector2(100, 100));
        }
    }
}

// Three columns take 3 * 100 + 2 * 10 = 320 px and two rows take 210, which leaves 80 and 190 px
// of the 400 x 400 grid. LowerRight puts all of that room to the left of the block and above it.
TEST_F(Layout, GridBlockFollowsTheChildAlignment) {
    RectTransform& grid = MakeRect("Grid", {0, 0}, {400, 400});
    auto& group = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    group.cellSize = {100, 100};
    group.spacing = {10, 10};
    group.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group.constraintCount = 3;
    group.childAlignment = TextAnchor::LowerRight;
    for (int i = 0; i < 5; ++i) MakeRect("Cell" + std::to_string(i), {0, 0}, {30, 30}, &grid.GetTransform());
    // An inactive child and an ignored one take no cell.
    MakeRect("Hidden", {0, 0}, {30, 30}, &grid.GetTransform()).GetGameObject().SetActive(false);
    MakeRect("Ignored", {0, 0}, {30, 30}, &grid.GetTransform()).GetGameObject().AddComponent<LayoutElement>().ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // The 320 x 210 block sits in the bottom right: 80 right and 190 down.
    const Vector2 first = Centre(*grid.GetTransform().GetChild(0)->GetComponent<RectTransform>());
    EXPECT_NEAR(first.x, 760 + 80 + 50, 1e-3f);
    EXPECT_NEAR(first.y, 740 - 190 - 50, 1e-3f);
    // Seven children exist but five count. If the other two took cells there would be three rows,
    // 320 px high, and the first child would sit 80 px down instead of 190.
    EXPECT_EQ(group.RectChildren().size(), 5u);
}

// Preferred widths, padding and spacing add up to 220 of the 500 px. B is the one child with a
// flexible width, so it takes the spare 280 and grows from 50 to 330.
TEST_F(Layout, HorizontalRowSharesTheRoomByPreferredAndFlexibleSizes) {
    RectTransform& row = MakeRect("Row", {0, 0}, {500, 100});
    auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 10, 0, 0};
    group.spacing = 5;
    // With forced expansion off, the spare width goes by flexibleWidth, so A and C keep their
    // preferred sizes.
    group.childForceExpandWidth = false;
    auto& a = MakeRect("A", {0, 0}, {0, 0}, &row.GetTransform());
    a.GetGameObject().AddComponent<LayoutElement>().preferredWidth = 100;
    auto& b = MakeRect("B", {0, 0}, {0, 0}, &row.GetTransform());
    auto& flexible = b.GetGameObject().AddComponent<LayoutElement>();
    flexible.preferredWidth = 50;
    flexible.flexibleWidth = 1;
    auto& c = MakeRect("C", {0, 0}, {0, 0}, &row.GetTransform());
    auto& label = c.GetGameObject().AddComponent<Text>();
    label.fontSize = 20;
    label.SetText("<b>ab</b>cd");  // four shown characters, 10 px each

    Step();  // the layout phase rebuilds what is under a canvas
    struct Expected {
        RectTransform* rect;
        float left, width;
    };
    const float rowLeft = 960 - 250;
    // Each left edge is the previous left plus its width plus 5: 10 + 100 + 5 = 115, then 115 +
    // 330 + 5 = 450. C ends at 490, which leaves the right padding of 10.
    for (const Expected& e : {Expected{&a, 10, 100}, Expected{&b, 115, 330}, Expected{&c, 450, 40}}) {
        SCOPED_TRACE(e.rect->Name());
        const auto corners = e.rect->GetWorldCorners();
        EXPECT_NEAR(corners[0].x - rowLeft, e.left, 1e-3f);
        EXPECT_NEAR(corners[2].x - corners[0].x, e.width, 1e-3f);
        // The children were made with no height, so the group must have stretched them to the
        // row's 100.
        EXPECT_NEAR(corners[2].y - corners[0].y, 100, 1e-3f);
    }
    // The preferred width counts B at its preferred 50, not at the 330 it was given.
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 10 + 100 + 5 + 50 + 5 + 40 + 10);
}

TEST_F(Layout, SizeFitterGrowsAColumnToItsChildren) {
    RectTransform& column = MakeRect("Column", {0, 0}, {200, 10});
    auto& group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {0, 0, 5, 5};
    group.spacing = 10;
    group.childForceExpandHeight = false;
    // The fitter takes the column's height from the group's preferred height, so the 10 px it was
    // made with gives way to 150.
    column.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(&MakeRect("Item" + std::to_string(i), {0, 0}, {0, 0}, &column.GetTransform()));
        items.back()->GetGameObject().AddComponent<LayoutElement>().preferredHeight = 40;
    }
    Step();
    EXPECT_NEAR(column.rect().height, 5 + 40 * 3 + 10 * 2 + 5, 1e-3f);
    // The top is read after the step because the column grows about its middle pivot, which moves
    // the top edge up as well as the bottom edge down.
    const float top = column.GetWorldCorners()[1].y;
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(items[static_cast<std::size_t>(i)]->GetWorldCorners()[1].y, top - 5 - 50 * i, 1e-3f) << i;

    // A new item is laid out in the next layout phase.
    items.push_back(&MakeRect("Late", {0, 0}, {0, 0}, &column.GetTransform()));
    items.back()->GetGameObject().AddComponent<LayoutElement>().preferredHeight = 40;
    Step();
    EXPECT_NEAR(column.rect().height, 5 + 40 * 4 + 10 * 3 + 5, 1e-3f);
}

}  // namespace
}  // namespace platform::testing
