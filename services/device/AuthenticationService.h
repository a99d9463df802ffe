#pragma once
// The service through which the game and the other services sign the player
// in. Every operation forwards to one sign-in behaviour: the one set on the
// service, else the one AuthenticationServiceSettings names (made at Inject).
// Not necessary: a failed initialisation is not tried again.

#include <functional>
#include <memory>
#include <optional>

#include "platform/runtime/Event.h"
#include "services/core/Service.h"
#include "services/device/IAuthenticationBehaviour.h"

namespace services {

class AuthenticationService : public Service {
    HF_TYPE_BODY(AuthenticationService)
public:
    using StateHandler = std::function<void(const std::optional<Result>&)>;

    AuthenticationService();
    ~AuthenticationService() override;

    IAuthenticationBehaviour* Behaviour() const { return behaviour_.get(); }
    void SetBehaviour(std::unique_ptr<IAuthenticationBehaviour> behaviour) { behaviour_ = std::move(behaviour); }

    // Listeners live on the behaviour; the connection removes one.
    platform::Connection AddOnStateChanged(StateHandler handler);
    void RemoveOnStateChanged(platform::Connection& connection);

    bool IsAuthenticated() const;
    void Inject(ServicesManager& servicesManager) override;
    // The behaviour's answer; Success when true, Failed when false (no
    // Initialization first). A behaviour that throws leaves the state alone.
    platform::Task<bool> Initialize() override;
    platform::Task<ValueResult<PlayerIdentity>> GetPlayer();
    platform::Task<ValueResult<bool>> Connect(SignInInteractivity signInInteractivity);
    // Starts the sign-in and returns; the callback, when given, gets the result
    // without its value on the main thread. A throw skips the callback and is
    // logged.
    void Connect(SignInInteractivity signInInteractivity, std::function<void(const Result&)> callback);
    void Disconnect();

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    // The calls below throw InvalidOperationError without a behaviour.
    IAuthenticationBehaviour& RequireBehaviour() const;

    std::unique_ptr<IAuthenticationBehaviour> behaviour_;
};

HF_TYPE(AuthenticationService, "Services.Device.AuthenticationService", HF_BASES(Service), .module = "Services")

} // namespace services
