#include "services/startup/LeaderboardsProviderService.h"

namespace services {

platform::Task<bool> LeaderboardsProviderService::Initialize() {
    SetState(ServiceState::Success);
    return platform::Task<bool>::FromResult(true);
}

ILeaderboard* LeaderboardsProviderService::Get(const std::string& leaderboardId) {
    return backend_ ? backend_->Get(leaderboardId) : nullptr;
}

} // namespace services
