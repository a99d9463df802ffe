#pragma once
// The contract between a platform service and the services manager.
//
// The manager creates each service from the settings collection, calls Inject
// once with itself, and later awaits Initialize; it ignores the answer of
// Initialize and reads State afterwards. A service's Initialize sets
// Initialization first and Success or Failed before its task completes.

#include <string>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/core/ServiceState.h"

namespace services {

class ServicesManager;
class ServiceSettings;

// One problem found by IsEnoughSettings: what is missing.
struct SettingsError {
    std::string Message;
};

class IService {
public:
    virtual ~IService() = default;

    // Whether the game cannot go on without this service; the manager tries a
    // necessary service that failed again.
    virtual bool IsNecessary() const = 0;
    // Raised with the new state on every SetState, on the thread that set it.
    // Adding and removing listeners is safe from any thread.
    virtual platform::Event<ServiceState>& OnChangeState() = 0;
    virtual ServiceState State() const = 0;
    virtual void Inject(ServicesManager& servicesManager) = 0;
    virtual platform::Task<bool> Initialize() = 0;
    // Whether the settings entry suffices for this service. The list, when given,
    // is emptied first and then receives one error per missing setting.
    virtual bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* errors) = 0;
    // The class name without its namespace ("TimeService"); status messages and
    // content key on it, so it stays stable.
    virtual std::string ShortName() const = 0;
    // The text form used in the manager's progress line.
    virtual std::string ToString() const = 0;
};

HF_TYPE(IService, "Services.Core.IService", HF_NO_BASES, .module = "Services")

} // namespace services
