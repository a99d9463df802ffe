// The home's own-steps highlight controller: handed its steps directly it
// plays them a frame later, step after step, without the runner's queue or the
// count of open overlays, and refuses steps while it still shows others.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/tutorial/LocalMiniTutorialController.h"
#include "tests/screens/hud/tutorial/HomeTutorialFixture.h"

namespace hometutorialtest {

using game::TutorialStepData;
using game::TutorialStepId;

// Hands steps straight to the controller. The inherited record hears the reported steps while
// calls gathers the callbacks, so the two are checked apart.
class LocalMiniTutorialTest : public HomeTutorialFixture {
protected:
    void SetUp() override {
        HomeTutorialFixture::SetUp();
        if (HasFatalFailure()) return;
        HidePrompt();
        local = gametest::Only<game::hud::LocalMiniTutorialController>();
        ASSERT_NE(local, nullptr) << "the home's mini-tutorial canvas carries it";
    }
    // Target points at the live HUD control, so the control must outlast the step. Passing
    // Undefined as the start makes a step that reports nothing.
    TutorialStepData Step(const char* control, TutorialStepId start, TutorialStepId end) {
        TutorialStepData step;
        step.Target = &HudControl(control);
        step.Args.TextKey = "Tutorial_bubble/Tap";
        step.Args.StartStep = start;
        step.Args.EndStep = end;
        return step;
    }
    game::hud::LocalMiniTutorialController* local = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LocalMiniTutorialTest, ItPlaysItsStepsAFrameLaterAndRefusesOthersMeanwhile) {
    // Compared with later instead of 0, so the test does not depend on what home has already
    // opened.
    const std::int32_t openBefore = game::hud::GlobalMiniTutorialController::OpenHighlights();
    record.heard.clear();
    // The second step has an end but no start. Its end goes unreported too, so the whole run
    // records just 52 and 53.
    local->ShowSteps({Step("ToMapButton", TutorialStepId::TipStatusBarsStart, TutorialStepId::TipStatusBarsEnd),
                      Step("ShopLotButton", TutorialStepId::Undefined, TutorialStepId::TipQuestIconEnd)},
                     [this] { calls.push_back("first done"); });
    EXPECT_TRUE(local->IsIdle()) << "it waits a frame";
    Frames(1);
    ASSERT_FALSE(local->IsIdle());
    EXPECT_EQ(local->StepIndex(), 0);
    // The start is reported as the step appears, before any tap.
    EXPECT_EQ(record.heard, (std::vector<std::string>{"step 52"}));
    EXPECT_EQ(runner->Queued(true) + runner->Queued(false), 0u) << "nothing went through the runner";
    EXPECT_EQ(game::hud::GlobalMiniTutorialController::OpenHighlights(), openBefore);

    // Handed over while step 0 is showing: neither the step nor its callback is kept for later, so
    // "second done" must not turn up even after the first list ends.
    local->ShowSteps({Step("ToMapButton", TutorialStepId::Undefined, TutorialStepId::Undefined)},
                     [this] { calls.push_back("second done"); });
    Frames(1);
    EXPECT_EQ(local->StepIndex(), 0) << "the steps handed over meanwhile are refused";

    // The first tap ends step 0, and a frame later the index is 1. The second tap ends the last
    // step, which leaves the controller idle and runs the callback.
    Tap(*local);
    Frames(1);
    EXPECT_EQ(local->StepIndex(), 1);
    Tap(*local);
    Frames(1);
    EXPECT_TRUE(local->IsIdle());
    EXPECT_EQ(record.heard, (std::vector<std::string>{"step 52", "step 53"})) << "no start step, no end step";
    EXPECT_EQ(calls, (std::vector<std::string>{"first done"}));
    // Extra frames give a repeated or refused callback time to appear; the size must stay 1.
    Frames(5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(LocalMiniTutorialTest, NoStepsOrATargetGoneBeforeTheFrameShowNothing) {
    local->ShowSteps({}, [this] { calls.push_back("empty done"); });
    Frames(1);
    EXPECT_TRUE(local->IsIdle());
    EXPECT_EQ(calls, (std::vector<std::string>{"empty done"})) << "an empty list of steps is at its end at once";

    calls.clear();
    // A throwaway object serves as target, so it can be destroyed without touching the home's own
    // controls.
    platform::GameObject& doomed = platform::GameObject::Create("Doomed");
    TutorialStepData step;
    step.Target = &doomed.AddComponent<platform::RectTransform>();
    local->ShowSteps({step}, [this] { calls.push_back("gone done"); });
    // Destroyed between the handover and the frame that would show it. The step is passed over and
    // the callback still runs, so a waiting caller is not left hanging.
    platform::DestroyImmediate(doomed);
    Frames(1);
    EXPECT_TRUE(local->IsIdle());
    EXPECT_EQ(calls, (std::vector<std::string>{"gone done"}));
}

}  // namespace hometutorialtest
