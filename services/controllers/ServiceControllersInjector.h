#pragma once
// Creates the controllers that wrap services, hands each the services it
// declares, and starts them through the framework.
//
// The settings list controller classes by qualified name; names that resolve
// to no registered class are dropped, the rest are ordered by full name and
// de-duplicated. For each built service, in order, every listed controller
// that implements IServiceController of exactly the service's class (a base
// class or interface does not count) and is not a scene component is created
// once, and then every controller created so far that takes that class
// receives the service: a controller of two services is created during the
// first one's turn and receives the second during the second's. Finally all of
// them are registered and started (inject, subscribe, initialise) while the
// services are still Null. A controller whose Inject throws is logged and the
// others still get their services and are started.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/controllers/IController.h"
#include "platform/runtime/TypeInfo.h"
#include "services/core/IService.h"

namespace services {

class IServiceControllersSettings {
public:
    virtual ~IServiceControllersSettings() = default;
    virtual std::vector<const platform::TypeInfo*> ControllerTypes() const = 0;
};

// The controller classes by qualified name, resolved through a registry.
class ServiceControllersSettings : public IServiceControllersSettings {
public:
    explicit ServiceControllersSettings(const platform::TypeRegistry& types, std::vector<std::string> names = {})
        : controllerTypeNames(std::move(names)), types_(types) {}

    std::vector<std::string> controllerTypeNames;
    std::vector<const platform::TypeInfo*> ControllerTypes() const override;

    // {"controllerTypeNames": ["Full.Name, Module", ...]}; a text that is not
    // such an object logs an error and gives an empty list.
    static ServiceControllersSettings Read(const platform::TypeRegistry& types, std::string_view jsonText);

private:
    const platform::TypeRegistry& types_;
};

class ServiceControllersInjector {
public:
    // Keeps settings (may be null) and controllersManager for its own lifetime.
    ServiceControllersInjector(const IServiceControllersSettings* serviceControllersSettings,
                               framework::ControllersManager& controllersManager)
        : settings_(serviceControllersSettings), controllersManager_(controllersManager) {}

    // The created controllers, which the caller keeps for the whole run (the
    // framework's registry does not own them). Without settings it logs "No
    // Service Controllers Settings setup" and creates nothing.
    std::vector<std::unique_ptr<framework::IController>> InjectServices(std::span<IService* const> services);

    // Hands one service to one controller when the controller takes its class;
    // false when it does not.
    static bool InjectInto(framework::IController& controller, IService& service);

private:
    using Created = std::vector<std::pair<const platform::TypeInfo*, std::unique_ptr<framework::IController>>>;
    void InjectService(const std::vector<const platform::TypeInfo*>& types, IService& service, Created& controllers);

    const IServiceControllersSettings* settings_;
    framework::ControllersManager& controllersManager_;
};

} // namespace services
