#pragma once
// Keeps the current player's profile for the game and the service layer, asks
// the profile provider for the signed-in player's profile and announces each
// profile change. The profile and its listeners are shared by the whole
// program; a fresh profile carries the stored display name.
//
// A provider may answer on its own thread; the profile is stored and
// announced on the main thread all the same, so listeners never race the
// frame. Initialisation always ends Success (also signed out). Not necessary.

#include <atomic>
#include <functional>
#include <memory>

#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "services/core/Service.h"
#include "services/device/PlayerDataProvider.h"
#include "services/device/PlayerProfile.h"

namespace services {

class AuthenticationManagerService;

class PlayerDataService : public Service {
    HF_TYPE_BODY(PlayerDataService)
public:
    using PlayerHandler = std::function<void(const std::shared_ptr<PlayerProfile>&)>;

    PlayerDataService();
    ~PlayerDataService() override;

    // The profile, made from the stored display name when there is none.
    static std::shared_ptr<PlayerProfile> Current();
    static platform::Connection AddOnPlayerChanged(PlayerHandler handler);
    static void RemoveOnPlayerChanged(platform::Connection& connection) { connection.Disconnect(); }
    // Forgets the profile (a new run of the game in tests).
    static void ResetCurrent();

    // Made on first use.
    PlayerDataProvider& Provider();
    // Replaces the provider (tests); before Initialize.
    void SetProvider(std::shared_ptr<PlayerDataProvider> provider) { provider_ = std::move(provider); }

    // Takes the authentication manager; logs "AuthenticationService Missed!" without one.
    void Inject(ServicesManager& servicesManager) override;
    // Asks the provider when the player is authorized; true, Success.
    platform::Task<bool> Initialize() override;
    // Stores and announces the profile, then Success; from any thread.
    void SetPlayer(std::shared_ptr<PlayerProfile> profile);

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    void ApplyPlayer(std::shared_ptr<PlayerProfile> profile);
    // Runs the provider on a worker thread; outside the coroutine so its
    // handlers own plain copies of what they hold.
    platform::Task<void> AskProvider(std::shared_ptr<std::atomic<bool>> alive);
    AuthenticationManagerService* authentication_ = nullptr;
    std::shared_ptr<PlayerDataProvider> provider_;
};

HF_TYPE(PlayerDataService, "Services.Device.PlayerDataService", HF_BASES(Service), .module = "Services")

} // namespace services
