// The scavenger's trigger at home as shipped: using him opens his window,
// walking away or closing it releases him, and a scene that places him
// without his window warns once and opens nothing.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "game/locations/objects/CraftObject.h"
#include "screens/inventory/scavenger/ScavengerTrigger.h"
#include "screens/inventory/scavenger/ScavengerWindow.h"
#include "ui/general/Trigger.h"
#include "ui/general/TriggerManager.h"
#include "ui/windows/UIWindow.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::inventory::ScavengerTrigger;
using game::inventory::ScavengerWindow;

// Follows the link between the scavenger's trigger and his window in the running home. Use goes
// through his CraftObject; the first test then releases him once by UnUse and once by the close
// button, and expects window and trigger to end up closed and inactive together each time. The
// second test removes the canvas first and builds another scavenger by hand, so that he starts
// with no window to find. Warnings are counted from the game's log by their exact text.
class ShippedScavengerTrigger : public gametest::ShippedHome {
protected:
    void Step(int frames = 1) { game_->Engine().StepFrames(frames); }
    static ScavengerTrigger& Trigger() {
        return *platform::GameObject::Find("Scavenger")->GetComponent<ScavengerTrigger>();
    }
    static ScavengerWindow& Window() {
        return *platform::GameObject::Find("ScavengerWindow")->GetComponent<ScavengerWindow>();
    }
    void Use() {
        platform::GameObject::Find("Scavenger")->GetComponent<game::CraftObject>()->Interact();
        Step(3);
    }
    // Counts only warnings with this exact message, so other entries in the log do not disturb the
    // result.
    std::size_t Warnings() const {
        std::size_t count = 0;
        for (const auto& entry : game_->log.Entries())
            count += entry.level == platform::LogLevel::Warning && entry.message == ScavengerTrigger::kNoWindowWarning;
        return count;
    }
};

TEST_F(ShippedScavengerTrigger, UsingHimOpensHisWindowAndLeavingOrClosingReleasesHim) {
    EXPECT_EQ(Warnings(), 0u) << "the shipped scavenger has his window";
    // The trigger has to hold the UIWindow of this very window object.
    ASSERT_EQ(Trigger().window(), Window().GetComponent<game::windows::UIWindow>());
    ASSERT_NE(Trigger().trigger(), nullptr);
    EXPECT_FALSE(Window().IsVisible());

    Use();
    EXPECT_TRUE(Window().IsVisible());
    EXPECT_TRUE(Trigger().trigger()->IsActive());
    Trigger().trigger()->UnUse();  // the player walks away
    // Gives the release two frames to reach the window before both sides are checked.
    Step(2);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_FALSE(Trigger().trigger()->IsActive());

    Use();
    ASSERT_TRUE(Window().IsVisible()) << "a released scavenger opens again";
    Window().closeButton.Get()->onClick.Invoke();
    Step(2);
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_FALSE(Trigger().trigger()->IsActive()) << "closing the window releases the trigger";
    // Closing by the button must leave him as ready for another use as walking away did.
    Use();
    EXPECT_TRUE(Window().IsVisible());
}

TEST_F(ShippedScavengerTrigger, WithoutHisWindowHeWarnsOnceAndOpensNothing) {
    platform::Destroy(*platform::GameObject::Find("ScavengerCanvas"));
    // The destroyed canvas has to be gone before the second scavenger starts, or he could still
    // find the window.
    Step(2);
    platform::GameObject& second = platform::GameObject::Create("SecondScavenger");
    // Added before the ScavengerTrigger, so it is already on the object when that one starts.
    auto& trigger = second.AddComponent<game::general::Trigger>();
    auto& scavenger = second.AddComponent<ScavengerTrigger>();
    Step(3);
    // The first scavenger found his window and gave no warning, so this one comes from the second.
    EXPECT_EQ(Warnings(), 1u);
    EXPECT_EQ(scavenger.window(), nullptr);
    EXPECT_EQ(trigger.Window(), nullptr);
    trigger.Use();
    Step(3);
    // Called directly as well: with no window both handlers answer false, even for a null
    // argument.
    EXPECT_FALSE(scavenger.OnTriggerUsed(nullptr));
    EXPECT_FALSE(scavenger.OnTriggerUnUsed(nullptr));
    trigger.UnUse();
    // Thirty more frames, after a use and a release, would show a warning repeated by either.
    Step(30);
    EXPECT_EQ(Warnings(), 1u) << "once, at start";
}

}  // namespace
