#pragma once
// A view outside any UI tree that binds itself: when it wakes it takes the
// controller of type TController from the core (a missing one is logged by the
// controllers manager and left none) and the core's resources manager.

#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/views/IView.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

template <class TController>
class View : public platform::Behaviour, public IView {
public:
    void SetResourcesManager(ResourcesManager* resourcesManager) override { resourcesManager_ = resourcesManager; }
    ResourcesManager* GetResourcesManager() const { return resourcesManager_; }
    TController* Controller() const { return controller_.Get(); }

    void Awake() override {
        if (ArchitectureCore* core = ArchitectureCore::Instance()) Inject(*core);
        OnCreated();
    }
    void Start() override {
        OnStarted();
        Initialize();
    }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

protected:
    virtual void Inject(ArchitectureCore& coreManager) {
        if (ControllersManager* controllers = coreManager.GetControllersManager())
            controller_ = controllers->Get<TController>();
        SetResourcesManager(coreManager.GetResourcesManager());
    }
    virtual void OnCreated() {}
    virtual void OnStarted() {}
    virtual void Initialize() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}

private:
    platform::WeakRef<TController> controller_;
    ResourcesManager* resourcesManager_ = nullptr;
};

} // namespace framework
