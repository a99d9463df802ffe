#pragma once
// A scene component that owns and drives plain controllers.
//
// When its object wakes the host registers and injects its controllers (those
// CreateControllers makes, followed by any handed to it earlier through
// AddControllers); enabled: Subscribe; before its first frame: Initialize; every
// frame: Update; disabled: Unsubscribe; destroyed: removal from the registry.
//
// For other components on its object (a SceneControllersHost) it is also a
// runner: AddControllers makes the given array its own, and the other runner
// steps do nothing, because the host drives that array itself. Such a component
// must wake before the host to have its controllers registered and injected.
//
// When waking fails (a controller's model is missing) the error reaches the
// engine, which logs it; the controllers this host registered are taken out of
// the registry again, and the host drives nothing more.
//
// A controller in the array that is destroyed while the host lives (a scene
// controller handed over by a SceneControllersHost) is skipped from then on.

#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/ControllerList.h"
#include "framework/controllers/IController.h"
#include "framework/controllers/IControllersRunner.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class ArchitectureCore;

class ControllersHost : public platform::Behaviour, public IControllersRunner {
    HF_TYPE_BODY(ControllersHost)
public:
    ~ControllersHost() override;

    void AddControllers(Controllers controllers) override;
    void DoInject(Controllers) override {}
    void DoSubscribe(Controllers) override {}
    void DoUnsubscribe(Controllers) override {}
    void DoInitialize(Controllers) override {}
    void DoUpdate(Controllers) override {}
    void RemoveControllers(Controllers) override {}

    // The array the host drives (its live controllers).
    std::vector<IController*> GetControllers() const { return controllers_.Live(); }
    // The short type names of the controllers CreateControllers makes (the
    // editor's list of them).
    std::vector<std::string> ControllerTypeNames();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    ControllersHost() = default;

    // The plain controllers this host owns, in the order they are driven.
    virtual std::vector<std::unique_ptr<IController>> CreateControllers() = 0;

private:
    bool Driving() const;
    void Drive(void (IControllersRunner::*step)(Controllers));

    ControllerList controllers_;
    // Handed over through AddControllers before this host woke.
    ControllerList handed_;
    std::vector<std::unique_ptr<IController>> owned_;
    std::unique_ptr<IControllersRunner> runner_;
    // The core whose registry holds the controllers; it may be destroyed first.
    platform::WeakRef<ArchitectureCore> core_;
    bool failed_ = false;
};

HF_TYPE(ControllersHost, "Architecture.Core.Controller.ControllersHost",
        HF_BASES(platform::Behaviour, IControllersRunner), .module = "Framework")

} // namespace framework
