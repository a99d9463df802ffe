/*
 * Gates key-value cloud calls behind the service state. Inject looks up the authentication
 * service, Initialize derives the state from it, and the data calls reach the behaviour only in
 * Success, so the order is Inject, Initialize, then data.
 */
#include "services/cloud/CloudServicesManager.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationManagerService.h"

namespace services {

CloudServicesManager::CloudServicesManager() = default;
CloudServicesManager::~CloudServicesManager() = default;

void CloudServicesManager::Inject(ServicesManager& servicesManager) {
    authentication_ = servicesManager.Get<AuthenticationManagerService>();
    // There is no store to build a behaviour for; said once, and the start goes on.
    if (!behaviour_) platform::Log::Error(kNoCloud, this);
}

platform::Task<bool> CloudServicesManager::Initialize() {
    // Sampled once: a later sign-in or sign-out is not noticed here until Initialize runs again.
    const bool authorized = authentication_ && authentication_->IsAuthorized();
    SetState(authorized && behaviour_ ? ServiceState::Success : ServiceState::Failed);
    return platform::Task<bool>::FromResult(State() == ServiceState::Success);
}

// While the service is not ready the action is dropped uncalled, so a caller cannot wait for it.
void CloudServicesManager::LoadData(const std::string& key, std::function<void(const CloudEntry&)> action) {
    // The behaviour is tested besides the state because SetBehaviour can clear it after Success
    // was set.
    if (State() == ServiceState::Success && behaviour_) behaviour_->LoadData(key, std::move(action));
}

void CloudServicesManager::SaveData(const std::string& key, const std::string& data) {
    if (State() == ServiceState::Success && behaviour_) behaviour_->SaveData(key, data);
}

void CloudServicesManager::SaveData(const std::string& key, const std::vector<std::uint8_t>& data) {
    if (State() == ServiceState::Success && behaviour_) behaviour_->SaveData(key, data);
}

} // namespace services
