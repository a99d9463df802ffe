/*
 * Holds the settings check shared by the provider behaviours and the event raising of two of them.
 * A behaviour accepts only settings that name its own provider.
 */
#include "services/device/ProviderAuthenticationBehaviours.h"

#include "services/core/ServiceSettings.h"

namespace services {

platform::Task<bool> ProviderAuthenticationBehaviour::Initialize() { co_return false; }

bool ProviderAuthenticationBehaviour::IsEnoughSettings(const ServiceSettings& serviceSettings,
                                                       std::vector<SettingsError>* errors) {
    std::vector<SettingsError> scratch;
    // A null errors pointer is allowed: the reason then goes to the scratch list. A caller's list
    // is emptied first, so after true it holds nothing.
    std::vector<SettingsError>& list = errors ? *errors : scratch;
    list.clear();
    const auto* settings = serviceSettings.GetBehaviour<AuthenticationSettings>();
    if (settings && settings->Provider == provider_) return true;
    list.push_back({settings ? "Disabled" : "Can't find AuthenticationSettings"});
    return false;
}

void AppPlatformAuthenticationBehaviour::SetIsAuthorized(bool value) {
    if (value == IsAuthorized()) return;
    ProviderAuthenticationBehaviour::SetIsAuthorized(value);
    onAuthorizationChanged_.Invoke(value);
}

void AppPlatformAuthenticationBehaviour::SetIsConnecting(bool value) {
    if (value == IsConnecting()) return;
    ProviderAuthenticationBehaviour::SetIsConnecting(value);
    onConnectingChanged_.Invoke(value);
}

// These events are raised even when both flags were already false, so a repeated attempt is still
// reported.
void AltStoreAuthenticationBehaviour::EndUnauthorized() {
    SetIsConnecting(false);
    SetIsAuthorized(false);
    onConnectingChanged_.Invoke(false);
    onAuthorizationChanged_.Invoke(false);
}

} // namespace services
