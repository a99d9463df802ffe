#pragma once
// The clock the device stand-ins add their latency on: the running engine's
// real time since start-up, or a clock a test moves by hand.

#include <functional>

#include "platform/runtime/Task.h"

namespace platform {

class StandInClock {
public:
    // Seconds since start-up.
    static double Now();
    // Null goes back to the engine's clock.
    static void Set(std::function<double()> clock);
};

// Completes once `milliseconds` have passed on the stand-in clock, looking
// again at each main-thread pump; zero or less completes at once.
Task<void> StandInLatency(int milliseconds);

}  // namespace platform
