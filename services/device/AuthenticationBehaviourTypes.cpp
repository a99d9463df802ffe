/*
 * Builds a new set of sign-in behaviours on each call, from which the authentication manager's
 * Inject keeps at most one.
 */
#include "services/device/AuthenticationBehaviourTypes.h"

#include "services/device/DummyAuthenticationBehaviour.h"
#include "services/device/ProviderAuthenticationBehaviours.h"

namespace services {

std::vector<std::unique_ptr<AuthenticationBehaviourBase>> AuthenticationBehaviourTypes::MakeCandidates() {
    std::vector<std::unique_ptr<AuthenticationBehaviourBase>> candidates;
    // The order is a priority: when two behaviours support the same settings, the one pushed
    // earlier is chosen.
    candidates.push_back(std::make_unique<AppPlatformAuthenticationBehaviour>());
    candidates.push_back(std::make_unique<AppPlatformAuthenticationBehaviour2>());
    candidates.push_back(std::make_unique<AltStoreAuthenticationBehaviour>());
    candidates.push_back(std::make_unique<PlatformPackAuthenticationBehaviour>());
    candidates.push_back(std::make_unique<PlatformPackAuthenticationBehaviour2>());
    candidates.push_back(std::make_unique<DummyAuthenticationBehaviour>());
    return candidates;
}

} // namespace services
