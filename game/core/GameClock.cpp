#include "game/core/GameClock.h"

#include "services/time/TimeService.h"

namespace game {

std::int64_t GameClock::NowStatic() { return services::TimeService::NowMs(); }

} // namespace game
