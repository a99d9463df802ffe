/*
 * Turns a list of class names into started controllers, matching them to services by type info
 * alone. The settings half parses JSON and resolves the names to a sorted list without repeats.
 * The injector half takes the services in order, looks up the binding for each one's class, and
 * uses it both to select the controllers to create and to hand the service over. One Created list
 * is carried from service to service, and its controllers are started together only after the last
 * service has had its turn.
 */
#include "services/controllers/ServiceControllersInjector.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/runtime/Log.h"
#include "services/controllers/ServiceInjectionBindings.h"

namespace services {

std::vector<const platform::TypeInfo*> ServiceControllersSettings::ControllerTypes() const {
    std::vector<const platform::TypeInfo*> types;
    for (const auto& name : controllerTypeNames)
        if (const platform::TypeInfo* type = types_.FindQualified(name)) types.push_back(type);
    // std::unique drops only neighbouring repeats, so the sort has to come first: names resolving
    // to B, A, B are ordered as A, B, B and then cut to A, B.
    std::sort(types.begin(), types.end(),
              [](const platform::TypeInfo* a, const platform::TypeInfo* b) { return a->fullName < b->fullName; });
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return types;
}

ServiceControllersSettings ServiceControllersSettings::Read(const platform::TypeRegistry& types,
                                                            std::string_view jsonText) {
    ServiceControllersSettings settings(types);
    // With exceptions switched off, malformed text comes back as a discarded value, which the
    // check below turns into the logged error.
    nlohmann::json root = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    // Each test guards the next one: operator[] with a key throws on an array and would insert a
    // missing key into this non-const object.
    const bool valid = !root.is_discarded() && root.is_object() && root.contains("controllerTypeNames") &&
                       root["controllerTypeNames"].is_array();
    if (valid)
        for (const auto& name : root["controllerTypeNames"])
            if (name.is_string()) settings.controllerTypeNames.push_back(name.get<std::string>());
    if (!valid)
        platform::Log::Error("[ServiceControllersSettings] not a JSON object with a \"controllerTypeNames\" array");
    return settings;
}

namespace {
// Cross-casts from the service interface to the object base to reach the runtime class. A service
// that is no platform::Object gives null, which both callers treat as having no binding.
const platform::TypeInfo* ServiceClassOf(IService& service) {
    auto* object = dynamic_cast<platform::Object*>(&service);
    return object ? &object->GetTypeInfo() : nullptr;
}
} // namespace

// Unlike InjectService, this lets an exception from the controller's Inject reach the caller.
bool ServiceControllersInjector::InjectInto(framework::IController& controller, IService& service) {
    const platform::TypeInfo* serviceType = ServiceClassOf(service);
    const detail::InjectionBinding* binding = serviceType ? detail::FindServiceControllerBinding(*serviceType) : nullptr;
    if (!binding || !controller.AsObject().GetTypeInfo().IsAssignableTo(*binding->interfaceType)) return false;
    binding->inject(controller.AsObject(), &service);
    return true;
}

std::vector<std::unique_ptr<framework::IController>> ServiceControllersInjector::InjectServices(
    std::span<IService* const> services) {
    std::vector<std::unique_ptr<framework::IController>> owned;
    if (!settings_) {
        platform::Log::Error("No Service Controllers Settings setup");
        return owned;
    }
    std::vector<const platform::TypeInfo*> types = settings_->ControllerTypes();
    Created controllers;
    for (IService* service : services)
        if (service) InjectService(types, *service, controllers);
    std::vector<framework::IController*> started;
    for (auto& [type, controller] : controllers) {
        // The raw pointer must be read before the move empties the unique_ptr; the controller
        // itself stays at the same address, now held by owned.
        started.push_back(controller.get());
        owned.push_back(std::move(controller));
    }
    controllersManager_.AddAndStart(started);
    return owned;
}

void ServiceControllersInjector::InjectService(const std::vector<const platform::TypeInfo*>& types, IService& service,
                                               Created& controllers) {
    const platform::TypeInfo* serviceType = ServiceClassOf(service);
    const detail::InjectionBinding* binding = serviceType ? detail::FindServiceControllerBinding(*serviceType) : nullptr;
    if (!binding) return;  // no listed class can take exactly this service class
    const platform::TypeInfo& handler = *binding->interfaceType;
    const platform::TypeInfo& sceneObject = platform::TypeOf<platform::Component>();

    std::vector<const platform::TypeInfo*> candidates;
    for (const platform::TypeInfo* type : types) {
        // Compares against the runtime types recorded in earlier turns. If one controller takes
        // services S1 and S2, S1's turn creates it, and S2's turn finds it here and only injects.
        bool created = std::any_of(controllers.begin(), controllers.end(), [type](const auto& c) { return c.first == type; });
        if (type->IsAssignableTo(handler) && !type->IsAssignableTo(sceneObject) && !created) candidates.push_back(type);
    }
    auto made = controllersManager_.CreateAll(candidates);
    for (auto& controller : made) {
        // A null result is not recorded, so its type is a candidate again at a later service it
        // takes.
        if (!controller) continue;
        const platform::TypeInfo* runtimeType = &controller->AsObject().GetTypeInfo();
        controllers.emplace_back(runtimeType, std::move(controller));
    }
    // Walks the whole list, not just this turn's additions, so that controllers made for an
    // earlier service get this one too.
    for (auto& [type, controller] : controllers) {
        if (!type->IsAssignableTo(handler)) continue;
        try {
            binding->inject(controller->AsObject(), &service);
        } catch (const std::exception& e) {
            platform::Log::Error("[ServiceControllersInjector] " + std::string(type->fullName) +
                                 " failed to take " + std::string(serviceType->fullName) + ": " + e.what());
        }
    }
}

} // namespace services
