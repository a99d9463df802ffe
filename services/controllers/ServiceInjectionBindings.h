#pragma once
// The two injection interfaces and how their type identities are found at run
// time.
//
// IServiceController<TService> is what a controller implements to receive a
// service of exactly the class TService; IInjectHandler<T> is what a scene
// controller implements to receive an additional service of type T (or none).
// Each instantiation declares its type info on first use and records, beside
// it, the service type it takes and how to hand one over, so that the
// injector and the services manager can match controllers to services by their
// type infos, without knowing the C++ types.

#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

class IService;

template <class TService = void>
class IServiceController;

// The marker every service controller has.
template <>
class IServiceController<void> {
public:
    virtual ~IServiceController() = default;
};

template <class TService>
class IServiceController : public virtual IServiceController<void> {
public:
    virtual void Inject(TService* service) = 0;
};

template <class T>
class IInjectHandler {
public:
    virtual ~IInjectHandler() = default;
    virtual void Inject(T* t) = 0;
};

namespace detail {

enum class BindingKind { ServiceController, InjectHandler };

// Hands `service` (possibly null) to `target` through the bound interface.
using InjectThunk = void (*)(platform::Object& target, IService* service);

struct InjectionBinding {
    BindingKind kind;
    const platform::TypeInfo* interfaceType;
    const platform::TypeInfo* serviceType;
    InjectThunk inject;
};

void RecordBinding(const InjectionBinding& binding);
// The binding whose interface is `interfaceType`, or null.
const InjectionBinding* FindBinding(const platform::TypeInfo& interfaceType);
// The service-controller binding for exactly this service class, or null.
const InjectionBinding* FindServiceControllerBinding(const platform::TypeInfo& serviceType);
// Every binding interface `type` implements, directly or not, once each.
std::vector<const InjectionBinding*> BindingsOf(const platform::TypeInfo& type, BindingKind kind);

template <class Interface, class TService>
void Thunk(platform::Object& target, IService* service) {
    auto* handler = dynamic_cast<Interface*>(&target);
    if (!handler) return;
    handler->Inject(service ? dynamic_cast<TService*>(service) : nullptr);
}

template <class Interface, class TService>
const platform::TypeInfo& BoundTypeInfo(const char* templateName, BindingKind kind) {
    static const std::string fullName =
        std::string(templateName) + "`1[" + std::string(platform::TypeOf<TService>().fullName) + "]";
    static const platform::TypeInfo info = platform::detail::MakeTypeInfo<Interface>(
        fullName, platform::detail::BaseList<>{}, platform::TypeOptions{.module = "Services"});
    static const bool recorded =
        (RecordBinding(InjectionBinding{kind, &info, &platform::TypeOf<TService>(), &Thunk<Interface, TService>}), true);
    (void)recorded;
    return info;
}

} // namespace detail

template <class TService>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<IServiceController<TService>>) {
    return detail::BoundTypeInfo<IServiceController<TService>, TService>("Services.Controllers.IServiceController",
                                                                          detail::BindingKind::ServiceController);
}

template <class T>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<IInjectHandler<T>>) {
    return detail::BoundTypeInfo<IInjectHandler<T>, T>("Services.Controllers.IInjectHandler",
                                                       detail::BindingKind::InjectHandler);
}

} // namespace services
