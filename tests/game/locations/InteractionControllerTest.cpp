// The timed use: progress per frame by the game-time delta, completion after
// the time is over, a paused game, cancel, a destroyed target, a new start
// while one runs, and a time of 0.
#include <gtest/gtest.h>

#include <limits>

#include "game/locations/interactables/InteractionController.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "platform/engine/Time.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

// Keeps what the controller's two static events deliver, in order, so a test can compare a whole
// run with an expected list. It is a platform::Object so that the events can hold it as a handler
// target and drop it again by its address. OnTarget gets a null pointer when the controller lets
// its target go, and that entry is kept as well.
class ProgressLog : public platform::Object {
    HF_TYPE_BODY(ProgressLog)
public:
    std::vector<float> progress;
    std::vector<game::InteractableObject*> targets;
    void OnProgress(float value) { progress.push_back(value); }
    void OnTarget(game::InteractableObject* target) { targets.push_back(target); }
};
HF_TYPE(ProgressLog, "Tests.Locations.ProgressLog", HF_BASES(platform::Object))

class InteractionControllerTest : public LocationWorld {
protected:
    InteractionControllerTest() {
        game::InteractionController::ProgressChanged().Add({&events, &ProgressLog::OnProgress});
        game::InteractionController::TargetChanged().Add({&events, &ProgressLog::OnTarget});
    }
    // The events are static and outlive the fixture, so the handlers must go before the log member
    // is destroyed; otherwise a later test would raise them on a dead object.
    ~InteractionControllerTest() override {
        game::InteractionController::ProgressChanged().RemoveTarget(&events);
        game::InteractionController::TargetChanged().RemoveTarget(&events);
    }

    // The name is also written to the object's own field, because the use event that fills
    // log.used carries that stored name and not the GameObject's.
    game::WalkieObject& Timed(const std::string& name, float time) {
        return Spawn<game::WalkieObject>(name, {}, [&](game::WalkieObject& w) {
            w.interactionTime = time;
            w.name = name;
        });
    }
    // The default delta suits a time of 1.0: the sums 0.4 and 0.8 fall short, and 1.2 is the first
    // one past it.
    void Frame(float delta = 0.4f) { engine.StepFrames(1, delta); }

    game::InteractionController& controller_ =
        platform::GameObject::Create("Interaction").AddComponent<game::InteractionController>();
    ProgressLog events;
};

TEST_F(InteractionControllerTest, ProgressRunsByTheFrameDeltaAndCompletesAfterTheTime) {
    auto& walkie = Timed("Walkie", 1.0f);
    // This frame comes before the start because StartInteraction reports at once, using the
    // current frame's delta. That makes the first value 0.4; the next two frames report 0.8 and
    // 1.2, and the third completes the use without another report.
    Frame();
    controller_.StartInteraction(&walkie);
    Frame();
    Frame();
    EXPECT_EQ(walkie.InteractCount(), 0);
    Frame();
    EXPECT_EQ(walkie.InteractCount(), 1);
    ASSERT_EQ(events.progress.size(), 3u);
    EXPECT_NEAR(events.progress[0], 0.4f, 1e-4);
    EXPECT_NEAR(events.progress[1], 0.8f, 1e-4);
    EXPECT_NEAR(events.progress[2], 1.2f, 1e-4);
    EXPECT_EQ(controller_.Target(), nullptr);
    // The start announces the target and the completion announces null, so listeners learn of both
    // ends of a use.
    EXPECT_EQ(events.targets, (std::vector<game::InteractableObject*>{&walkie, nullptr}));
    EXPECT_EQ(log.used, (std::vector<std::string>{"Walkie"}));
}

TEST_F(InteractionControllerTest, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(game::WalkieObject&)> during;  // after the start
        int frames;
        int completions;
    };
    // Six frames are twice what a use of 1.0 needs, so a run that should have stopped has time to
    // show itself, and the restarted one has time to complete a second time by mistake.
    const std::vector<Case> cases = {
        {"time scale 0 freezes the progress", [](game::WalkieObject&) { platform::Time::SetTimeScale(0); }, 6, 0},
        {"cancel", [&](game::WalkieObject&) { controller_.Cancel(); }, 6, 0},
        {"a destroyed target", [](game::WalkieObject& w) { platform::Destroy(w.GetGameObject()); }, 6, 0},
        {"the same target again", [&](game::WalkieObject& w) { controller_.StartInteraction(&w); }, 6, 1},
    };
    for (const Case& c : cases) {
        log.used.clear();
        events.progress.clear();
        auto& walkie = Timed("Walkie", 1.0f);
        Frame();
        controller_.StartInteraction(&walkie);
        c.during(walkie);
        for (int i = 0; i < c.frames; ++i) Frame();
        EXPECT_EQ(static_cast<int>(log.used.size()), c.completions) << c.name;
        // The frozen run is still pending here and would go on once the scale is back, so it is
        // cancelled before the next frame runs.
        platform::Time::SetTimeScale(1);
        controller_.Cancel();
        Frame();
    }
}

TEST_F(InteractionControllerTest, APausedGameStillReportsTheUnchangedValue) {
    auto& walkie = Timed("Walkie", 1.0f);
    Frame();
    controller_.StartInteraction(&walkie);
    platform::Time::SetTimeScale(0);
    Frame();
    Frame();
    platform::Time::SetTimeScale(1);
    // Three values for two frames: the first was reported by the start itself, before the scale
    // became 0.
    ASSERT_EQ(events.progress.size(), 3u);
    EXPECT_NEAR(events.progress[1], events.progress[0], 1e-6);
    EXPECT_NEAR(events.progress[2], events.progress[0], 1e-6);
}

// The fault: a new start left the old routine running; it completed the old
// target and cleared the new one, which was silently dropped.
TEST_F(InteractionControllerTest, ANewStartStopsTheRunningOne) {
    auto& a = Timed("A", 1.0f);
    auto& b = Timed("B", 1.0f);
    Frame();
    controller_.StartInteraction(&a);
    Frame();
    controller_.StartInteraction(&b);
    // Enough frames for A's remaining time as well as the three B needs, so a leftover run of A
    // would appear in the log.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(log.used, (std::vector<std::string>{"B"}));
    EXPECT_EQ(a.InteractCount(), 0);
}

// A use without a time reports an unbounded progress once (the widgets clamp
// it to a full bar) and completes on the next frame.
TEST_F(InteractionControllerTest, ATimeOfZeroOrLessReportsInfinityThenCompletes) {
    for (float time : {0.0f, -1.0f}) {
        events.progress.clear();
        log.used.clear();
        auto& walkie = Timed("Walkie", time);
        Frame();
        controller_.StartInteraction(&walkie);
        // No frame has run since the start, so this value can only have been reported from within
        // StartInteraction.
        EXPECT_EQ(events.progress, (std::vector<float>{std::numeric_limits<float>::infinity()})) << time;
        Frame();
        EXPECT_EQ(log.used.size(), 1u) << time;
        EXPECT_EQ(events.progress.size(), 1u) << time;
        Frame();
        StepSeconds(1.2f);
    }
}

} // namespace
} // namespace locationstest
