// Rect geometry: anchors, pivots, offsets, the root canvas and the conversions
// between screen, world and local points.
#include "platform/engine/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace platform::testing {
namespace {

// Checks how anchors, pivot, position and size turn into rectangles on the screen, and how points
// are converted back. The canvas starts as an overlay where world units are screen pixels, so most
// expected corners are plain pixel sums around the centre (960, 540). Tests set the fields
// directly and read the geometry with no Step() between, so a read must reflect the latest values
// of the rect, its parent and the canvas. The last test switches the canvas to a camera, where
// world positions and screen pixels no longer agree.
class RectGeometry : public UiTestWorld {};

// The expected size is the parent's size times the anchor span, plus sizeDelta. The pivot then
// lands at anchoredPosition from the matching point between the anchors. For TopBar the width is
// 400 - 20 = 380 and the height 0 + 50, and the top edge is 690 - 5 = 685, which puts the bottom
// at 635.
struct StretchCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 size;      // expected rect size
    Vector2 worldMin;  // expected bottom-left world corner (screen pixels)
    Vector2 worldMax;  // expected top-right world corner
};

// Under a 400 x 300 parent centred on the 1920 x 1080 screen: x runs
// 760..1160 and y 390..690.
const StretchCase kStretchCases[] = {
    {"FillsParent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 300}, {760, 390}, {1160, 690}},
    {"InsetOnAllSides", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {360, 240}, {770, 410}, {1130, 650}},
    {"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-20, 50}, {380, 50}, {770, 635}, {1150, 685}},
    {"LeftColumn", {0, 0}, {0, 1}, {0, 0.5f}, {15, 10}, {80, -100}, {80, 200}, {775, 450}, {855, 650}},
    {"MiddleQuarter", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {0, 0}, {200, 150}, {860, 465}, {1060, 615}},
};

TEST_F(RectGeometry, AnchoredPositionsUnderStretchedAnchors) {
    RectTransform& parent = MakeRect("Parent", {0, 0}, {400, 300});
    for (const StretchCase& c : kStretchCases) {
        SCOPED_TRACE(c.name);
        // Each case gets a child of its own under the shared parent. Earlier children stay there,
        // which does no harm because nothing lays out siblings here.
        RectTransform& child = MakeRect(c.name, {0, 0}, {0, 0}, &parent.GetTransform());
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.anchoredPosition;
        child.sizeDelta = c.sizeDelta;
        EXPECT_NEAR(child.rect().width, c.size.x, 1e-3f);
        EXPECT_NEAR(child.rect().height, c.size.y, 1e-3f);
        const auto corners = child.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.worldMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.worldMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.worldMax.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.worldMax.y, 1e-3f);
    }
}

// Offsets are the distances from the anchors to the rect's own corners, stored through sizeDelta
// and anchoredPosition. The size is max minus min, -30 - 10 = -40 across, and with a middle pivot
// the position is 10 + 0.5 * -40 = -10.
TEST_F(RectGeometry, OffsetsMoveOneEdgeAndKeepTheOther) {
    RectTransform& parent = MakeRect("Parent", {0, 0}, {400, 300});
    RectTransform& child = MakeRect("Child", {0, 0}, {0, 0}, &parent.GetTransform());
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 1};
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.sizeDelta, Vector2(-40, -60));
    EXPECT_EQ(child.anchoredPosition, Vector2(-10, -10));
    // Reading both back shows that the second setter left the edge placed by the first where it
    // was.
    EXPECT_EQ(child.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(child.OffsetMax(), Vector2(-30, -40));
    // A parent that grows carries the stretched child's edges with it.
    parent.sizeDelta = {600, 300};
    const auto corners = child.GetWorldCorners();
    // The parent now runs from 660 to 1260, so insets of 10 and 30 give 670 and 1230.
    EXPECT_NEAR(corners[0].x, 960 - 300 + 10, 1e-3f);
    EXPECT_NEAR(corners[2].x, 960 + 300 - 30, 1e-3f);
}

TEST_F(RectGeometry, InsetFromEachParentEdge) {
    RectTransform& parent = MakeRect("Parent", {0, 0}, {400, 300});
    RectTransform& child = MakeRect("Child", {0, 0}, {0, 0}, &parent.GetTransform());
    struct Case {
        RectTransform::Edge edge;
        int axis;
        float expectedMin;  // world min on that axis
    };
    // Left and Bottom add the inset of 20 to the parent's low edge. Right and Top go down from the
    // high edge by the inset and by the size of 50, because the check looks at the low side: 1160
    // - 20 - 50 = 1090.
    const Case cases[] = {{RectTransform::Edge::Left, 0, 760 + 20},
                          {RectTransform::Edge::Right, 0, 1160 - 20 - 50},
                          {RectTransform::Edge::Bottom, 1, 390 + 20},
                          {RectTransform::Edge::Top, 1, 690 - 20 - 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        // One child is used for all four edges, so a call must replace what the last one set on
        // its axis. Right, for instance, follows Left.
        child.SetInsetAndSizeFromParentEdge(c.edge, 20, 50);
        EXPECT_NEAR(child.GetWorldCorners()[0][c.axis], c.expectedMin, 1e-3f);
        EXPECT_NEAR(child.rect().Size()[c.axis], 50, 1e-3f);
    }
}

// A match of 0 takes the width ratio and 1 the height ratio. A match of 0.5 takes their geometric
// mean: for a 1080 x 1920 reference the ratios are 1.778 and 0.5625, whose product is 1, so the
// scale is 1. A plain average would give about 1.17.
TEST_F(RectGeometry, ScalerSizesTheRootCanvasToTheScreen) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    struct Case {
        Vector2 reference;
        float match;
        float scale;
    };
    const Case cases[] = {{{1920, 1080}, 0, 1},   {{960, 540}, 0, 2},      {{1080, 1920}, 0, 1920.0f / 1080},
                          {{1080, 1920}, 1, 0.5625f}, {{1080, 1920}, 0.5f, 1}};
    auto& root = *canvasObject->GetComponent<RectTransform>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.ToString() + " match " + std::to_string(c.match));
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        // The canvas is measured in scaled units, so a scale of 2 makes the 1920 px screen 960
        // units wide.
        EXPECT_NEAR(root.rect().width, 1920 / c.scale, 1e-2f);
        EXPECT_NEAR(root.rect().height, 1080 / c.scale, 1e-2f);
        // Whatever the scale, the canvas still covers the screen.
        const auto corners = root.GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2f);
        EXPECT_NEAR(corners[2].y, 1080, 1e-2f);
    }
}

TEST_F(RectGeometry, ScreenPointsToLocalPointsOnAnOverlay) {
    // The panel's middle is at (1060, 590), so it covers x 960 to 1160 and y 540 to 640.
    RectTransform& panel = MakeRect("Panel", {100, 50}, {200, 100});
    Vector2 local;
    // Local points are measured from the pivot, so the panel's bottom left comes out as minus half
    // its size. An overlay has no camera, hence the null.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {960, 540}, nullptr, local));
    EXPECT_NEAR(local.x, -100, 1e-3f);
    EXPECT_NEAR(local.y, -50, 1e-3f);
    // Half the width is 100, so 99 px left of the middle is still inside and 101 is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {1060 - 99, 590}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {1060 - 101, 590}, nullptr));
    const Rect onScreen = RectTransformUtility::WorldRectToScreenRect(panel, nullptr);
    EXPECT_EQ(onScreen, Rect(960, 540, 200, 100));
}

TEST_F(RectGeometry, CameraCanvasFillsTheViewAtItsPlaneDistance) {
    GameObject& eye = GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    // The camera is off the origin in x and z, so a canvas that ignored its position would fail
    // the checks below.
    eye.GetTransform().SetPosition({5, 0, -20});
    auto& camera = eye.AddComponent<Camera>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = WeakRef<Camera>(&camera);
    canvas->planeDistance = 10;
    auto& root = *canvasObject->GetComponent<RectTransform>();

    Vector2 local;
    // The top right of the screen is half a screen from the canvas centre, (960, 540) in canvas
    // units. The tolerance is wider than in the overlay tests because the point goes through the
    // camera's projection.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {1920, 1080}, &camera, local));
    EXPECT_NEAR(local.x, 960, 0.05f);
    EXPECT_NEAR(local.y, 540, 0.05f);
    const auto corners = root.GetWorldCorners();
    // The canvas plane lies 10 in front of a camera at z = -20, which is z = -10.
    EXPECT_NEAR(corners[0].z, -10, 1e-3f);
    const Vector2 topRight = RectTransformUtility::WorldToScreenPoint(&camera, corners[2]);
    EXPECT_NEAR(topRight.x, 1920, 0.05f);
    EXPECT_NEAR(topRight.y, 1080, 0.05f);

    // Positions are still in canvas units from the centre, so the panel's middle shows at pixel
    // 960 - 400 = 560 and the screen centre lies outside it.
    RectTransform& panel = MakeRect("Panel", {-400, 0}, {200, 200});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {560, 540}, &camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {960, 540}, &camera));
}

}  // namespace
}  // namespace platform::testing
