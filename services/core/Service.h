#pragma once
// The base of almost every platform service: holds the state and its change
// event, and gives the defaults of the service contract.
//
// SetState is the only way to change State; it raises OnChangeState on every
// call, also when the value does not change, synchronously and in add order. A
// listener that throws is logged and the others still run, so a faulty view
// cannot break the initialisation of the service it watches.

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "services/core/IService.h"

namespace services {

class Service : public platform::Object, public IService {
    HF_TYPE_BODY(Service)
public:
    Service() = default;

    // The class's own answer, unless the settings entry said otherwise.
    bool IsNecessary() const final { return necessaryOverride_.value_or(IsNecessaryByDefault()); }
    platform::Event<ServiceState>& OnChangeState() final { return onChangeState_; }
    ServiceState State() const final { return state_; }

    // Does nothing by default.
    void Inject(ServicesManager& servicesManager) override;
    // Completes with true at once and leaves State as it is.
    platform::Task<bool> Initialize() override;
    // Empties (or makes) the error list, then asks IsEnoughSettingsHandler.
    bool IsEnoughSettings(const ServiceSettings& serviceSettings, std::vector<SettingsError>* errors) override;

    std::string ShortName() const override;
    std::string ToString() const override;

    // Set by the services manager from the settings entry's "IsNecessary".
    void SetNecessaryOverride(std::optional<bool> necessary) { necessaryOverride_ = necessary; }

protected:
    virtual bool IsNecessaryByDefault() const = 0;
    // The subclass's check; appends one error per missing setting. True by default.
    virtual bool IsEnoughSettingsHandler(const ServiceSettings& serviceSettings, std::vector<SettingsError>& errors);

    void SetState(ServiceState value);

private:
    friend class ServicesManager;  // resets ready-made services and marks faulted ones

    platform::Event<ServiceState> onChangeState_{platform::EventErrorPolicy::LogAndContinue};
    ServiceState state_ = ServiceState::Null;
    std::optional<bool> necessaryOverride_;
};

HF_TYPE(Service, "Services.Core.Service", HF_BASES(platform::Object, IService), .module = "Services")

} // namespace services
