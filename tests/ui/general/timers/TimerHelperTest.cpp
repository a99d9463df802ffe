#include "ui/general/timers/TimerHelper.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace game::general {
namespace {

class TimerHelperTest : public platform::testing::TestWorld {
protected:
    // One frame first, so that the frame delta inside StartTimer is 1/30 s.
    TimerHelperTest() { Step(); }

    // Appends c for every continuous call and E at the end.
    int Start(float time, std::string& calls) {
        return timer.StartTimer(time, [&calls] { calls += 'c'; }, [&calls] { calls += 'E'; });
    }

    TimerHelper& timer = platform::GameObject::Create("Timers").AddComponent<TimerHelper>();
};

TEST_F(TimerHelperTest, TimersRunFrameByFrameWithGrowingIds) {
    struct Case {
        float time;
        std::string insideStart;  // calls made by StartTimer itself
        int frames;
        std::string after;        // calls after that many frames
    };
    // Frames are 1/30 s. Step n (0 inside StartTimer) ends the timer when n/30 reached its
    // time and otherwise makes a continuous call.
    const Case cases[] = {
        {0.0f, "E", 3, "E"},         // ends inside StartTimer
        {-1.0f, "E", 3, "E"},
        {0.05f, "c", 2, "ccE"},      // 2/30 is the first step past 0.05
        {0.1f, "c", 4, "cccE"},      // 3/30 reaches 0.1 (or, by float rounding, 4/30)
    };
    int lastId = 0;
    for (const Case& c : cases) {
        std::string calls;
        const int id = Start(c.time, calls);
        EXPECT_EQ(id, lastId + 1) << "ids count up from 1 and are never reused";
        lastId = id;
        EXPECT_EQ(calls, c.insideStart) << c.time;
        Step(c.frames);
        if (c.time == 0.1f) {
            EXPECT_TRUE(calls == "cccE" || calls == "ccccE") << calls;
        } else {
            EXPECT_EQ(calls, c.after) << c.time;
        }
        EXPECT_FALSE(timer.IsRunning(id));
    }
}

TEST_F(TimerHelperTest, AStoppedTimerIsSilentAndAnUnknownIdIsIgnored) {
    std::string stopped, running;
    const int a = Start(1.0f, stopped);
    Start(0.05f, running);
    timer.StopTimer(a);
    timer.StopTimer(a);
    timer.StopTimer(999);
    Step(5);
    EXPECT_EQ(stopped, "c") << "only the call made inside StartTimer";
    EXPECT_EQ(running, "ccE");

    std::string all;
    Start(1.0f, all);
    timer.StopAllTimers();
    Step(3);
    EXPECT_EQ(all, "c");
}

TEST_F(TimerHelperTest, TimersStopWithTheirObjectAndTheSharedTimerIsMadeAgain) {
    std::string calls;
    Start(1.0f, calls);
    timer.Dispose();
    Step(3);
    EXPECT_EQ(calls, "c");

    TimerHelper& shared = TimerUtility::Timer();
    EXPECT_EQ(shared.GetGameObject().Name(), "_QuestTimer");
    EXPECT_EQ(&TimerUtility::Timer(), &shared);
    platform::DestroyImmediate(shared.GetGameObject());
    EXPECT_EQ(TimerUtility::Timer().GetGameObject().Name(), "_QuestTimer");
}

TEST(FakeTimerHelperTest, RunsTheContinuousCallbackOnceAndEndsOnlyZeroLengthTimers) {
    FakeTimerHelper fake;
    std::string calls;
    EXPECT_EQ(fake.StartTimer(1.0f, [&] { calls += 'c'; }, [&] { calls += 'E'; }), 0);
    EXPECT_EQ(calls, "c");
    fake.StartTimer(0.0f, [&] { calls += 'E'; });
    EXPECT_EQ(calls, "cE");
}

}  // namespace
}  // namespace game::general
