/*
 * Builds a set of controllers from scene components when the object wakes, then passes the
 * object's later lifecycle callbacks on to a runner. Awake does the setup that the rest relies on:
 * it finds the core, picks the runner and fills controllers_. The enable, start and disable
 * callbacks go through Drive, which does nothing unless Driving holds, so a host that never woke
 * properly stays passive.
 */
#include "framework/controllers/SceneControllersHost.h"

#include <algorithm>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/controllers/ControllersRunner.h"
#include "framework/core/ArchitectureCore.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace framework {

SceneControllersHost::SceneControllersHost() = default;
SceneControllersHost::~SceneControllersHost() = default;

// Rebuilds both lists in step, so an index means the same entry in each. Only Awake reads listed_,
// so a call after waking changes what ControllerComponents returns but not what is driven.
void SceneControllersHost::SetControllerComponents(std::vector<platform::Component*> components) {
    components_.clear();
    listed_.clear();
    for (platform::Component* component : components)
        if (std::find(components_.begin(), components_.end(), component) == components_.end()) {
            components_.push_back(component);
            listed_.emplace_back(component);
        }
}

std::vector<IController*> SceneControllersHost::TakeControllers() const {
    std::vector<IController*> taken;
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        platform::Component* component = listed_[i].Get();
        // The index counts entries after repeats were dropped: for {a, a, null} the null is
        // reported as entry 1.
        if (!component) {
            platform::Log::Error("[SceneControllersHost] Entry " + std::to_string(i) + " of the controller list on '" +
                                     GetGameObject().Name() + "' is empty or destroyed",
                                 this);
            continue;
        }
        auto* controller = dynamic_cast<IController*>(component);
        if (!controller) {
            platform::Log::Error("[SceneControllersHost] The component " +
                                     std::string(component->GetTypeInfo().fullName) + " on '" +
                                     component->GetGameObject().Name() + "' is not a controller",
                                 this);
            continue;
        }
        taken.push_back(controller);
    }
    return taken;
}

void SceneControllersHost::Awake() {
    ArchitectureCore* core = ArchitectureCore::Instance();
    // Throwing here leaves runner_ null, so the later callbacks do nothing.
    if (!core || !core->GetControllersManager())
        throw platform::InvalidOperationError("[SceneControllersHost] No framework core is running");
    core_ = platform::WeakRef<ArchitectureCore>(core);

    if (auto* onObject = GetComponent<IControllersRunner>()) {
        runner_ = onObject;
        // runner_ is a bare interface pointer that cannot tell when its component is destroyed;
        // this weak handle can.
        runnerObject_ = platform::WeakRef<platform::Object>(dynamic_cast<platform::Object*>(onObject));
    } else {
        ownRunner_ = std::make_unique<ControllersRunner>(*core->GetControllersManager());
        runner_ = ownRunner_.get();
    }

    const std::vector<IController*> taken = TakeControllers();
    controllers_.Assign(taken);
    ControllersManager& registry = *core->GetControllersManager();
    // Taken before AddControllers, because afterwards old and new registrations look alike. With
    // {A, B} listed and A already registered, a failing DoInject leads to the removal of B alone.
    std::vector<IController*> registeredBefore;
    for (IController* controller : taken)
        if (registry.IsRegistered(*controller)) registeredBefore.push_back(controller);
    try {
        runner_->AddControllers(taken);
        runner_->DoInject(taken);
    } catch (...) {
        // Set before the clean-up so that Driving is false from here on, even if the clean-up
        // itself throws.
        failed_ = true;
        // Nothing stays registered half-started: take out what this wake added.
        for (IController* controller : controllers_.Live())
            if (std::find(registeredBefore.begin(), registeredBefore.end(), controller) == registeredBefore.end())
                registry.Remove(*controller);
        throw;
    }
}

// The runner can still be used: waking succeeded, the core lives, and a runner
// component on the object has not been destroyed before this host.
bool SceneControllersHost::Driving() const { return runner_ && !failed_ && core_ && (ownRunner_ || runnerObject_); }

// One controller at a time, each checked alive right before its step.
void SceneControllersHost::Drive(void (IControllersRunner::*step)(IControllersRunner::Controllers)) {
    if (!Driving()) return;
    controllers_.ForEachLive([&](IController* controller) {
        (runner_->*step)(IControllersRunner::Controllers(&controller, 1));
    });
}

void SceneControllersHost::OnEnable() { Drive(&IControllersRunner::DoSubscribe); }
void SceneControllersHost::Start() { Drive(&IControllersRunner::DoInitialize); }
void SceneControllersHost::OnDisable() { Drive(&IControllersRunner::DoUnsubscribe); }
void SceneControllersHost::OnDestroy() {
    // Unlike Driving, this ignores failed_, so removal is also requested after a failed wake. The
    // core is checked because the host's own runner works on a manager the core owns.
    if (runner_ && core_ && (ownRunner_ || runnerObject_)) runner_->RemoveControllers(controllers_.Live());
}

} // namespace framework
