/*
 * Supplies the behaviour a service gets when it overrides nothing, and the one path by which its
 * state changes and listeners hear of it.
 */
#include "services/core/Service.h"

namespace services {

void Service::Inject(ServicesManager&) {}

platform::Task<bool> Service::Initialize() { return platform::Task<bool>::FromResult(true); }

bool Service::IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* errors) {
    // Without a list the check still runs, into a list the caller never sees.
    std::vector<SettingsError> own;
    std::vector<SettingsError>& list = errors ? *errors : own;
    // Cleared first so that errors of an earlier call cannot mix with this answer.
    list.clear();
    return IsEnoughSettingsHandler(serviceSettings, list);
}

bool Service::IsEnoughSettingsHandler(const ServiceSettings&, std::vector<SettingsError>&) { return true; }

std::string Service::ShortName() const { return std::string(GetTypeInfo().shortName); }

std::string Service::ToString() const { return std::string(GetTypeInfo().fullName); }

void Service::SetState(ServiceState value) {
    // Stored before the event is raised, so a listener that asks State() already gets the new
    // value.
    state_ = value;
    onChangeState_.Invoke(value);
}

} // namespace services
