/*
 * Scores are kept per named board; reading and submitting answer later through tasks, while
 * Refresh reports nothing back.
 */
#pragma once
// What the leaderboard service reads and submits scores through.

#include <cstdint>
#include <string>

#include "platform/runtime/Task.h"
#include "services/core/Result.h"

namespace services {

class ServicesManager;

class ILeaderboardBehaviour {
public:
    virtual ~ILeaderboardBehaviour() = default;
    virtual void Inject(ServicesManager& servicesManager) = 0;
    virtual platform::Task<void> Initialize() = 0;
    virtual void Refresh() = 0;
    // Callers must expect an exception as well as a failed result, since an implementation may not
    // support reading.
    virtual platform::Task<ValueResult<std::int64_t>> Request(std::string leaderboardName) = 0;
    virtual platform::Task<Result> Submit(std::string leaderboardName, std::int64_t score, std::string tag) = 0;
};

} // namespace services
