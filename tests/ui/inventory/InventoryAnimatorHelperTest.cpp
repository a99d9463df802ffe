// The inventory's animator helper on a headless object: what each text does
// to the animator's speed and enabled flag over time.

#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/inventory/InventoryAnimatorHelper.h"

namespace inventoryanimatortest {
namespace {

using game::inventory::InventoryAnimatorHelper;

class InventoryAnimatorHelperTest : public platform::testing::TestWorld {
protected:
    InventoryAnimatorHelper& Helper(bool active = true) {
        platform::GameObject& go = platform::GameObject::Create("Panel");
        animator = &go.AddComponent<platform::Animator>();
        animator->speed = 3;  // a speed the texts without numbers must keep
        InventoryAnimatorHelper& helper = go.AddComponent<InventoryAnimatorHelper>();
        go.SetActive(active);
        return helper;
    }
    // Seconds of frames.
    void Run(float seconds) { Step(static_cast<int>(seconds / platform::Engine::kDefaultDelta) + 1); }

    platform::Animator* animator = nullptr;
};

TEST_F(InventoryAnimatorHelperTest, TextsSetTheDelayAndSpeed) {
    struct Case {
        const char* text;
        float speedAtOnce;      // right after Play
        float speedLater;       // after 0.6 s
        bool enabled;
    } cases[] = {
        {"Open", 3, 3, true},          // plays at the current speed
        {"Open(0.5)", 0, 1, true},     // holds the first frame, then speed 1
        {"Open(0,2)", 2, 2, true},     // at once at speed 2
        {"Open(x)", 3, 3, true},       // letters never enter the numbers
        {",,", 1, 1, true},            // commas alone: at once at speed 1
        {"Open(1.2.3)", 3, 3, false},  // refused, the animator switched off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InventoryAnimatorHelper& helper = Helper();
        Step();
        helper.Play(c.text);
        EXPECT_FLOAT_EQ(animator->speed, c.speedAtOnce);
        Run(0.6f);
        EXPECT_FLOAT_EQ(animator->speed, c.speedLater);
        EXPECT_EQ(animator->Enabled(), c.enabled);
    }
    EXPECT_TRUE(log.Contains("Parameter passed is not a Count", platform::LogLevel::Warning));
}

TEST_F(InventoryAnimatorHelperTest, OnAnInactiveObjectNumbersOnlyEnableTheAnimator) {
    InventoryAnimatorHelper& helper = Helper(false);
    animator->SetEnabled(false);
    helper.Play("Open(0.5,2)");
    Run(0.6f);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_FLOAT_EQ(animator->speed, 3);
}

}  // namespace
}  // namespace inventoryanimatortest
