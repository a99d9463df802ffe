#pragma once
// Small timed routines built on the platform's routine runner: a callback on
// the next frame or after a delay, and a progress callback driven from 0
// towards 1 over a duration. Each operation only builds the routine; nothing
// runs until the caller starts it on a FrameScheduler (or a behaviour).
//
// Delay and Lerp wait on scaled time (a paused game stops them); DelayRealtime
// and LerpRealtime on real time. A null callback throws NullReferenceError at
// the moment it would be called, inside the runner, and ends the routine; a
// callback's own exception propagates out of the step the same way. A routine
// stopped early never makes its pending call.
#include <functional>

#include "platform/runtime/Routine.h"

namespace framework {

struct RoutineUtils {
    using Action = std::function<void()>;
    using Progress = std::function<void(float)>;

    static constexpr const char* kNullAction = "Routine action is null";
    static constexpr const char* kNullProgress = "Routine progress callback is null";
    // The step of LerpRealtime, in unscaled seconds.
    static constexpr float kRealtimeStep = 0.1f;

    static platform::Routine NextFrame(Action action);
    static platform::Routine Delay(float seconds, Action action);
    static platform::Routine DelayRealtime(float seconds, Action action);
    // One call per frame, starting one frame after the start with 0 and growing
    // by the scaled frame times; ends after the first call whose elapsed time
    // reached `time` (its value is 1 or a little above; never clamped). A zero
    // duration makes one call with NaN.
    static platform::Routine Lerp(float time, Progress func);
    // Waits `delay` scaled seconds, then behaves as Lerp(cycleLength, func).
    static platform::Routine Lerp(float delay, float cycleLength, Progress func);
    // Calls every 0.1 s of real time with the elapsed steps over `time`, until
    // the elapsed time reaches `time`; no call at all for `time` <= 0.
    static platform::Routine LerpRealtime(float time, Progress func);
};

} // namespace framework
