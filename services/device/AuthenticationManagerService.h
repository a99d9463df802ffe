#pragma once
// Keeps the player's choice between signing in to an account and playing as a
// guest, and drives the one provider behaviour that signs in. It holds the
// start-up until a choice exists: a stored guest choice passes at once, a
// stored sign-in asks the behaviour and passes when it authorizes. A run in
// which nobody can answer (no window) takes ChoiceWithoutWindow for that run
// only.
//
// The choice is stored (the record "Services.Device.AuthenticationData") on
// every change, so it lasts across starts; the behaviour's events are heard
// once however often the services manager retries; and without a behaviour
// for the configured provider the service logs one configuration error and
// plays as a guest (Success), since a necessary service that can never
// succeed would hold the start for good.

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Event.h"
#include "services/core/Service.h"
#include "services/device/AuthenticationBehaviourBase.h"
#include "services/device/PlayerAnswerWait.h"

namespace services {

struct AuthenticationSettings;

enum class AuthenticationState { None = 0, Incognito = 1, Authorized = 2 };

struct AuthenticationData {
    static constexpr std::string_view kKey = "Services.Device.AuthenticationData";
    AuthenticationState state = AuthenticationState::None;
};

class AuthenticationManagerService : public Service {
    HF_TYPE_BODY(AuthenticationManagerService)
public:
    static constexpr std::string_view kTag = "[AuthenticationManagerService]";

    AuthenticationManagerService();
    ~AuthenticationManagerService() override;

    // The behaviour's authorized flag (false without one).
    bool IsAuthorized() const { return behaviour_ && behaviour_->IsAuthorized(); }
    bool IsConnecting() const { return behaviour_ && behaviour_->IsConnecting(); }
    AuthenticationBehaviourBase* Behaviour() const { return behaviour_.get(); }
    const AuthenticationData& Data() const { return data_; }

    platform::Connection AddOnAuthorizationChanged(std::function<void(bool)> handler);
    platform::Connection AddOnConnectingChanged(std::function<void(bool)> handler);
    void RemoveOnAuthorizationChanged(platform::Connection& connection) { connection.Disconnect(); }
    void RemoveOnConnectingChanged(platform::Connection& connection) { connection.Disconnect(); }

    // True: play as a guest; false: sign in.
    void SetIncognito(bool isIncognito);
    void SignIn();
    void SignOut();

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;
    platform::Task<ServiceState> WaitForAuthorization();

    // Replaces the chosen behaviour (tests); call before Initialize.
    void SetBehaviour(std::unique_ptr<AuthenticationBehaviourBase> behaviour);

protected:
    bool IsNecessaryByDefault() const override { return true; }
    bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors) override;

private:
    void ReadData();
    void WriteData();
    void HandleAuthorization(bool authorized);
    // The stored choice, or this run's choice without a window.
    AuthenticationState Choice() const;

    std::unique_ptr<AuthenticationBehaviourBase> behaviour_;
    const AuthenticationSettings* settings_ = nullptr;
    AuthenticationData data_;
    bool guestThisRun_ = false;
    bool subscribed_ = false;
    bool missingLogged_ = false;
    PlayerAnswerWait wait_;
    platform::Connection authorizationConnection_;
    platform::Connection connectingConnection_;
    platform::Event<bool> onAuthorizationChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<bool> onConnectingChanged_{platform::EventErrorPolicy::LogAndContinue};
};

HF_TYPE(AuthenticationManagerService, "Services.Device.AuthenticationManagerService", HF_BASES(Service),
        .module = "Services")

} // namespace services
