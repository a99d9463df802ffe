#pragma once
// Reads and submits leaderboard scores through one leaderboard behaviour,
// which on this platform is always the in-memory dummy. Not necessary.

#include <memory>

#include "platform/runtime/TypeInfo.h"
#include "services/core/Service.h"
#include "services/device/ILeaderboardBehaviour.h"

namespace services {

class LeaderboardService : public Service {
    HF_TYPE_BODY(LeaderboardService)
public:
    LeaderboardService();
    ~LeaderboardService() override;

    ILeaderboardBehaviour* Behaviour() const { return behaviour_.get(); }
    void SetBehaviour(std::unique_ptr<ILeaderboardBehaviour> behaviour) { behaviour_ = std::move(behaviour); }
    // A new DummyLeaderBoardBehaviour.
    static std::unique_ptr<ILeaderboardBehaviour> CreateBehaviour(ServicesManager& servicesManager);

    void Inject(ServicesManager& servicesManager) override;
    // The behaviour's start, then Success; true.
    platform::Task<bool> Initialize() override;
    void Refresh();
    platform::Task<ValueResult<std::int64_t>> Request(std::string leaderboardName);
    platform::Task<Result> Submit(std::string leaderboardName, std::int64_t score, std::string tag);

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    std::unique_ptr<ILeaderboardBehaviour> behaviour_;
};

HF_TYPE(LeaderboardService, "Services.Device.LeaderboardService", HF_BASES(Service), .module = "Services")

} // namespace services
