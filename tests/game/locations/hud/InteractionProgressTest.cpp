// The interaction progress bar: it follows the timed use of the interaction
// controller, keeps taking values while hidden, a second bar does not take the
// first one's place, and a destroyed bar is never called again.
#include <gtest/gtest.h>

#include "game/locations/hud/InteractionProgressUI.h"
#include "game/locations/interactables/InteractionController.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

// The controller is a member, so it exists before any test body runs and a bar made by Bar() wakes
// with a controller already in the world. A test then drives the bar through StartInteraction and
// Frame, or sets values on it directly.
class InteractionProgressTest : public LocationWorld {
protected:
    // A bar as the shipped interaction canvas has it: the widget, its body and fill.
    game::InteractionProgressUI& Bar(const std::string& name) {
        platform::GameObject& widget = platform::GameObject::Create(name);
        // The widget stays inactive while it is put together, so the bar first wakes at
        // SetActive(true) with its body and fill already assigned.
        widget.SetActive(false);
        widget.AddComponent<platform::RectTransform>();
        platform::GameObject& body = platform::GameObject::Create("Body");
        body.GetTransform().SetParent(&widget.GetTransform(), false);
        platform::GameObject& fill = platform::GameObject::Create("Fill");
        fill.GetTransform().SetParent(&body.GetTransform(), false);
        auto& image = fill.AddComponent<platform::Image>();
        image.type = platform::Image::Type::Filled;
        auto& bar = widget.AddComponent<game::InteractionProgressUI>();
        bar.body = &body;
        bar.fill = &image;
        widget.SetActive(true);
        return bar;
    }
    static float Fill(game::InteractionProgressUI& bar) { return bar.fill.Get()->FillAmount(); }
    static bool BodyShown(game::InteractionProgressUI& bar) { return bar.body.Get()->ActiveSelf(); }

    game::WalkieObject& Timed(float time) {
        return Spawn<game::WalkieObject>("Walkie", {3, 0, 4}, [&](game::WalkieObject& w) {
            w.interactionTime = time;
            w.name = "Walkie";
        });
    }
    // A quarter of a second is held exactly by a float, so the fills of a one-second use can be
    // compared for equality without a tolerance.
    void Frame(int frames = 1) { engine.StepFrames(frames, 0.25f); }

    game::InteractionController& controller_ =
        platform::GameObject::Create("Interaction").AddComponent<game::InteractionController>();
};

TEST_F(InteractionProgressTest, TheBarShowsOverTheTargetFillsAndHidesAtTheEnd) {
    game::InteractionProgressUI& bar = Bar("Progress");
    auto& walkie = Timed(1.0f);
    Frame();
    EXPECT_FALSE(bar.Shown());
    EXPECT_FALSE(BodyShown(bar));
    controller_.StartInteraction(&walkie);
    EXPECT_TRUE(bar.Shown());
    EXPECT_TRUE(BodyShown(bar));
    EXPECT_EQ(bar.Anchor(), walkie.Position());
    // The use counts its first frame as it starts.
    std::vector<float> fills{Fill(bar)};
    // Each frame adds 0.25 s to a use of 1 s: 0.25 at the start, then 0.5, 0.75 and 1.0.
    for (int i = 0; i < 3; ++i) {
        Frame();
        fills.push_back(Fill(bar));
    }
    EXPECT_EQ(fills, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // The full bar stays up for one more frame and hides on the one after, so the end takes two
    // frames to check.
    Frame();
    EXPECT_TRUE(bar.Shown());
    Frame();
    EXPECT_FALSE(bar.Shown());
    EXPECT_FALSE(BodyShown(bar));
    EXPECT_EQ(walkie.InteractCount(), 1);
}

TEST_F(InteractionProgressTest, ValuesArrivingWhileHiddenStillSetTheBar) {
    game::InteractionProgressUI& bar = Bar("Progress");
    struct Case {
        // Progress() gives back the value as it was sent, while the picture is held between 0 and
        // 1: 1.7 reads as 1.7 but fills 1.0, and -0.2 reads as -0.2 but fills 0.
        float value, fill;
    } cases[] = {{0.4f, 0.4f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {-0.2f, 0.0f}};
    for (const Case& c : cases) {
        bar.SetProgress(c.value);
        EXPECT_FALSE(bar.Shown());
        EXPECT_FLOAT_EQ(bar.Progress(), c.value);
        EXPECT_FLOAT_EQ(Fill(bar), c.fill);
    }
}

TEST_F(InteractionProgressTest, ASecondBarDoesNotTakeTheFirstOnesPlace) {
    game::InteractionProgressUI& first = Bar("First");
    game::InteractionProgressUI& second = Bar("Second");
    EXPECT_EQ(game::InteractionProgressUI::Instance(), &first);
    // The place is left empty when its holder goes. The second bar is still alive but does not
    // move up, and only a bar made afterwards takes the place.
    platform::Destroy(first.GetGameObject());
    Frame();
    EXPECT_EQ(game::InteractionProgressUI::Instance(), nullptr);
    game::InteractionProgressUI& third = Bar("Third");
    EXPECT_EQ(game::InteractionProgressUI::Instance(), &third);
    (void)second;
}

TEST_F(InteractionProgressTest, ADestroyedBarLeavesTheControllersNotifications) {
    game::InteractionProgressUI& kept = Bar("Kept");
    game::InteractionProgressUI& gone = Bar("Gone");
    // The bar destroyed is the later one, which never held the instance place, so its leaving the
    // controller cannot depend on holding it.
    platform::Destroy(gone.GetGameObject());
    Frame();
    // Were the dead bar still listening, the next use would call into freed memory.
    auto& walkie = Timed(0.5f);
    Frame();
    controller_.StartInteraction(&walkie);
    // A use of 0.5 s counts 0.25 s as it starts, which is half, and this one frame brings it to
    // 1.0.
    Frame();
    EXPECT_NEAR(Fill(kept), 1.0f, 1e-4);
    Frame(2);
    EXPECT_FALSE(kept.Shown());
    EXPECT_EQ(walkie.InteractCount(), 1);
}

} // namespace
} // namespace locationstest
