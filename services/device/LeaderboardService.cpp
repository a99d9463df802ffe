/*
 * Forwards leaderboard calls to one owned behaviour. Inject creates that behaviour and then
 * injects it, and Initialize awaits its start before reporting Success. Without a behaviour
 * Initialize, Request and Submit throw, while Refresh does nothing.
 */
#include "services/device/LeaderboardService.h"

#include "platform/runtime/Errors.h"
#include "services/device/LeaderboardBehaviours.h"

namespace services {

LeaderboardService::LeaderboardService() = default;
LeaderboardService::~LeaderboardService() = default;

std::unique_ptr<ILeaderboardBehaviour> LeaderboardService::CreateBehaviour(ServicesManager&) {
    return std::make_unique<DummyLeaderBoardBehaviour>();
}

void LeaderboardService::Inject(ServicesManager& servicesManager) {
    behaviour_ = CreateBehaviour(servicesManager);
    behaviour_->Inject(servicesManager);
}

platform::Task<bool> LeaderboardService::Initialize() {
    if (!behaviour_) throw platform::InvalidOperationError("LeaderboardService has no behaviour before Inject");
    // The token is taken before the await because the service may be destroyed while suspended; it
    // is checked before SetState touches the service.
    auto alive = LivenessToken();
    co_await behaviour_->Initialize();
    if (!alive->load()) co_return false;
    SetState(ServiceState::Success);
    co_return true;
}

void LeaderboardService::Refresh() {
    if (behaviour_) behaviour_->Refresh();
}

// Not a coroutine, so a missing behaviour throws straight at the call rather than through the
// returned task.
platform::Task<ValueResult<std::int64_t>> LeaderboardService::Request(std::string leaderboardName) {
    if (!behaviour_) throw platform::InvalidOperationError("LeaderboardService has no behaviour before Inject");
    return behaviour_->Request(std::move(leaderboardName));
}

platform::Task<Result> LeaderboardService::Submit(std::string leaderboardName, std::int64_t score, std::string tag) {
    if (!behaviour_) throw platform::InvalidOperationError("LeaderboardService has no behaviour before Inject");
    return behaviour_->Submit(std::move(leaderboardName), score, std::move(tag));
}

} // namespace services
