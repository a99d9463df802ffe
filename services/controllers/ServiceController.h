#pragma once
// Controller bases that carry a service into the framework.
//
// Plain service controllers are created by the ServiceControllersInjector and
// handed their service while it is still Null; they follow it through
// OnChangeState, which repeats every state change of the service (every
// transition of a retried service too). Each holds the services owned by the
// ServicesManager and never disposes of them; its forwarding subscriptions end
// with the controller.
//
// A derived controller declares its type with the base in HF_BASES, e.g.
//   HF_TYPE(AdsStatusController, "Scripts.Ads.AdsStatusController",
//           HF_BASES(services::ServiceController<AdsService, framework::EmptyModel>))

#include <string>

#include "framework/controllers/Controller.h"
#include "framework/models/EmptyModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "services/controllers/ServiceInjectionBindings.h"
#include "services/core/IService.h"

namespace services {

namespace detail {
// "Services.Controllers.ServiceController`2[Full.Service,Full.Model]" and the like.
template <class Generic, class... Bases, class... Arguments>
const platform::TypeInfo& TemplateTypeInfo(const char* templateName, platform::detail::BaseList<Bases...> bases,
                                           platform::detail::BaseList<Arguments...>) {
    static const std::string fullName = [&] {
        std::string name = std::string(templateName) + "`" + std::to_string(sizeof...(Arguments)) + "[";
        bool first = true;
        ((name += (first ? "" : ",") + std::string(platform::TypeOf<Arguments>().fullName), first = false), ...);
        return name + "]";
    }();
    static const platform::TypeInfo info =
        platform::detail::MakeTypeInfo<Generic>(fullName, bases, platform::TypeOptions{.module = "Services"});
    return info;
}

inline void LogServiceNotFound(const platform::TypeInfo& type, bool asError, const platform::Object* context) {
    std::string text = "Service Not Found: " + std::string(type.fullName);
    if (asError)
        platform::Log::Error(text, context);
    else
        platform::Log::Warning(text, context);
}
} // namespace detail

template <class TService, class TModel>
class ServiceController : public framework::Controller<TModel>, public IServiceController<TService> {
public:
    using framework::Controller<TModel>::Inject;

    TService* Service() const { return service_; }
    // The held service's state; Null without one.
    ServiceState State() const { return service_ ? service_->State() : ServiceState::Null; }
    platform::Event<ServiceState>& OnChangeState() { return onChangeState_; }

    // Null logs "Service Not Found: " with the service type and changes nothing.
    void Inject(TService* service) override {
        if (!service) {
            detail::LogServiceNotFound(platform::TypeOf<TService>(), true, this);
            return;
        }
        service_ = service;
        forward_ = service->OnChangeState().Connect([this](ServiceState state) { onChangeState_.Invoke(state); });
        AfterInject();
    }

    const platform::TypeInfo& GetTypeInfo() const override { return platform::TypeOf<ServiceController>(); }

protected:
    virtual void AfterInject() {
        if (service_) InjectHandler();
    }
    // The service has arrived.
    virtual void InjectHandler() {}

private:
    TService* service_ = nullptr;
    platform::Connection forward_;
    platform::Event<ServiceState> onChangeState_{platform::EventErrorPolicy::LogAndContinue};
};

template <class TService, class TModel>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<ServiceController<TService, TModel>>) {
    return detail::TemplateTypeInfo<ServiceController<TService, TModel>>(
        "Services.Controllers.ServiceController",
        platform::detail::BaseList<framework::Controller<TModel>, IServiceController<TService>>{},
        platform::detail::BaseList<TService, TModel>{});
}

// A controller of two services; InjectHandler runs once, when the later of the
// two arrives.
template <class TService1, class TService2, class TModel>
class DualServiceController : public ServiceController<TService1, TModel>, public IServiceController<TService2> {
public:
    using ServiceController<TService1, TModel>::Inject;

    TService2* Service2() const { return service2_; }
    ServiceState State2() const { return service2_ ? service2_->State() : ServiceState::Null; }
    platform::Event<ServiceState>& OnChangeState2() { return onChangeState2_; }

    void Inject(TService2* service) override {
        if (!service) {
            detail::LogServiceNotFound(platform::TypeOf<TService2>(), true, this);
            return;
        }
        service2_ = service;
        forward2_ = service->OnChangeState().Connect([this](ServiceState state) { onChangeState2_.Invoke(state); });
        AfterInject();
    }

    const platform::TypeInfo& GetTypeInfo() const override { return platform::TypeOf<DualServiceController>(); }

protected:
    void AfterInject() override {
        if (this->Service() && service2_) this->InjectHandler();
    }

private:
    TService2* service2_ = nullptr;
    platform::Connection forward2_;
    platform::Event<ServiceState> onChangeState2_{platform::EventErrorPolicy::LogAndContinue};
};

template <class TService1, class TService2, class TModel>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<DualServiceController<TService1, TService2, TModel>>) {
    return detail::TemplateTypeInfo<DualServiceController<TService1, TService2, TModel>>(
        "Services.Controllers.DualServiceController",
        platform::detail::BaseList<ServiceController<TService1, TModel>, IServiceController<TService2>>{},
        platform::detail::BaseList<TService1, TService2, TModel>{});
}

// A controller that only follows its service's state.
template <class TService>
class ServiceStateController : public ServiceController<TService, framework::EmptyModel> {
public:
    const platform::TypeInfo& GetTypeInfo() const override { return platform::TypeOf<ServiceStateController>(); }

protected:
    void InjectHandler() override {
        ServiceController<TService, framework::EmptyModel>::InjectHandler();
        stateConnection_ = this->Service()->OnChangeState().Connect([this](ServiceState state) { ChangeStateHandler(state); });
    }
    virtual void ChangeStateHandler(ServiceState state) = 0;

private:
    platform::Connection stateConnection_;  // ends with the controller
};

template <class TService>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<ServiceStateController<TService>>) {
    return detail::TemplateTypeInfo<ServiceStateController<TService>>(
        "Services.Controllers.ServiceStateController",
        platform::detail::BaseList<ServiceController<TService, framework::EmptyModel>>{},
        platform::detail::BaseList<TService>{});
}

} // namespace services
