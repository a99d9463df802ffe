// Routines and Invoke on behaviours.

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Routine.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

// Records its own updates and the steps of a routine, into one sequence.
class Stepper : public Probe {
public:
    // Each pass writes a line and then suspends until the next frame. Count(2) therefore takes
    // three runs: "routine 1", "routine 2", and a last one that leaves the loop and writes
    // "routine done".
    Routine Count(int steps) {
        for (int i = 1; i <= steps; ++i) {
            Write("routine " + std::to_string(i));
            co_await NextFrame();
        }
        Write("routine done");
    }
    void Ping() { Write("Ping"); }
};

using Routines = TestWorld;

TEST_F(Routines, ResumeAfterTheUpdatesOfTheNextFrame) {
    GameObject& go = GameObject::Create("R");
    auto& stepper = AddProbe<Stepper>(go, record);
    // Lets the first-frame callbacks such as Awake and Start happen, so that clearing the record
    // leaves a sequence with nothing but the routine and the regular updates.
    Step();
    record.Clear();
    // StartRoutine runs the body up to its first co_await at once, which is why "routine 1"
    // precedes the first FixedUpdate. Later resumes fall between Update and LateUpdate.
    stepper.StartRoutine(stepper.Count(2));
    Step(2);
    EXPECT_EQ(record.calls, (Calls{"R.routine 1", "R.FixedUpdate", "R.Update", "R.routine 2", "R.LateUpdate",
                                   "R.FixedUpdate", "R.Update", "R.routine done", "R.LateUpdate"}));
}

TEST_F(Routines, StopOnDeactivationButNotOnDisable) {
    GameObject& go = GameObject::Create("R");
    auto& stepper = AddProbe<Stepper>(go, record);
    Step();
    // A hundred steps are far more than the test runs, so a stopped routine can't be mistaken for
    // one that finished.
    RoutineHandle handle = stepper.StartRoutine(stepper.Count(100));
    stepper.SetEnabled(false);
    Step();
    EXPECT_TRUE(handle.IsRunning()) << "disabling keeps the routine";
    EXPECT_EQ(record.With("routine").size(), 2u);
    go.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    go.SetActive(true);
    Step(2);
    // Still the two entries from the start and the one step while disabled: activating the object
    // again does not revive its routine.
    EXPECT_EQ(record.With("routine").size(), 2u);
}

TEST_F(Routines, StopWhenTheComponentIsDestroyed) {
    GameObject& go = GameObject::Create("R");
    auto& stepper = AddProbe<Stepper>(go, record);
    RoutineHandle handle = stepper.StartRoutine(stepper.Count(100));
    Destroy(stepper);
    Step();
    // The handle may still be asked after its component is gone, and then reports a stopped
    // routine.
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    ExpectError("Routine couldn't be started because the game object 'Off' is inactive");
    GameObject& go = GameObject::Create("Off");
    auto& stepper = AddProbe<Stepper>(go, record);
    go.SetActive(false);
    RoutineHandle handle = stepper.StartRoutine(stepper.Count(1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("Routine couldn't be started because the game object 'Off' is inactive", LogLevel::Error));
    // Not even the first step ran, although starting on an active object would write it at once.
    EXPECT_TRUE(record.With("routine").empty());
}

using Invokes = TestWorld;

// One default frame falls short of the 0.05 second delay and two reach it. The object is
// deactivated between them, so the call has to fire on an inactive object, where a routine would
// have stopped.
TEST_F(Invokes, FireOnScaledTimeAfterTheUpdatesAndSurviveDeactivation) {
    GameObject& go = GameObject::Create("I");
    auto& stepper = AddProbe<Stepper>(go, record);
    stepper.Invoke(&Stepper::Ping, 0.05f);
    Step();
    EXPECT_TRUE(record.With("Ping").empty());
    go.SetActive(false);
    Step();
    EXPECT_EQ(record.With("Ping").size(), 1u);
}

TEST_F(Invokes, RepeatUntilCancelled) {
    GameObject& go = GameObject::Create("I");
    auto& stepper = AddProbe<Stepper>(go, record);
    // With no initial delay and a period equal to the 0.1 second frames, the call fires once per
    // frame, giving 3 calls in 3 frames.
    stepper.InvokeRepeating(&Stepper::Ping, 0, 0.1f);
    engine.StepFrames(3, 0.1f);
    EXPECT_EQ(record.With("Ping").size(), 3u);
    EXPECT_TRUE(stepper.IsInvoking(&Stepper::Ping));
    stepper.CancelInvoke(&Stepper::Ping);
    engine.StepFrames(3, 0.1f);
    EXPECT_EQ(record.With("Ping").size(), 3u);
    EXPECT_FALSE(stepper.IsInvoking());
}

// The delay is measured in scaled time, which stands still at scale 0, so ten frames never reach
// even 0.01 seconds.
TEST_F(Invokes, NeverFireAtTimeScaleZero) {
    GameObject& go = GameObject::Create("I");
    auto& stepper = AddProbe<Stepper>(go, record);
    Time::SetTimeScale(0);
    stepper.Invoke(&Stepper::Ping, 0.01f);
    Step(10);
    EXPECT_TRUE(record.With("Ping").empty());
}

}  // namespace
}  // namespace platform::testing
