#pragma once
// Hands out leaderboards from a backend (not necessary).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Task.h"
#include "services/core/Result.h"
#include "services/core/Service.h"

namespace services {

struct LeaderboardEntry {
    std::int64_t Score = 0;
    std::int32_t Rank = 0;
    std::string PlayerId;
    std::string PlayerName;
};

struct LeaderboardPage {
    std::string Title;
    LeaderboardEntry Own;
    std::vector<LeaderboardEntry> Entries;
};

class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;
    virtual platform::Task<ValueResult<LeaderboardPage>> LoadEntries(std::int32_t rowCount) = 0;
    virtual platform::Task<Result> SubmitScore(std::int64_t score) = 0;
};

class ILeaderboards {
public:
    virtual ~ILeaderboards() = default;
    virtual ILeaderboard* Get(const std::string& leaderboardId) = 0;
};

class LeaderboardsProviderService : public Service, public ILeaderboards {
    HF_TYPE_BODY(LeaderboardsProviderService)
public:
    void SetBackend(ILeaderboards* backend) { backend_ = backend; }
    // Success at once; the backend is not asked.
    platform::Task<bool> Initialize() override;
    // Forwards to the backend; null without one.
    ILeaderboard* Get(const std::string& leaderboardId) override;

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    ILeaderboards* backend_ = nullptr;
};

HF_TYPE(LeaderboardsProviderService, "Services.Startup.LeaderboardsProviderService", HF_BASES(Service),
        .module = "Services")

} // namespace services
