// The screen marker layer: index reuse, pinning per show mode at the screen
// centre and past the right edge, untracked markers, a marker whose view went
// without being removed, and removals of unknown indices.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/markers/HUDIndicatorView.h"
#include "ui/markers/MarkerExtensions.h"
#include "ui/markers/ScreenMarkerLayer.h"

namespace game::markers {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// The layer reads Position() again on each update, so tests move a marker by writing `at` after
// adding it. The point therefore has to outlive its marker.
struct FixedPoint : IPositionData {
    Vector3 at;
    Vector3 Position() const override { return at; }
};

class ScreenMarkerLayerTest : public platform::testing::UiTestWorld {
protected:
    ScreenMarkerLayerTest() {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<platform::Camera>();
        camera->orthographic = true;
        // The orthographic size is half the view height: 5 units cover 540 of the 1080 pixels,
        // which makes one unit 108 pixels.
        camera->orthographicSize = 5;
        platform::RectTransform& area = MakeRect("Area", {0, 0}, {1920, 1080});
        layer = &area.GetGameObject().AddComponent<ScreenMarkerLayer>();
        // The layer's references are wired by hand after it is added, and must be set before a
        // test adds or updates markers.
        layer->markerArea = &area;
        layer->camera = camera;
        layer->canvas = canvas;
    }

    // The 80 by 40 size matters to the edge test, because half of the width is kept clear of the
    // right edge. The arrow is a child of the view, so it goes with it when the view is destroyed.
    HUDIndicatorView& MakeView(const std::string& name) {
        platform::RectTransform& rect = MakeRect(name, {300, 300}, {80, 40});
        auto& view = rect.GetGameObject().AddComponent<HUDIndicatorView>();
        view.arrow = &MakeRect(name + "Arrow", {0, 0}, {20, 5}, &rect.GetGameObject().GetTransform()).GetGameObject().GetTransform();
        return view;
    }

    platform::Camera* camera = nullptr;
    ScreenMarkerLayer* layer = nullptr;
};

// Reusing an index still advances the counter for new ones. After 0, 1 and the reused 0, the
// fourth marker gets 3 and index 2 is never given out; after reusing 1, the sixth gets 5. Callers
// must not treat indices as contiguous.
TEST_F(ScreenMarkerLayerTest, ReleasedIndicesComeBackLastFirstAndNewOnesSkipAhead) {
    FixedPoint point;
    HUDIndicatorView& a = MakeView("A");
    HUDIndicatorView& b = MakeView("B");
    EXPECT_EQ(layer->AddMarker(point, a, IndicatorShowMode::Both), 0);
    EXPECT_EQ(layer->AddMarker(point, b, IndicatorShowMode::Both), 1);
    // Removal hands the view back to the caller, who can add the same view again.
    EXPECT_EQ(layer->RemoveMarker(0), &a);
    EXPECT_EQ(layer->AddMarker(point, a, IndicatorShowMode::Both), 0);
    EXPECT_EQ(layer->AddMarker(point, MakeView("C"), IndicatorShowMode::Both), 3);

    // One index beyond the counter, the one skipped by the reuse of 0, and a negative one: all
    // three are refused with null.
    for (int index : {7, 2, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(layer->RemoveMarker(index), nullptr) << "never given out";
    }
    EXPECT_EQ(layer->RemoveMarker(1), &b);
    EXPECT_EQ(layer->RemoveMarker(1), nullptr) << "already given back";
    EXPECT_EQ(layer->AddMarker(point, b, IndicatorShowMode::Both), 1) << "a refused removal frees nothing";
    // Had the refused second removal freed index 1 again, this marker would receive 1 while B
    // still holds it.
    EXPECT_EQ(layer->AddMarker(point, MakeView("D"), IndicatorShowMode::Both), 5);
    EXPECT_TRUE(a.GetGameObject().ActiveSelf()) << "removal neither hides nor destroys the view";
    // AddMarker moves the view under the layer and centres its anchors, so a position of (0, 0)
    // means the middle of the layer.
    EXPECT_EQ(a.GetGameObject().GetTransform().Parent(), &layer->GetGameObject().GetTransform());
    EXPECT_EQ(a.Anchors(), std::make_pair(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f)));
}

TEST_F(ScreenMarkerLayerTest, MarkersArePinnedAtTheCentreOrTheEdgeAndShownByTheirMode) {
    struct Case {
        IndicatorShowMode mode;
        bool shownAtCentre;
        bool shownAtEdge;
    };
    const Case cases[] = {
        {IndicatorShowMode::OnlyOutScreen, false, true},
        {IndicatorShowMode::OnlyInScreen, true, false},
        {IndicatorShowMode::Both, true, true},
    };
    // Each round has its own point and view. Both are given up at the end of the round, so no
    // marker is left reading a point that has gone out of scope.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        FixedPoint point;
        HUDIndicatorView& view = MakeView("Marker");
        const int index = layer->AddMarker(point, view, c.mode);
        point.at = {0, 0, 0};
        // Updated by a direct call, so position and visibility are checked without stepping a
        // frame.
        layer->UpdateMarkers();
        EXPECT_NEAR(view.Position().x, 0, 1e-3f);
        EXPECT_NEAR(view.Position().y, 0, 1e-3f);
        EXPECT_EQ(view.GetGameObject().ActiveSelf(), c.shownAtCentre);

        // Far to the right, a little above the centre: x is pinned, y kept.
        point.at = {500, 1, 0};
        layer->UpdateMarkers();
        // 960 - 40 = 920: the view's centre stops half its width before the edge, which keeps the
        // whole view on the screen.
        EXPECT_NEAR(view.Position().x, 1920.0f / 2 - 80.0f / 2, 1e-3f);
        EXPECT_NEAR(view.Position().y, 108, 1e-2f) << "one unit of an orthographic size of 5 over 540 pixels";
        EXPECT_EQ(view.GetGameObject().ActiveSelf(), c.shownAtEdge);
        // Turning the local x axis by the arrow's rotation gives the direction it points in. The
        // target lies slightly above the centre, so x is close to 1 but need not equal it.
        const Vector3 pointing = view.arrow->Rotation() * Vector3(1, 0, 0);
        EXPECT_GT(pointing.x, 0.99f) << "the arrow points right";
        // Removed before its view is destroyed; in the other order the layer would find a marker
        // without a view.
        layer->RemoveMarker(index);
        platform::DestroyImmediate(view.GetGameObject());
    }
}

TEST_F(ScreenMarkerLayerTest, UntrackedMarkersStayAtTheDefaultPlaceAndNothingMovesWithoutACanvas) {
    FixedPoint point;
    point.at = {500, 0, 0};
    layer->trackPositions = false;
    HUDIndicatorView& view = MakeView("Status");
    layer->AddMarker(point, view, IndicatorShowMode::OnlyInScreen);
    // The default place is taken as soon as the marker is added, before a frame runs. The point
    // lies far off the screen, yet this OnlyInScreen marker stays visible because its position is
    // not tracked.
    EXPECT_EQ(view.Position(), Vector2(0, 210));
    Step(3);
    EXPECT_EQ(view.Position(), Vector2(0, 210));
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());

    layer->trackPositions = true;
    layer->SetCanvas(nullptr);
    Step(2);
    EXPECT_EQ(view.Position(), Vector2(0, 210)) << "no canvas: the last position and visibility stay";
    layer->SetCanvas(canvas);
    Step();
    // With the canvas back, tracking resumes and the off-screen point finally hides the
    // OnlyInScreen marker.
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
}

TEST_F(ScreenMarkerLayerTest, AMarkerWhoseViewWasDestroyedIsDroppedWithOneWarningNamingItsIndex) {
    FixedPoint point;
    layer->AddMarker(point, MakeView("Kept"), IndicatorShowMode::Both);
    HUDIndicatorView& lost = MakeView("Lost");
    const int index = layer->AddMarker(point, lost, IndicatorShowMode::Both);
    platform::Destroy(lost.GetGameObject());
    // Several frames pass, so a warning repeated on each update would be counted more than once.
    Step(3);
    int warnings = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("Marker " + std::to_string(index) + " was destroyed without RemoveMarker") !=
            std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(layer->MarkerCount(), 1u);
    // The layer has already dropped the marker, so a late removal by its owner is harmless and
    // returns null.
    EXPECT_EQ(layer->RemoveMarker(index), nullptr);
    EXPECT_EQ(layer->AddMarker(point, MakeView("Next"), IndicatorShowMode::Both), index) << "its index is free again";
}

TEST(MarkerExtensions, ClampsReportWhetherAnyComponentChanged) {
    // Starts true, so the false below shows that the flag is written even when nothing was
    // clamped.
    bool clamped = true;
    EXPECT_EQ(Extensions::Clamp(Vector2(1, 2), {0, 0}, {5, 5}, clamped), Vector2(1, 2));
    EXPECT_FALSE(clamped);
    // x rises from -1 to 0 and y falls from 9 to 5; one changed component would be enough to set
    // the flag.
    EXPECT_EQ(Extensions::Clamp(Vector2(-1, 9), {0, 0}, {5, 5}, clamped), Vector2(0, 5));
    EXPECT_TRUE(clamped);
    EXPECT_EQ(Extensions::Clamp(Vector3(-1, 3, 9), {0, 0, 0}, {5, 5, 5}), Vector3(0, 3, 5));
}

}  // namespace
}  // namespace game::markers
