/*
 * Answers from the clock given to Set while there is one, otherwise from the game's time
 * controller.
 */
#include "game/map/neighbor/NeighborClock.h"

#include "game/core/manager/GameManagerTimeController.h"

namespace game {

namespace {

// A local static is created on first use, so Set also works during static initialization.
std::function<std::int32_t()>& Override() {
    static std::function<std::int32_t()> clock;
    return clock;
}

bool& OverrideTrusted() {
    static bool trusted = true;
    return trusted;
}

}  // namespace

std::int32_t NeighborClock::Now() {
    if (const auto& clock = Override()) return clock();
    return GameManagerTimeController::CurrentDateSeconds();
}

bool NeighborClock::Trusted() {
    // The stored flag counts only while a clock is set.
    if (Override()) return OverrideTrusted();
    return GameManagerTimeController::HasTrustedTime();
}

void NeighborClock::Set(std::function<std::int32_t()> clock, bool trusted) {
    Override() = std::move(clock);
    OverrideTrusted() = trusted;
}

}  // namespace game
