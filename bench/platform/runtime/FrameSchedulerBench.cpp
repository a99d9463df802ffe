// Cost of one routine phase with many routines waiting a frame each.
#include <benchmark/benchmark.h>

#include "platform/runtime/FrameScheduler.h"

namespace {

// Times the scheduler's routine phase at its two extremes, with all routines due and with none
// due, and the start of a routine that ends at once. Time comes from a hand-driven clock that the
// loops advance by one frame before each phase, so results don't depend on wall time.
struct BenchClock : platform::RoutineClock {
    double ScaledTime() const override { return static_cast<double>(frame) / 30.0; }
    double RealTime() const override { return static_cast<double>(frame) / 30.0; }
    std::int64_t FrameCount() const override { return frame; }
    std::int64_t frame = 0;
};

platform::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await platform::NextFrame();
    }
}

platform::Routine Sleeper() {
    // At 30 frames a second, 1e9 seconds is about 30 billion frames, so the wait doesn't fall due
    // during a run.
    for (;;) co_await platform::WaitSeconds(1e9f);
}

void BM_RoutinePhaseAllResume(benchmark::State& state) {
    BenchClock clock;
    platform::FrameScheduler scheduler(clock);
    int ticks = 0;
    // The routines share one counter by reference, so it must stay alive while they are resumed.
    for (int i = 0; i < state.range(0); ++i) scheduler.Start(Forever(ticks), nullptr);
    for (auto _ : state) {
        ++clock.frame;
        scheduler.RunRoutinePhase();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinePhaseAllResume)->Arg(100)->Arg(1000)->Arg(10000);

void BM_RoutinePhaseNoneDue(benchmark::State& state) {
    BenchClock clock;
    platform::FrameScheduler scheduler(clock);
    for (int i = 0; i < state.range(0); ++i) scheduler.Start(Sleeper(), nullptr);
    for (auto _ : state) {
        ++clock.frame;
        scheduler.RunRoutinePhase();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinePhaseNoneDue)->Arg(1000)->Arg(10000);

void BM_StartAndFinish(benchmark::State& state) {
    BenchClock clock;
    platform::FrameScheduler scheduler(clock);
    // The co_return is what makes this empty lambda a coroutine.
    auto once = []() -> platform::Routine { co_return; };
    for (auto _ : state) benchmark::DoNotOptimize(scheduler.Start(once(), nullptr));
}
BENCHMARK(BM_StartAndFinish);

}  // namespace
