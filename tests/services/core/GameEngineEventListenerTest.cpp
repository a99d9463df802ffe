#include <gtest/gtest.h>

#include <thread>

#include "services/ads/AdsClock.h"
#include "services/core/GameEngineEventListener.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace services {
namespace {

class GameEngineEventListenerTest : public platform::testing::TestWorld {};

// Callbacks posted from several threads at once run on the main thread, in the
// order each thread posted them, in the next frame's dispatch.
TEST_F(GameEngineEventListenerTest, CallbacksFromOtherThreadsRunOnTheMainThreadInOrderPerThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                GameEngineEventListener::Enqueue([&, t, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    seen[t].push_back(i);
                });
        });
    }
    for (auto& poster : posters) poster.join();
    for (const auto& list : seen) EXPECT_TRUE(list.empty());  // nothing before the frame
    Step();
    EXPECT_TRUE(allOnMain);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kEach));
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

TEST_F(GameEngineEventListenerTest, RunOnMainThreadRunsAtOnceOnlyThere) {
    int ran = 0;
    GameEngineEventListener::RunOnMainThread([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    std::thread([&] { GameEngineEventListener::RunOnMainThread([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 1);
    Step();
    EXPECT_EQ(ran, 2);
    // From the main thread too, Enqueue waits for the dispatch.
    GameEngineEventListener::Enqueue([&] { ++ran; });
    EXPECT_EQ(ran, 2);
    Step();
    EXPECT_EQ(ran, 3);
}

TEST_F(GameEngineEventListenerTest, TicksEveryFrameAndSurvivesAFaultyListener) {
    GameEngineEventListener& listener = GameEngineEventListener::Instance();
    EXPECT_EQ(&GameEngineEventListener::Instance(), &listener);
    EXPECT_EQ(listener.GetGameObject().Name(), "GameEngineEventListener");
    ExpectError("faulty");
    auto faulty = listener.OnUpdate().Connect([] { throw platform::InvalidOperationError("faulty"); });
    int ticks = 0;
    auto counter = listener.OnUpdate().Connect([&] { ++ticks; });
    Step(3);
    EXPECT_EQ(ticks, 3);

    bool paused = false;
    auto pause = listener.OnPause().Connect([&](bool p) { paused = p; });
    engine.SetPaused(true);
    EXPECT_TRUE(paused);

    // Work queued while the listener goes away is not lost with it.
    int ran = 0;
    GameEngineEventListener::Enqueue([&] { ++ran; });
    platform::Destroy(listener.GetGameObject());
    Step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(GameEngineEventListener::InstanceOrNull(), nullptr);
    const int ticksWithout = ticks;
    Step();
    EXPECT_EQ(ticks, ticksWithout);

    // A listener made again ticks the subscribers of the one that went.
    EXPECT_NE(&GameEngineEventListener::Instance(), nullptr);
    Step(2);
    EXPECT_EQ(ticks, ticksWithout + 2);
    engine.SetPaused(false);
    EXPECT_FALSE(paused);
}

// No frame comes once the listener goes with the game: a wait on the engine's
// ads clock ends canceled then, so its awaiter is not left suspended (and
// leaked) at exit. A wait that came due earlier stays a success.
TEST_F(GameEngineEventListenerTest, TheGamesEndCancelsTheEngineClocksPendingWaits) {
    GameEngineEventListener& listener = GameEngineEventListener::Instance();
    platform::Task<void> due = AdsClock::Engine().Delay(0.01);
    platform::Task<void> pending = AdsClock::Engine().Delay(3600);
    int ended = 0;
    auto awaiter = [](platform::Task<void> wait, int& count) -> platform::Task<void> {
        try {
            co_await wait;
        } catch (const platform::OperationCanceledError&) {
            ++count;
        }
    };
    platform::Task<void> awaiting = awaiter(pending, ended);
    Step(3);
    EXPECT_TRUE(due.IsCompletedSuccessfully());
    EXPECT_FALSE(pending.IsCompleted());

    platform::DestroyImmediate(listener.GetGameObject());
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_TRUE(awaiting.IsCompletedSuccessfully());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(due.IsCompletedSuccessfully());
}

} // namespace
} // namespace services
