// The shipped world map's camera rig under the pointer: a press on the map
// begins a drag and its release ends it; past 5 pixels the rig pans against
// the drag, turned by its yaw and held to its clamps; over the UI the drag
// holds its last delta; and the test pieces of the scene paint and blend.

#include <gtest/gtest.h>

#include "game/map/view/DrawTest.h"
#include "game/map/view/MaterialBlendTest.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "screens/worldmap/EventPopupView.h"
#include "tests/game/map/MapViewWorld.h"

namespace mapcameratest {
namespace {

using platform::Vector2;
using platform::Vector3;

class ShippedMapCamera : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.Opened());
        // A first visit opens on the new event site's announcement; the player closes it.
        for (auto* popup : platform::FindObjectsOfType<game::worldmap::EventPopupView>())
            if (popup->IsOpen() && popup->closeButton.Get()) popup->closeButton.Get()->onClick.Invoke();
        // The drags start on the bare map: the location cards step aside.
        if (platform::GameObject* cards = platform::GameObject::Find("LocationCardsCanvas")) cards->SetActive(false);
        map.Step(2);
        rig = gametest::MapView::Rig();
        ASSERT_NE(rig, nullptr);
        gametest::ExpectNoErrors(map.Game().log);
    }
    platform::Transform& Rig() { return rig->GetTransform(); }
    static void ExpectAt(Vector3 actual, Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }

    gametest::MapView map;
    game::CameraMoverTest* rig = nullptr;
    // Below the row of trip buttons: no UI there.
    static constexpr Vector2 kClear{960, 900};
    static constexpr Vector2 kTimberYardButton{830, 540};
};

TEST_F(ShippedMapCamera, ADragPansTheRigPastFivePixelsTurnedByItsYawAndWithinItsClamps) {
    EXPECT_EQ(rig->divisor, 100);
    ExpectAt(Rig().Position(), {0, 0, 0}, "the scene's place, no offset");
    struct Case {
        const char* name;
        int divisor;
        float yaw;
        Vector2 from, to;
        Vector3 at;
        bool moving;
    };
    const Case cases[] = {
        {"5 px", 100, 0, {960, 900}, {965, 900}, {0, 0, 0}, false},
        {"5 px diagonal", 100, 0, {960, 900}, {963, 904}, {0, 0, 0}, false},
        {"6 px", 100, 0, {960, 900}, {966, 900}, {-0.06f, 0, 0}, true},
        {"100 px right", 100, 0, {960, 900}, {1060, 900}, {-1, 0, 0}, true},
        {"100 px up", 100, 0, {960, 800}, {960, 900}, {0, 0, -1}, true},
        {"100 px right, turned a quarter", 100, 90, {960, 900}, {1060, 900}, {0, 0, 1}, true},
        {"clamped at x 380, z 130", 1, 0, {1500, 1000}, {1000, 700}, {380, 0, 130}, true},
        {"clamped at x -380, z -130", 1, 0, {500, 700}, {1400, 1000}, {-380, 0, -130}, true},
    };
    for (const Case& c : cases) {
        rig->divisor = c.divisor;
        Rig().SetPositionAndRotation({0, 0, 0}, platform::Quaternion::Euler(0, c.yaw, 0));
        map.MoveTo(c.from);
        map.Press(c.from);
        EXPECT_TRUE(rig->Pressed()) << c.name;
        map.MoveTo(c.to);
        EXPECT_EQ(rig->Moving(), c.moving) << c.name;
        ExpectAt(Rig().Position(), c.at, c.name);
        map.Release(c.to);
        EXPECT_FALSE(rig->Pressed()) << c.name;
        EXPECT_FALSE(rig->Moving()) << c.name;
    }
}

TEST_F(ShippedMapCamera, APressBeginsTheDragItsReleaseEndsItAndAfterwardsThePointerMovesNothing) {
    map.MoveTo(kClear);
    map.Press(kClear);
    ASSERT_TRUE(rig->Pressed()) << "a press on the map begins the drag";
    map.MoveTo({1160, 900});
    ExpectAt(Rig().Position(), {-2, 0, 0}, "dragged 200 px right");
    map.Release({1160, 900});
    EXPECT_FALSE(rig->Pressed());
    map.MoveTo({1500, 900});
    ExpectAt(Rig().Position(), {-2, 0, 0}, "released: the rig stays");
    // The next drag starts from where the rig is.
    map.Press({1500, 900});
    map.MoveTo({1400, 900});
    ExpectAt(Rig().Position(), {-1, 0, 0}, "from -2, 100 px left");
    map.Release({1400, 900});
}

TEST_F(ShippedMapCamera, OverTheUiAPressIsNoDragAndAMovingDragKeepsItsLastDelta) {
    map.MoveTo(kTimberYardButton);
    map.Press(kTimberYardButton);
    EXPECT_FALSE(rig->Pressed()) << "a press on a trip button is not on the map";
    map.MoveTo({1030, 540});
    ExpectAt(Rig().Position(), {0, 0, 0}, "no drag");
    map.MoveTo(kClear);  // away from the button before letting go: no trip
    map.Release(kClear);

    map.Press(kClear);
    map.MoveTo({1060, 900});
    ExpectAt(Rig().Position(), {-1, 0, 0}, "100 px right");
    map.MoveTo(kTimberYardButton);
    EXPECT_EQ(rig->Delta(), Vector2(100, 0)) << "over the UI the delta is not read";
    EXPECT_TRUE(rig->Moving());
    ExpectAt(Rig().Position(), {-1, 0, 0}, "held at the last delta");
    map.MoveTo({1160, 900});
    ExpectAt(Rig().Position(), {-2, 0, 0}, "off the UI again");
    map.Release({1160, 900});
    gametest::ExpectNoErrors(map.Game().log);
}

TEST_F(ShippedMapCamera, TheTestPiecesBlendTheirMaterialsAndPaintWhereThePointerHoldsThem) {
    auto* blend = platform::FindObjectOfType<game::MaterialBlendTest>();
    ASSERT_NE(blend, nullptr);
    EXPECT_GT(blend->BlendCount(), 0);
    const auto shown = blend->GetComponent<platform::Renderer>()->material();
    EXPECT_EQ(shown->GetColor("_Color"), platform::Color(0.5f, 0, 0.5f, 1));
    EXPECT_FLOAT_EQ(shown->GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(blend->material1->GetColor("_Color"), platform::Color(1, 0, 0, 1)) << "the first material is untouched";

    auto* draw = platform::FindObjectOfType<game::DrawTest>();
    ASSERT_NE(draw, nullptr);
    ASSERT_NE(draw->Canvas(), nullptr);
    EXPECT_EQ(draw->Canvas()->Width(), 1024);
    EXPECT_EQ(draw->GetComponent<platform::Renderer>()->material()->GetTexture("_Splat"), draw->Canvas());
    EXPECT_EQ(draw->PaintMaterial()->GetColor("_Color"), platform::Color(1, 0, 0, 1));
    EXPECT_EQ(draw->PaintCount(), 0) << "nothing painted without a press";

    // Hold the pointer over the piece's middle, seen through the map camera.
    const Vector3 screen = draw->camera.Get()->WorldToScreenPoint(draw->GetTransform().Position());
    const Vector2 at{screen.x, screen.y};
    map.MoveTo(at);
    platform::Graphics::ClearBlits();
    map.Press(at);
    map.Step();
    EXPECT_EQ(draw->PaintCount(), 2) << "one stroke a frame while held";
    const platform::Vector4 uv = draw->PaintMaterial()->GetVector("_Coordinate");
    EXPECT_NEAR(uv.x, 0.5f, 0.01f);
    EXPECT_NEAR(uv.y, 0.5f, 0.01f);
    bool copiedBack = false;
    for (const auto& blit : platform::Graphics::Blits())
        copiedBack |= blit.destination == draw->Canvas().get() && blit.material == draw->PaintMaterial();
    EXPECT_TRUE(copiedBack) << "the copy is drawn back into the canvas through the paint";
    EXPECT_EQ(platform::Graphics::TemporaryCount(), 0);
    map.Release(at);
    map.Step();
    EXPECT_EQ(draw->PaintCount(), 2);
}

}  // namespace
}  // namespace mapcameratest
