/*
 * Compares the behaviours held by the services with a table of expectations. Each row pairs type
 * descriptors with a look function that holds the casts to concrete classes, so Run can go through
 * the rows knowing only the service interface. Run asks the manager for the service, lets the row
 * look at it and logs what differs; Report is reached from there only when the behaviour is
 * missing. Nothing is returned to the caller: the log is the whole result.
 */
#include "game/ServiceBehaviourCheck.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"
#include "services/cloud/CloudService.h"
#include "services/cloud/GameServicesAuthentication.h"
#include "services/cloud/GameServicesCloud.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationService.h"

namespace game {

namespace {

// The behaviours are not registered objects, so a stranger is named by the
// compiler's name of its class.
template <class T>
std::string KindName(const T& value) {
    // The argument is a polymorphic interface, so typeid yields the class of the object actually
    // held, not the interface it is seen through.
    const char* raw = typeid(value).name();
    int status = 0;
    // __cxa_demangle hands over a malloc'ed buffer, which is why the deleter is std::free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(raw);
}

}  // namespace

std::vector<BehaviourExpectation> ServiceBehaviourCheck::GameExpectations() {
    using Seen = BehaviourExpectation::Seen;
    return {
        {&platform::TypeOf<services::CloudService>(), &platform::TypeOf<services::GameServicesCloud>(),
         &platform::TypeOf<services::ICloudBehaviour>(),
         [](services::IService& service) {
             // The static_cast is unchecked: the class named here must be the one whose descriptor
             // stands first in the row, since Run passes in whatever the manager returns for that
             // descriptor.
             auto* behaviour = static_cast<services::CloudService&>(service).Behaviour();
             if (!behaviour) return Seen{};
             // dynamic_cast also accepts a class derived from the expected one, so such a
             // behaviour counts as a match.
             return Seen{true, dynamic_cast<services::GameServicesCloud*>(behaviour) != nullptr, KindName(*behaviour)};
         }},
        {&platform::TypeOf<services::AuthenticationService>(), &platform::TypeOf<services::GameServicesAuthentication>(),
         &platform::TypeOf<services::IAuthenticationBehaviour>(),
         [](services::IService& service) {
             auto* behaviour = static_cast<services::AuthenticationService&>(service).Behaviour();
             if (!behaviour) return Seen{};
             return Seen{true, dynamic_cast<services::GameServicesAuthentication*>(behaviour) != nullptr,
                         KindName(*behaviour)};
         }},
    };
}

void ServiceBehaviourCheck::Run(const services::ServicesManager& manager, const platform::TypeRegistry& types,
                                const std::vector<BehaviourExpectation>& expectations) {
    for (const BehaviourExpectation& e : expectations) {
        const std::string serviceName(e.service->shortName);
        const std::string expectedName(e.expected->shortName);
        services::IService* service = manager.Get(e.service);
        if (!service) {
            platform::Log::Error(std::string(kTag) + "Service " + serviceName + " not found");
            continue;
        }
        // Calling an empty std::function would throw std::bad_function_call, so a row without a
        // look function ends here.
        if (!e.look) {
            platform::Log::Error(std::string(kTag) + serviceName + ".behaviour field not found");
            continue;
        }
        const BehaviourExpectation::Seen seen = e.look(*service);
        if (!seen.present) {
            platform::Log::Error(std::string(kTag) + serviceName + ".behaviour is NULL (expected " + expectedName + ")");
            // The registry report is kept for a missing behaviour; a wrong one is already
            // identified by its kind name below.
            Report(types, e);
        } else if (!seen.expectedKind) {
            platform::Log::Error(std::string(kTag) + serviceName + ".behaviour is " + seen.kindName + ", expected " +
                                 expectedName);
        }
    }
}

void ServiceBehaviourCheck::Report(const platform::TypeRegistry& types, const BehaviourExpectation& e) {
    const platform::TypeInfo& expected = *e.expected;
    // The descriptor comes from TypeOf, so this lookup is a separate test of whether the registry
    // can reach the type by name; null is reported, not treated as a failure.
    const platform::TypeInfo* again = types.FindQualified(expected.QualifiedName());
    std::string first = std::string(kTag) + "Type resolution report for " + std::string(expected.shortName);
    first += "\n  full name: " + std::string(expected.fullName);
    first += "\n  module: " + std::string(expected.moduleName);
    first += again ? "\n  found by qualified name: " + again->QualifiedName()
                   : "\n  not found by its qualified name " + expected.QualifiedName();
    first += std::string("\n  made by the registry: ") + (expected.factory ? "yes" : "no");
    first += std::string("\n  implements ") + std::string(e.behaviourInterface->shortName) + ": " +
             (expected.IsAssignableTo(*e.behaviourInterface) ? "yes" : "no");
    platform::Log::Error(first);

    std::vector<const platform::TypeInfo*> implementers;
    // The interface is skipped so that the count covers implementers alone; with none, the heading
    // ends in "(0):" and no lines follow.
    for (const platform::TypeInfo* type : types.All())
        if (type != e.behaviourInterface && type->IsAssignableTo(*e.behaviourInterface)) implementers.push_back(type);
    std::string second = std::string(kTag) + "Runtime-visible implementers of " +
                         std::string(e.behaviourInterface->fullName) + " (" + std::to_string(implementers.size()) +
                         "):";
    for (const platform::TypeInfo* type : implementers)
        second += "\n  " + std::string(type->fullName) + " (" + std::string(type->moduleName) + ")";
    platform::Log::Error(second);
}

} // namespace game
