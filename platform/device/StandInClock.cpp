#include "platform/device/StandInClock.h"

#include <chrono>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/runtime/TaskUtilities.h"

namespace platform {

namespace {

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<double()>& Clock() {
    static std::function<double()> clock;
    return clock;
}

}  // namespace

double StandInClock::Now() {
    std::function<double()> clock;
    {
        std::lock_guard lock(ClockMutex());
        clock = Clock();
    }
    if (clock) return clock();
    if (auto* engine = Engine::CurrentOrNull()) return engine->GetTime().RealtimeSinceStartup();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void StandInClock::Set(std::function<double()> clock) {
    std::lock_guard lock(ClockMutex());
    Clock() = std::move(clock);
}

Task<void> StandInLatency(int milliseconds) {
    if (milliseconds <= 0) co_return;
    const double start = StandInClock::Now();
    while ((StandInClock::Now() - start) * 1000.0 + 1e-6 < milliseconds) co_await Yield();
}

}  // namespace platform
