#pragma once
// A scene component that registers and drives the scene controllers listed on it.
//
// When its object wakes: the runner is the component on the same object that is
// a runner (a ControllersHost), else a plain runner over the core's controllers
// manager; the listed components are taken as controllers, added and injected.
// Enabled: Subscribe; before the first frame: Initialize; disabled: Unsubscribe;
// destroyed: removal. There is no per-frame step: scene controllers update
// themselves. With a ControllersHost as runner, that host drives the array and
// the steps here do nothing.
//
// A listed component that is not a controller, or an empty or destroyed entry,
// is an error naming the entry and the object; it is left out and the others
// are driven. When waking fails (a missing model) the controllers this host
// registered are taken out of the registry again and the host drives nothing
// more. A listed controller destroyed while the host lives is skipped from then
// on.

#include <memory>
#include <vector>

#include "framework/controllers/ControllerList.h"
#include "framework/controllers/IController.h"
#include "framework/controllers/IControllersRunner.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class ArchitectureCore;

class SceneControllersHost : public platform::Behaviour {
    HF_TYPE_BODY(SceneControllersHost)
public:
    SceneControllersHost();
    ~SceneControllersHost() override;

    // The scene's list of controller components; set before the object wakes.
    // Repeated entries are dropped (the first stays).
    void SetControllerComponents(std::vector<platform::Component*> components);
    const std::vector<platform::Component*>& ControllerComponents() const { return components_; }
    // The live controllers taken from the list when the object woke.
    std::vector<IController*> GetControllers() const { return controllers_.Live(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Driving() const;
    void Drive(void (IControllersRunner::*step)(IControllersRunner::Controllers));
    std::vector<IController*> TakeControllers() const;

    std::vector<platform::Component*> components_;
    // Weak handles on the listed components, read when the object wakes.
    std::vector<platform::WeakRef<platform::Component>> listed_;
    ControllerList controllers_;
    std::unique_ptr<IControllersRunner> ownRunner_;
    IControllersRunner* runner_ = nullptr;
    platform::WeakRef<ArchitectureCore> core_;
    platform::WeakRef<platform::Object> runnerObject_;  // a runner on the object, when it is one
    bool failed_ = false;
};

HF_TYPE(SceneControllersHost, "Architecture.Core.Controller.SceneControllersHost", HF_BASES(platform::Behaviour),
        .module = "Framework")

} // namespace framework
