#pragma once
// The provider behaviours of the authentication manager, one per account
// service, each serving the provider AuthenticationSettings names. The stubs
// reach no real account service here: their Initialize answers false and
// Connect and Disconnect do nothing. The alternative store's sign-in ends at
// once unauthorized.

#include <string_view>

#include "services/device/AuthenticationBehaviourBase.h"
#include "services/device/AuthenticationSettings.h"

namespace services {

class ProviderAuthenticationBehaviour : public AuthenticationBehaviourBase {
public:
    explicit ProviderAuthenticationBehaviour(AuthenticationProvider provider) : provider_(provider) {}

    AuthenticationProvider Provider() const { return provider_; }
    platform::Task<bool> Initialize() override;
    void Connect() override {}
    void Disconnect() override {}
    // "Can't find AuthenticationSettings" without settings, "Disabled" for another provider.
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* errors) override;

private:
    AuthenticationProvider provider_;
};

// Its flag setters raise the matching event when the value changes.
class AppPlatformAuthenticationBehaviour : public ProviderAuthenticationBehaviour {
public:
    AppPlatformAuthenticationBehaviour() : ProviderAuthenticationBehaviour(AuthenticationProvider::AppPlatform) {}
    void SetIsAuthorized(bool value) override;
    void SetIsConnecting(bool value) override;
};

class AppPlatformAuthenticationBehaviour2 : public ProviderAuthenticationBehaviour {
public:
    AppPlatformAuthenticationBehaviour2() : ProviderAuthenticationBehaviour(AuthenticationProvider::AppPlatform) {}
};

class AltStoreAuthenticationBehaviour : public ProviderAuthenticationBehaviour {
public:
    AltStoreAuthenticationBehaviour() : ProviderAuthenticationBehaviour(AuthenticationProvider::AltStore) {}
    // Both end at once unauthorized: connecting false, authorized false, then
    // the connecting and the authorization events.
    void Connect() override { EndUnauthorized(); }
    void Disconnect() override { EndUnauthorized(); }

private:
    void EndUnauthorized();
};

class PlatformPackAuthenticationBehaviour : public ProviderAuthenticationBehaviour {
public:
    PlatformPackAuthenticationBehaviour() : ProviderAuthenticationBehaviour(AuthenticationProvider::PlatformPack) {}
};

class PlatformPackAuthenticationBehaviour2 : public ProviderAuthenticationBehaviour {
public:
    PlatformPackAuthenticationBehaviour2() : ProviderAuthenticationBehaviour(AuthenticationProvider::PlatformPack) {}
};

} // namespace services
