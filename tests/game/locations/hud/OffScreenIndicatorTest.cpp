// Off-screen indicators: where the canvas form places an indicator for each
// screen point (inside, past each border and corner, behind the camera), the
// margin by screen width, the swap between looks with fading and scaling, a
// kind with only an on-screen look, the logged bad targets, and a run with a
// camera over targets in front, to the side and behind.
#include <gtest/gtest.h>

#include <memory>

#include "game/locations/hud/indicators/CanvasPlacement.h"
#include "game/locations/hud/indicators/OffScreenIndicator.h"
#include "game/locations/hud/indicators/OffScreenIndicatorCanvas.h"
#include "game/locations/hud/indicators/OffScreenIndicatorSprites.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/platform/engine/TestWorld.h"

namespace locationstest {
namespace {

using game::Indicator;
using game::IndicatorTransition;
using platform::Vector3;

// Calls the placement function directly, with no scene or camera, so each expected value can be
// worked out by hand. Positions are offsets from the screen centre, with y growing upwards. A
// point inside the border keeps its own offset; one outside is pulled along its line to the centre
// until it meets the border, and a point behind the camera is first mirrored through the centre.
TEST(CanvasPlacement, IndicatorsSitOnTheTargetOrOnTheBorderTowardsIt) {
    // A 1000 by 800 screen with a margin of 50: the border runs 450 and 350
    // pixels from the centre.
    struct Case {
        const char* name;
        Vector3 point;
        bool behind;
        bool onScreen;
        platform::Vector2 at;
    } cases[] = {
        {"on screen", {600, 500, 5}, false, true, {100, 100}},
        {"just inside the margin", {949, 400, 5}, false, true, {449, 0}},
        {"just past the margin", {951, 400, 5}, false, false, {450, 0}},
        {"past the right border", {1500, 400, 5}, false, false, {450, 0}},
        {"past the left border", {-500, 400, 5}, false, false, {-450, 0}},
        {"straight above", {500, 2000, 5}, false, false, {0, 350}},
        {"straight below", {500, -900, 5}, false, false, {0, -350}},
        {"past the top right corner", {2000, 2000, 5}, false, false, {328.125f, 350}},
        {"past the bottom left corner", {-1000, -1000, 5}, false, false, {-375, -350}},
        {"behind, projected inside", {600, 500, -5}, true, false, {-350, -350}},
        {"exactly behind", {500, 400, -5}, true, false, {-450, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::CanvasPlacement placed = game::PlaceOnCanvas(c.point, c.behind, 1000, 800, 50);
        EXPECT_EQ(placed.onScreen, c.onScreen);
        EXPECT_NEAR(placed.position.x, c.at.x, 1e-2);
        EXPECT_NEAR(placed.position.y, c.at.y, 1e-2);
    }
    // The angle is in degrees, counted anticlockwise from the right. The offset (100, 100) gives
    // 45; behind the camera the mirrored (-100, -100) gives -135.
    EXPECT_NEAR(game::PlaceOnCanvas({600, 500, 5}, false, 1000, 800, 50).towardsTarget, 45, 1e-3);
    EXPECT_NEAR(game::PlaceOnCanvas({600, 500, -5}, true, 1000, 800, 50).towardsTarget, -135, 1e-3);
}

class OffScreenIndicatorTest : public platform::testing::TestWorld {
protected:
    // The tests compare sprites by pointer, so they count on a second load of the same name giving
    // the same object.
    static platform::Sprite* Picture(const char* name) {
        return platform::Resources::Load<platform::Sprite>(std::string("Sprites/MiniMap/") + name);
    }
    // A null sprite means that the kind has no look for that state. The two colours differ in
    // alpha, 1 against 0.8, so a fade's alpha also tells which look it is applied to.
    static Indicator Kind(bool onScreen, bool offScreen, IndicatorTransition transition = IndicatorTransition::None) {
        Indicator kind;
        kind.onScreenSprite = onScreen ? Picture("BoxSquare") : nullptr;
        kind.offScreenSprite = offScreen ? Picture("ExitArrow") : nullptr;
        kind.onScreenColor = {1, 1, 1, 1};
        kind.offScreenColor = {1, 0, 0, 0.8f};
        kind.transition = transition;
        return kind;
    }

    // Builds a canvas and the component under test, and gives every target the kind at index 0.
    // The manager is ready on return, with no frame run, so tests may call Manager() at once. The
    // world owns the objects, and the reference is good until the holder is destroyed.
    game::OffScreenIndicator& Indicators(std::vector<Indicator> kinds, std::vector<platform::GameObject*> targets = {},
                                         bool sprites = false) {
        platform::GameObject& canvas = platform::GameObject::Create("Canvas");
        canvas.AddComponent<platform::Canvas>();
        platform::GameObject& holder = platform::GameObject::Create("Indicators");
        // The component wakes when its object becomes active. Keeping the holder inactive until
        // the fields are set lets it start with its canvas, kinds and targets in place; on an
        // active object it would wake inside AddComponent with none of them.
        holder.SetActive(false);
        auto& facade = holder.AddComponent<game::OffScreenIndicator>();
        facade.canvas = &canvas;
        facade.configs = std::move(kinds);
        facade.useSprites = sprites;
        for (platform::GameObject* target : targets) facade.targets.push_back({&target->GetTransform(), 0});
        holder.SetActive(true);
        return facade;
    }

    platform::GameObject& Target(const std::string& name, Vector3 at) {
        platform::GameObject& object = platform::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        return object;
    }

    // The tag is what makes this the main camera. It stays at the origin and looks along positive
    // z, so a target at z 10 is ahead and one at z -10 is behind.
    void Camera() {
        platform::GameObject& eye = platform::GameObject::Create("Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<platform::Camera>();
    }

    // Runs one single frame that lasts the whole time, not many short ones. A value above 1
    // therefore jumps past the middle of a swap in one update, which the swap has to cope with.
    void Seconds(float seconds) { engine.StepFrames(1, seconds); }
};

TEST_F(OffScreenIndicatorTest, TheCanvasMarginFollowsTheScreenWidth) {
    struct Case {
        int width;
        float margin;
    } cases[] = {{2048, 280}, {1024, -90}, {1366, 50}, {2960, 570}, {1920, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The resolution is set before the indicators are built, so the manager meets this width
        // from its start.
        platform::Screen::SetResolution(c.width, 1080);
        game::OffScreenIndicator& facade = Indicators({Kind(true, true)});
        auto* canvas = dynamic_cast<game::OffScreenIndicatorCanvas*>(facade.Manager());
        ASSERT_NE(canvas, nullptr);
        EXPECT_FLOAT_EQ(canvas->Margin(), c.margin);
    }
}

// A swap takes two seconds: in the first the old look goes out, in the second the new one comes
// in. Every round starts from the off-screen look and asks for the on-screen one.
TEST_F(OffScreenIndicatorTest, BothHalvesOfAFadeAndOfAScale) {
    struct Case {
        IndicatorTransition transition;
        float seconds;
        bool onScreen;  // the look shown
        float alpha, scale;
        bool settled;
    } cases[] = {
        {IndicatorTransition::Fading, 0.5f, false, 0.4f, 1, false},
        {IndicatorTransition::Fading, 1.5f, true, 0.5f, 1, false},
        {IndicatorTransition::Fading, 2.5f, true, 1, 1, true},
        {IndicatorTransition::Scaling, 0.25f, false, 0.8f, 0.75f, false},
        {IndicatorTransition::Scaling, 1.75f, true, 1, 0.75f, false},
        {IndicatorTransition::Scaling, 2.5f, true, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.transition)) + " at " + std::to_string(c.seconds));
        platform::GameObject& target = Target("Crate", {});
        game::OffScreenIndicator& facade = Indicators({Kind(true, true, c.transition)}, {&target});
        game::ArrowIndicator& indicator = *facade.Manager()->Indicators().front();
        platform::GameObject& shown = *indicator.Object();
        // The object is named after its target with a fixed ending; other tests find it by this
        // name.
        EXPECT_EQ(shown.Name(), "CrateHelpIndicator");
        indicator.SetState(true);
        Seconds(c.seconds);
        auto* image = shown.GetComponent<platform::Image>();
        EXPECT_EQ(image->sprite, c.onScreen ? Picture("BoxSquare") : Picture("ExitArrow"));
        EXPECT_NEAR(image->GetColor().a, c.alpha, 0.01);
        EXPECT_NEAR(shown.GetTransform().LocalScale().x, c.scale, 1e-3);
        EXPECT_EQ(indicator.InTransition(), !c.settled);
        // OnScreen() follows the look being shown, not the state asked for: at 0.5 s it is still
        // false although SetState(true) has been called.
        EXPECT_EQ(indicator.OnScreen(), c.onScreen);
        // Each round clears its indicator and target, and the step lets that finish before the
        // next round makes another Crate.
        platform::Destroy(facade.GetGameObject());
        platform::Destroy(target);
        Step();
    }
}

TEST_F(OffScreenIndicatorTest, AskingTheSameStateAgainDoesNotRestartTheSwap) {
    platform::GameObject& target = Target("Crate", {});
    game::OffScreenIndicator& facade = Indicators({Kind(true, true, IndicatorTransition::Scaling)}, {&target});
    game::ArrowIndicator& indicator = *facade.Manager()->Indicators().front();
    indicator.SetState(true);
    Seconds(0.6f);
    indicator.SetState(true);
    Seconds(0.6f);
    // 1.2 s into the swap: the second half, with the on-screen look.
    EXPECT_TRUE(indicator.OnScreen());
    // A restart at the second call would be 0.6 s into the first half here, with the off-screen
    // look at scale 0.4. Carrying on gives 1.2 - 1 = 0.2 with the on-screen look.
    EXPECT_NEAR(indicator.Object()->GetTransform().LocalScale().x, 0.2f, 1e-3);
}

TEST_F(OffScreenIndicatorTest, AKindWithOnlyAnOnScreenLookIsHiddenOffScreen) {
    platform::GameObject& target = Target("Crate", {});
    game::OffScreenIndicator& facade = Indicators({Kind(true, false)}, {&target});
    game::ArrowIndicator& indicator = *facade.Manager()->Indicators().front();
    // An indicator begins in the off-screen state, so this kind is hidden before any call. With no
    // transition set, each SetState below takes effect at once, without a frame.
    EXPECT_FALSE(indicator.Object()->ActiveSelf());
    indicator.SetState(true);
    EXPECT_TRUE(indicator.Object()->ActiveSelf());
    indicator.SetState(false);
    EXPECT_FALSE(indicator.Object()->ActiveSelf());
}

TEST_F(OffScreenIndicatorTest, BadKindsAndTargetsAreLoggedAndIgnored) {
    // Expected errors are announced before the calls that log them.
    ExpectError("You should add at least one Sprite for offScreen or onScreen");
    ExpectError("Indicator ID not valid. Check Off Screen Indicator Indicators list.");
    platform::GameObject& crate = Target("Crate", {});
    platform::GameObject& stray = Target("Stray", {});
    game::OffScreenIndicator& facade = Indicators({Kind(true, true), Kind(false, false)}, {&crate});
    EXPECT_TRUE(log.Contains("You should add at least one Sprite for offScreen or onScreen. Otherwise this Indicator is useless."));
    // A second add of the same target is a warning, not an error, and must not make a second
    // indicator; the count of 1 further down confirms it.
    facade.AddIndicator(crate.GetTransform(), 0);
    EXPECT_TRUE(log.Contains("Target already added: Crate", platform::LogLevel::Warning));
    // The list holds two kinds, so 2 is the first index past its end and -1 the first below it.
    // Neither call may register the target.
    facade.AddIndicator(stray.GetTransform(), 2);
    facade.AddIndicator(stray.GetTransform(), -1);
    EXPECT_FALSE(facade.Manager()->HasTarget(stray.GetTransform()));
    facade.RemoveIndicator(stray.GetTransform());
    EXPECT_TRUE(log.Contains("Target no longer exists: Stray", platform::LogLevel::Warning));
    EXPECT_EQ(facade.Manager()->Indicators().size(), 1u);
    facade.RemoveIndicator(crate.GetTransform());
    // The indicator's object is looked up only after a frame, once its removal has been carried
    // out.
    Step();
    EXPECT_EQ(platform::GameObject::Find("CrateHelpIndicator"), nullptr);
}

TEST_F(OffScreenIndicatorTest, WithACameraTargetsInFrontSitOnThemAndOthersAtTheBorder) {
    platform::Screen::SetResolution(1366, 768);
    Camera();
    platform::GameObject& ahead = Target("Ahead", {0, 0, 10});
    platform::GameObject& aside = Target("Aside", {100, 0, 10});
    platform::GameObject& behind = Target("Behind", {0, 0, -10});
    Indicator kind = Kind(true, true);
    kind.offScreenRotates = true;
    // The order of the targets is the order of the indicators: all[0] is ahead, all[1] aside and
    // all[2] behind.
    game::OffScreenIndicator& facade = Indicators({kind}, {&ahead, &aside, &behind});
    Step();
    const auto& all = facade.Manager()->Indicators();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0]->OnScreen());
    EXPECT_FALSE(all[1]->OnScreen());
    EXPECT_FALSE(all[2]->OnScreen());
    auto at = [](const game::ArrowIndicator& indicator) {
        return indicator.Object()->GetComponent<platform::RectTransform>()->AnchoredPosition();
    };
    EXPECT_NEAR(at(*all[0]).x, 0, 1);
    EXPECT_NEAR(at(*all[1]).x, 683 - 50, 1);  // margin 50 at this width
    EXPECT_NEAR(at(*all[1]).y, 0, 1);
    // The exact spot is left open, since a target straight behind has hardly any direction. Any
    // border point passes: the nearest ones are 384 - 50 = 334 from the centre, while an indicator
    // left near the middle would fail.
    EXPECT_GT(std::abs(at(*all[2]).x) + std::abs(at(*all[2]).y), 300);
    // The border look points right, at the target to the side.
    EXPECT_NEAR(all[1]->Object()->GetTransform().LocalEulerAngles().z, 270, 1e-2);
    // A destroyed target leaves its indicator alone; the pass goes on.
    platform::Destroy(aside);
    Step(2);
    EXPECT_TRUE(all[0]->OnScreen());
}

// There is no expectation in the loop. The test is that frames keep running while the component,
// its canvas and its targets hold references to things already gone.
TEST_F(OffScreenIndicatorTest, IndicatorsCanvasAndTargetsDieInAnyOrder) {
    enum class Order { TargetsFirst, IndicatorsFirst, SameFrame };
    platform::Screen::SetResolution(1366, 768);
    Camera();
    for (Order order : {Order::TargetsFirst, Order::IndicatorsFirst, Order::SameFrame}) {
        SCOPED_TRACE(static_cast<int>(order));
        platform::GameObject& ahead = Target("Ahead", {0, 0, 10});
        platform::GameObject& aside = Target("Aside", {100, 0, 10});
        game::OffScreenIndicator& facade =
            Indicators({Kind(true, true, IndicatorTransition::Fading)}, {&ahead, &aside});
        Step();
        // Every round destroys its own canvas, so the lookup by name can't return one from an
        // earlier round.
        platform::GameObject* canvas = platform::GameObject::Find("Canvas");
        if (order != Order::IndicatorsFirst) {
            platform::Destroy(ahead);
            platform::Destroy(aside);
        }
        if (order == Order::TargetsFirst) Step();
        if (order != Order::TargetsFirst) {
            // The canvas goes first, taking the indicator objects with it.
            platform::Destroy(*canvas);
            platform::Destroy(facade.GetGameObject());
        }
        if (order == Order::IndicatorsFirst) {
            Step();
            platform::Destroy(ahead);
            platform::Destroy(aside);
        }
        if (order == Order::TargetsFirst) {
            // Two frames run with the targets gone but the indicators alive; then the canvas goes,
            // and the component has one more frame without it.
            Step(2);
            platform::Destroy(*canvas);
            Step();
            platform::Destroy(facade.GetGameObject());
        }
        Step(2);
    }
}

TEST_F(OffScreenIndicatorTest, TheSpriteFormPutsIndicatorsOnADiscBeforeTheCamera) {
    Camera();
    platform::GameObject& ahead = Target("Ahead", {0, 0, 10});
    platform::GameObject& aside = Target("Aside", {100, 0, 10});
    platform::GameObject& behind = Target("Behind", {0, 0, -10});
    game::OffScreenIndicator& facade = Indicators({Kind(true, true)}, {&ahead, &aside, &behind}, true);
    ASSERT_NE(dynamic_cast<game::OffScreenIndicatorSprites*>(facade.Manager()), nullptr);
    platform::GameObject* disc = platform::GameObject::Find("IndicatorsParentObject");
    ASSERT_NE(disc, nullptr);
    // Checked before the first step, so the disc must be in place as soon as the manager is built:
    // 5 units in front of a camera at the origin.
    EXPECT_EQ(disc->GetTransform().Position(), (Vector3{0, 0, 5}));
    Step();
    const auto& all = facade.Manager()->Indicators();
    EXPECT_TRUE(all[0]->OnScreen());
    EXPECT_FALSE(all[1]->OnScreen());
    EXPECT_FALSE(all[2]->OnScreen());
    // The target lies straight to the right, so its indicator sits on the disc's rim and x alone
    // gives the rim's distance, 1.8.
    EXPECT_NEAR(all[1]->Object()->GetTransform().Position().x, 1.8f, 1e-2);
    EXPECT_NEAR(all[0]->Object()->GetTransform().LocalScale().x, 0.1f, 1e-4);
}

} // namespace
} // namespace locationstest
