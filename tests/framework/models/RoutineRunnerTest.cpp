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

} // namespace
} // namespace frameworktest
