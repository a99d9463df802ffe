#pragma once
// Runs work on the main thread. Any thread may Enqueue; the engine calls Pump
// once a frame (phase D) on the main thread, which the engine marks with
// SetMainThread at start-up. Until then the main thread is the one that first
// used the dispatcher.
//
// Pump runs only what was queued before it began, in queue order, so an action
// that enqueues more cannot keep the pump going (the new work waits for the
// next pump). Each action's exception is logged and the remaining actions
// still run. Timed actions (EnqueueAfter) run in the first pump that begins at
// or after their due time, after the queued actions.

#include <chrono>
#include <cstddef>
#include <functional>

namespace platform {

class MainThreadDispatcher {
public:
    using Clock = std::chrono::steady_clock;

    static void Enqueue(std::function<void()> action);
    static void EnqueueAfter(Clock::duration delay, std::function<void()> action);

    // What timed actions are due by: the steady clock, or a clock the caller
    // drives (a headless run's frame clock, so that a delay lasts as many
    // frames however fast they run); null restores the steady clock. Set it
    // while no timed action is pending; `now` is called under the
    // dispatcher's lock and must not use the dispatcher.
    static void SetClock(Clock::time_point (*now)());

    static bool IsMainThread();
    static void SetMainThread();

    // Main thread only. Returns how many actions ran.
    static std::size_t Pump();

    // Queued actions not yet run, timed ones included.
    static std::size_t PendingCount();
    // Drops every pending action without running it (tests, shutdown).
    static void Clear();
};

}  // namespace platform
