/*
 * Builds coroutines that wait on the platform's clocks and then invoke the caller's callback
 * through the two Call helpers. Callbacks are taken by value, so each one lives in its coroutine's
 * frame across the waits.
 */
#include "framework/routines/RoutineUtils.h"

#include <utility>

#include "platform/engine/Time.h"
#include "platform/runtime/Errors.h"

namespace framework {
namespace {

void Call(const RoutineUtils::Action& action) {
    // Without this test an empty std::function would throw std::bad_function_call instead.
    if (!action) throw platform::NullReferenceError(RoutineUtils::kNullAction);
    action();
}

void Call(const RoutineUtils::Progress& func, float value) {
    if (!func) throw platform::NullReferenceError(RoutineUtils::kNullProgress);
    func(value);
}

} // namespace

platform::Routine RoutineUtils::NextFrame(Action action) {
    co_await platform::NextFrame();
    Call(action);
}

platform::Routine RoutineUtils::Delay(float seconds, Action action) {
    co_await platform::WaitSeconds(seconds);
    Call(action);
}

platform::Routine RoutineUtils::DelayRealtime(float seconds, Action action) {
    co_await platform::WaitRealtime(seconds);
    Call(action);
}

platform::Routine RoutineUtils::Lerp(float time, Progress func) {
    // The bound and the step use the same frame time, so the last call is made
    // with the elapsed time at or beyond the duration.
    float t = 0.0f;
    // With a duration of 1 and frames of 0.4 the calls get 0, 0.4, 0.8 and 1.2; t is then 1.6, not
    // below 1.4, and the loop ends.
    while (t < time + platform::Time::deltaTime()) {
        co_await platform::NextFrame();
        Call(func, t / time);
        t += platform::Time::deltaTime();
    }
}

platform::Routine RoutineUtils::Lerp(float delay, float cycleLength, Progress func) {
    co_await platform::WaitSeconds(delay);
    co_await Lerp(cycleLength, std::move(func));
}

platform::Routine RoutineUtils::LerpRealtime(float time, Progress func) {
    float t = 0.0f;
    // For a time of 0.25 the calls get about 0.4, 0.8 and 1.2: t grows before the call, so there
    // is no call with 0 and the last value can pass 1.
    while (t < time) {
        co_await platform::WaitRealtime(kRealtimeStep);
        t += kRealtimeStep;
        Call(func, t / time);
    }
}

} // namespace framework
