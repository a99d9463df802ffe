#include "game/map/neighbor/NeighborClock.h"

#include "game/core/manager/GameManagerTimeController.h"

namespace game {

namespace {

std::function<std::int32_t()>& Override() {
    static std::function<std::int32_t()> clock;
    return clock;
}

}  // namespace

std::int32_t NeighborClock::Now() {
    if (const auto& clock = Override()) return clock();
    return GameManagerTimeController::CurrentDateSeconds();
}

void NeighborClock::Set(std::function<std::int32_t()> clock) { Override() = std::move(clock); }

}  // namespace game
