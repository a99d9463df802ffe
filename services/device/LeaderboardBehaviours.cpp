/*
 * Implements an in-memory leaderboard with delayed answers and one over the game services that can
 * only prompt a sign-in. The delayed coroutines share a liveness flag with their object, so they
 * can finish after it is destroyed.
 */
#include "services/device/LeaderboardBehaviours.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "services/device/AuthenticationManagerService.h"

namespace services {

DummyLeaderBoardBehaviour::DummyLeaderBoardBehaviour() {
    // Every start of the game makes one, so it is news, not a warning.
    platform::Log::Info("DummyLeaderBoardBehaviour Created");
}

DummyLeaderBoardBehaviour::~DummyLeaderBoardBehaviour() { *alive_ = false; }

platform::Task<void> DummyLeaderBoardBehaviour::Initialize() { return platform::CompletedTask(); }

platform::Task<ValueResult<std::int64_t>> DummyLeaderBoardBehaviour::Request(std::string leaderboardName) {
    // A known board answers at once; only the first request for it waits.
    if (auto it = scores_.find(leaderboardName); it != scores_.end())
        co_return ValueResult<std::int64_t>::Succeed(it->second);
    auto alive = alive_;
    co_await platform::Delay(kDelayMilliseconds);
    // The first request stores 1 but answers 0, so the next one for the same board answers 1.
    if (*alive) scores_[leaderboardName] = 1;
    co_return ValueResult<std::int64_t>::Succeed(0);
}

platform::Task<Result> DummyLeaderBoardBehaviour::Submit(std::string leaderboardName, std::int64_t score,
                                                         std::string) {
    // The coroutine holds its own copy of the pointer, because alive_ itself may be gone after the
    // wait.
    auto alive = alive_;
    co_await platform::Delay(kDelayMilliseconds);
    // The latest score replaces the old one even when lower: 50 and then 30 leaves 30.
    if (*alive) scores_[leaderboardName] = score;
    co_return Result(true, "");
}

platform::Task<void> GameServicesLeaderboardBehaviour::Initialize() { return platform::CompletedTask(); }

void GameServicesLeaderboardBehaviour::Refresh() {
    // Does nothing without a manager or when already authorized.
    if (authentication_ && !authentication_->IsAuthorized()) authentication_->SignIn();
}

platform::Task<ValueResult<std::int64_t>> GameServicesLeaderboardBehaviour::Request(std::string) {
    throw platform::NotImplementedError("Leaderboard scores cannot be read through the game services here");
    // Never reached, but it makes this function a coroutine, so the exception goes into the task
    // instead of straight out of the call.
    co_return ValueResult<std::int64_t>::Fail("");
}

platform::Task<Result> GameServicesLeaderboardBehaviour::Submit(std::string, std::int64_t, std::string) {
    // Nothing can be sent, so no caller is told a score went out.
    return platform::Task<Result>::FromResult(Result(false, kMissingPlugin));
}

} // namespace services
