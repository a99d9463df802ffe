#pragma once
// Scene controller bases that fetch their services from the ServicesManager
// when the framework injects their scene, whatever state the services are in.
//
// ServiceAwareSceneController hands every IInjectHandler<X> the controller
// implements the first service of type X (or null). SceneServiceController
// also takes one service of its own (a second one in the dual form). Unlike a
// plain service controller, these live with their scene: when the object is
// destroyed its forwarding subscriptions end, so a later state change of a
// service (a retry, say) never reaches a destroyed controller.

#include "framework/controllers/SceneController.h"
#include "services/controllers/ServiceController.h"
#include "services/core/ServicesManager.h"

namespace services {

template <class TModel>
class ServiceAwareSceneController : public framework::SceneController<TModel> {
public:
    void Inject() override {
        framework::SceneController<TModel>::Inject();
        if (ServicesManager* manager = ServicesManager::Instance())
            manager->InjectByInterface(*this);
        else
            platform::Log::Warning("Services Manager is null", this);
    }

    const platform::TypeInfo& GetTypeInfo() const override { return platform::TypeOf<ServiceAwareSceneController>(); }
};

template <class TModel>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<ServiceAwareSceneController<TModel>>) {
    return detail::TemplateTypeInfo<ServiceAwareSceneController<TModel>>(
        "Services.Controllers.ServiceAwareSceneController",
        platform::detail::BaseList<framework::SceneController<TModel>>{}, platform::detail::BaseList<TModel>{});
}

template <class TService, class TModel>
class SceneServiceController : public ServiceAwareSceneController<TModel>, public IServiceController<TService> {
public:
    void Inject() override {
        ServiceAwareSceneController<TModel>::Inject();
        if (ServicesManager* manager = ServicesManager::Instance())
            manager->InjectService<TService>(*this);
        else
            platform::Log::Warning("Services Manager is null", this);
    }

    // Null logs the warning "Service Not Found: " with the service type.
    void Inject(TService* service) override {
        if (!service) {
            detail::LogServiceNotFound(platform::TypeOf<TService>(), false, this);
            return;
        }
        service_ = service;
        forward_ = service->OnChangeState().Connect([this](ServiceState state) { onChangeState_.Invoke(state); });
        InjectHandler();
    }

    ServiceState State() const { return service_ ? service_->State() : ServiceState::Null; }
    platform::Event<ServiceState>& OnChangeState() { return onChangeState_; }

    void OnDestroy() override {
        forward_.Disconnect();
        if (service_) DisposeServiceControllerHandler();
    }

    const platform::TypeInfo& GetTypeInfo() const override { return platform::TypeOf<SceneServiceController>(); }

protected:
    virtual void InjectHandler() {}
    // The object is being destroyed while it holds its service.
    virtual void DisposeServiceControllerHandler() {}
    TService* GetService() const { return service_; }

private:
    TService* service_ = nullptr;
    platform::Connection forward_;
    platform::Event<ServiceState> onChangeState_{platform::EventErrorPolicy::LogAndContinue};
};

template <class TService, class TModel>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<SceneServiceController<TService, TModel>>) {
    return detail::TemplateTypeInfo<SceneServiceController<TService, TModel>>(
        "Services.Controllers.SceneServiceController",
        platform::detail::BaseList<ServiceAwareSceneController<TModel>, IServiceController<TService>>{},
        platform::detail::BaseList<TService, TModel>{});
}

template <class TService1, class TService2, class TModel>
class DualSceneServiceController : public SceneServiceController<TService1, TModel>,
                                   public IServiceController<TService2> {
public:
    using SceneServiceController<TService1, TModel>::Inject;

    void Inject() override {
        SceneServiceController<TService1, TModel>::Inject();
        if (ServicesManager* manager = ServicesManager::Instance()) manager->InjectService<TService2>(*this);
    }

    // Null logs the error "Service Not Found: " with the second service type.
    void Inject(TService2* service) override {
        if (!service) {
            detail::LogServiceNotFound(platform::TypeOf<TService2>(), true, this);
            return;
        }
        service2_ = service;
        forward2_ = service->OnChangeState().Connect([this](ServiceState state) { onChangeState2_.Invoke(state); });
        InjectHandler2();
    }

    ServiceState State2() const { return service2_ ? service2_->State() : ServiceState::Null; }
    platform::Event<ServiceState>& OnChangeState2() { return onChangeState2_; }

    void OnDestroy() override {
        forward2_.Disconnect();
        SceneServiceController<TService1, TModel>::OnDestroy();
    }

    const platform::TypeInfo& GetTypeInfo() const override { return platform::TypeOf<DualSceneServiceController>(); }

protected:
    virtual void InjectHandler2() {}
    TService2* GetService2() const { return service2_; }

private:
    TService2* service2_ = nullptr;
    platform::Connection forward2_;
    platform::Event<ServiceState> onChangeState2_{platform::EventErrorPolicy::LogAndContinue};
};

template <class TService1, class TService2, class TModel>
const platform::TypeInfo& HfTypeInfoOf(
    platform::detail::TypeTag<DualSceneServiceController<TService1, TService2, TModel>>) {
    return detail::TemplateTypeInfo<DualSceneServiceController<TService1, TService2, TModel>>(
        "Services.Controllers.DualSceneServiceController",
        platform::detail::BaseList<SceneServiceController<TService1, TModel>, IServiceController<TService2>>{},
        platform::detail::BaseList<TService1, TService2, TModel>{});
}

} // namespace services
