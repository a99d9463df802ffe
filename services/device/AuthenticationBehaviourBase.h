#pragma once
// One provider's sign-in under the authentication manager: two flags
// (authorized, a sign-in under way) with their change events, and the
// settings check that says whether it serves the configured provider.

#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "services/core/IService.h"

namespace services {

class ServiceSettings;

class AuthenticationBehaviourBase {
public:
    virtual ~AuthenticationBehaviourBase() = default;

    platform::Event<bool>& OnAuthorizationChanged() { return onAuthorizationChanged_; }
    platform::Event<bool>& OnConnectingChanged() { return onConnectingChanged_; }

    bool IsAuthorized() const { return isAuthorized_; }
    virtual void SetIsAuthorized(bool value) { isAuthorized_ = value; }
    bool IsConnecting() const { return isConnecting_; }
    virtual void SetIsConnecting(bool value) { isConnecting_ = value; }

    virtual platform::Task<bool> Initialize() = 0;
    // Starts a sign-in and returns at once.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    bool Supports(const ServiceSettings& serviceSettings) { return IsEnoughSettings(serviceSettings, nullptr); }
    // Empties (or makes) the list and adds one error per problem.
    virtual bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* errors) = 0;

protected:
    platform::Event<bool> onAuthorizationChanged_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<bool> onConnectingChanged_{platform::EventErrorPolicy::LogAndContinue};

private:
    bool isAuthorized_ = false;
    bool isConnecting_ = false;
};

} // namespace services
