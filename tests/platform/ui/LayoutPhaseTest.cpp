// The layout phase re-places only what changed between frames; whatever
// changed, a frame must leave every rect where a whole layout of the canvas
// puts it.
#include <functional>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Screen.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace platform::testing {
namespace {

// A panel stretched over the canvas's left half holding a badge and a column
// of two labels sized by their text.
class LayoutPhase : public UiTestWorld {
public:
    // Sets up the scene through the public rect fields and steps it until it has settled, so each
    // test starts from a finished layout and changes one thing at a time.
    LayoutPhase() {
        panel = &MakeRect("Panel", {0, 0}, {0, 0});
        panel->anchorMin = Vector2(0, 0);
        // With anchors from 0 to half the canvas width and a size of zero, the panel's size comes
        // from the canvas alone, so a new screen size has to reach it and everything inside.
        panel->anchorMax = Vector2(0.5f, 1);
        badge = &MakeRect("Badge", {10, -10}, {40, 40}, &panel->GetTransform(), Vector2(0, 1));
        column = &MakeRect("Column", {0, 0}, {200, 0}, &panel->GetTransform());
        column->GetGameObject().AddComponent<VerticalLayoutGroup>();
        // The column is made with a height of 0; the fitter takes the height from what its rows
        // prefer, so a longer text has to travel up from label to column.
        column->GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (const char* name : {"First", "Second"}) {
            RectTransform& row = MakeRect(name, {0, 0}, {200, 20}, &column->GetTransform());
            labels.push_back(&row.GetGameObject().AddComponent<Text>());
            labels.back()->text = "one line";
        }
        Step(2);
        root = &canvasObject->GetTransform();
    }

    // Entries 0 to 4 are the positions of panel, badge, column and the two labels; 5 and 6 are the
    // sizes of panel and column. Sizes are included because a rect can grow without its position
    // changing.
    std::vector<Vector3> Places() const {
        std::vector<Vector3> out;
        for (const Transform* t : {&panel->GetTransform(), &badge->GetTransform(), &column->GetTransform(),
                                   &labels[0]->GetTransform(), &labels[1]->GetTransform()})
            out.push_back(t->LocalPosition());
        for (const RectTransform* r : {panel, column}) out.push_back(Vector3(r->rect().width, r->rect().height, 0));
        return out;
    }

    // Where a whole layout of the canvas puts everything.
    std::vector<Vector3> WholeLayout() {
        LayoutRebuilder::RebuildBranches(canvasObject->GetTransform());
        // Has to follow the rebuild and precede Places, which reads the positions from the
        // transforms.
        canvasObject->GetComponent<RectTransform>()->SyncTree();
        return Places();
    }

    VerticalLayoutGroup& Column() const { return *column->GetGameObject().GetComponent<VerticalLayoutGroup>(); }

    Transform* root = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* badge = nullptr;
    RectTransform* column = nullptr;
    std::vector<Text*> labels;
};

struct Change {
    const char* name;
    // Gets the fixture as a LayoutPhase, which is why its members are public: a test's derived
    // class could not reach protected ones through a reference to the base.
    std::function<void(LayoutPhase&)> apply;
};

TEST_F(LayoutPhase, AFrameAfterEachChangeLeavesTheWholeLayout) {
    // Only the screen size is reset between cases; the other changes pile up. The badge, for
    // example, is already outside the panel when the spacing changes. This does no harm, as each
    // case compares against a whole layout of the same state and not against fixed numbers.
    const Change changes[] = {
        {"a rect's position set directly", [](LayoutPhase& f) { f.badge->anchoredPosition = Vector2(30, -50); }},
        {"a parent's anchors moved", [](LayoutPhase& f) { f.panel->anchorMax = Vector2(0.25f, 0.5f); }},
        {"a parent's size delta", [](LayoutPhase& f) { f.panel->sizeDelta = Vector2(-100, -40); }},
        {"a pivot", [](LayoutPhase& f) { f.badge->pivot = Vector2(0, 1); }},
        {"a Transform moved by hand", [](LayoutPhase& f) { f.badge->GetTransform().SetLocalPosition(Vector3(5, 5, 0)); }},
        {"a label's text grows", [](LayoutPhase& f) { f.labels[0]->text = "two\nlines"; }},
        {"the screen's size", [](LayoutPhase&) { Screen::SetResolution(1280, 720); }},
        {"a row switched off", [](LayoutPhase& f) { f.labels[1]->GetGameObject().SetActive(false); }},
        {"the rows reordered", [](LayoutPhase& f) { f.labels[1]->GetTransform().SetAsFirstSibling(); }},
        {"the badge moved under the column's parent's parent",
         [](LayoutPhase& f) { f.badge->GetTransform().SetParent(f.root, false); }},
        // A group's own inputs: nothing in the tree or in any rect moves until the layout reads them.
        {"the column's spacing", [](LayoutPhase& f) { f.Column().spacing = 12; }},
        {"the column's padding", [](LayoutPhase& f) { f.Column().padding = RectOffset{3, 5, 7, 2}; }},
        {"the column's child alignment", [](LayoutPhase& f) { f.Column().childAlignment = TextAnchor::LowerRight; }},
        {"the column no longer sizing its rows' widths", [](LayoutPhase& f) { f.Column().childControlWidth = false; }},
        {"the column no longer stretching its rows", [](LayoutPhase& f) { f.Column().childForceExpandWidth = false; }},
        {"the column's order reversed", [](LayoutPhase& f) { f.Column().reverseArrangement = true; }},
        {"the fitter let go of the column's height",
         [](LayoutPhase& f) {
             f.column->GetGameObject().GetComponent<ContentSizeFitter>()->verticalFit =
                 ContentSizeFitter::FitMode::Unconstrained;
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Screen::SetResolution(1920, 1080);
        Step(2);
        change.apply(*this);
        Step(1);
        // Must be read before WholeLayout, which places the rects itself and would hide anything
        // the frame had left stale.
        const std::vector<Vector3> framed = Places();
        const std::vector<Vector3> whole = WholeLayout();
        ASSERT_EQ(framed.size(), whole.size());
        for (std::size_t i = 0; i < framed.size(); ++i) {
            SCOPED_TRACE(i);
            // Compared exactly: the partial and the whole layout should do the same arithmetic, so
            // even a rounding difference counts.
            EXPECT_EQ(framed[i].x, whole[i].x);
            EXPECT_EQ(framed[i].y, whole[i].y);
        }
    }
    // The size is set through a static call and not on the fixture, so it is put back at the end.
    Screen::SetResolution(1920, 1080);
}

// Only a number on the group changes: the next frame moves the second row
// down by the new gap and the fitted column grows by it.
TEST_F(LayoutPhase, ChangingOnlyAGroupsSpacingRelaysItOutTheNextFrame) {
    // The first row is above the second and y grows upwards, so the distance is positive and grows
    // with the spacing.
    const auto gap = [this] {
        return labels[0]->GetTransform().LocalPosition().y - labels[1]->GetTransform().LocalPosition().y;
    };
    const float gapBefore = gap();
    const float heightBefore = column->rect().height;
    Column().spacing = 12;
    Step(1);
    EXPECT_EQ(gap(), gapBefore + 12);
    // Two rows have one gap between them, so the column grows by the spacing once.
    EXPECT_EQ(column->rect().height, heightBefore + 12);
    Column().spacing = 0;
    Step(1);
    EXPECT_EQ(gap(), gapBefore);
    EXPECT_EQ(column->rect().height, heightBefore);
}

TEST_F(LayoutPhase, ARectMadeAndOneDestroyedBetweenFramesAreHandled) {
    // Anchored to the panel's top right corner with no offset, so its x must equal the panel's
    // right edge. It is made after the fixture has settled, and one frame has to be enough to
    // place it.
    RectTransform& extra = MakeRect("Extra", {0, 0}, {10, 10}, &panel->GetTransform(), Vector2(1, 1));
    Step(1);
    EXPECT_EQ(extra.GetTransform().LocalPosition().x, (panel->rect().x + panel->rect().width));
    platform::Destroy(badge->GetGameObject());
    Step(1);
    // Moves a sibling of the destroyed badge, to show that the layout still follows changes in the
    // panel after losing one of its children.
    extra.anchoredPosition = Vector2(-20, 0);
    Step(1);
    EXPECT_EQ(extra.GetTransform().LocalPosition().x, (panel->rect().x + panel->rect().width) - 20);
}

}  // namespace
}  // namespace platform::testing
