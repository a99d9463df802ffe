/*
 * Stores the values a test supplies, then raises the matching event, so listeners read the new
 * state.
 */
#include "game/progression/premium/PremiumAccountState.h"

namespace game {

void PremiumAccountStandIn::Set(bool bought, std::int64_t end, std::int64_t now) {
    bought_ = bought;
    end_ = end;
    now_ = now;
    Changed.Invoke();
}

void PremiumAccountStandIn::Extend(std::int64_t end) {
    end_ = end;
    Extended.Invoke();
}

}  // namespace game
