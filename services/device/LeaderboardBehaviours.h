#pragma once
// The leaderboard behaviours:
// - DummyLeaderBoardBehaviour keeps scores in memory and answers a second
//   late, as a network would: a board never seen answers 0 and then 1;
// - LeaderboardServiceDummyBehaviour is the same, made with the service;
// - GameServicesLeaderboardBehaviour stands over the game services, which
//   have no leaderboards on this platform: reading is not implemented and a
//   submission fails "Missing plugin" whoever is signed in, since nothing is
//   sent. Its Refresh asks the authentication manager to sign in.

#include <map>
#include <memory>

#include "services/device/ILeaderboardBehaviour.h"

namespace services {

class AuthenticationManagerService;
class LeaderboardService;

class DummyLeaderBoardBehaviour : public ILeaderboardBehaviour {
public:
    static constexpr int kDelayMilliseconds = 1000;

    // Logs "DummyLeaderBoardBehaviour Created".
    DummyLeaderBoardBehaviour();
    ~DummyLeaderBoardBehaviour() override;

    void Inject(ServicesManager&) override {}
    platform::Task<void> Initialize() override;
    void Refresh() override {}
    platform::Task<ValueResult<std::int64_t>> Request(std::string leaderboardName) override;
    platform::Task<Result> Submit(std::string leaderboardName, std::int64_t score, std::string tag) override;

private:
    std::map<std::string, std::int64_t> scores_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a late answer after destruction stores nothing
};

class LeaderboardServiceDummyBehaviour : public DummyLeaderBoardBehaviour {
public:
    explicit LeaderboardServiceDummyBehaviour(LeaderboardService* service) : service_(service) {}
    LeaderboardService* Service() const { return service_; }

private:
    LeaderboardService* service_;
};

class GameServicesLeaderboardBehaviour : public ILeaderboardBehaviour {
public:
    static constexpr const char* kMissingPlugin = "Missing plugin";

    GameServicesLeaderboardBehaviour(LeaderboardService* service, AuthenticationManagerService* authentication)
        : service_(service), authentication_(authentication) {}
    LeaderboardService* Service() const { return service_; }

    void Inject(ServicesManager&) override {}
    platform::Task<void> Initialize() override;
    // Signs in through the authentication manager when not authorized.
    void Refresh() override;
    // Throws NotImplementedError.
    platform::Task<ValueResult<std::int64_t>> Request(std::string leaderboardName) override;
    platform::Task<Result> Submit(std::string leaderboardName, std::int64_t score, std::string tag) override;

private:
    LeaderboardService* service_;
    AuthenticationManagerService* authentication_;
};

} // namespace services
