#include "framework/models/RoutineRunner.h"

#include <gtest/gtest.h>

#include "tests/framework/FrameworkWorld.h"

namespace frameworktest {
namespace {

platform::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await platform::NextFrame();
    }
}

using RoutineRunnerTest = FrameworkWorld;

TEST_F(RoutineRunnerTest, RunsRoutinesOnTheCoresObjectUntilStopped) {
    StartCore();
    auto& runner = Models().GetOrCreate<framework::RoutineRunner>();
    int frames = 0;
    platform::RoutineHandle handle = runner.Start([&] { return CountFrames(frames); });
    EXPECT_EQ(frames, 1) << "runs at once up to its first wait";
    Step(2);
    EXPECT_EQ(frames, 3);
    runner.Stop(handle);
    Step(2);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(handle.IsRunning());
}

// Stopping through a factory stops the routine the factory gives when that one
// runs; a fresh routine from the factory has never run, so nothing stops.
TEST_F(RoutineRunnerTest, StopThroughAFactoryStopsTheRoutineItGives) {
    StartCore();
    auto& runner = Models().GetOrCreate<framework::RoutineRunner>();
    int counted = 0, other = 0;
    platform::Routine counting = CountFrames(counted);
    runner.Start([&] { return counting; });
    platform::RoutineHandle second = runner.Start([&] { return CountFrames(other); });

    runner.Stop([&] { return CountFrames(other); });  // a new routine: not the running one
    Step();
    EXPECT_EQ(other, 2);
    EXPECT_TRUE(second.IsRunning());

    runner.Stop([&] { return counting; });
    Step(2);
    EXPECT_EQ(counted, 2) << "stopped";
    EXPECT_EQ(other, 4);
    runner.Stop(second);
}

} // namespace
} // namespace frameworktest
