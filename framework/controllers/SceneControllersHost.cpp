#include "framework/controllers/SceneControllersHost.h"

#include <algorithm>

#include "framework/controllers/ControllersManager.h"
#include "framework/controllers/ControllersRunner.h"
#include "framework/core/ArchitectureCore.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Errors.h"

namespace framework {

SceneControllersHost::SceneControllersHost() = default;
SceneControllersHost::~SceneControllersHost() = default;

void SceneControllersHost::SetControllerComponents(std::vector<platform::Component*> components) {
    components_.clear();
    for (platform::Component* component : components)
        if (std::find(components_.begin(), components_.end(), component) == components_.end())
            components_.push_back(component);
}

void SceneControllersHost::Awake() {
    ArchitectureCore* core = ArchitectureCore::Instance();
    if (!core || !core->GetControllersManager())
        throw platform::InvalidOperationError("[SceneControllersHost] No framework core is running");
    core_ = platform::WeakRef<ArchitectureCore>(core);

    if (auto* onObject = GetComponent<IControllersRunner>()) {
        runner_ = onObject;
        runnerObject_ = platform::WeakRef<platform::Object>(dynamic_cast<platform::Object*>(onObject));
    } else {
        ownRunner_ = std::make_unique<ControllersRunner>(*core->GetControllersManager());
        runner_ = ownRunner_.get();
    }

    controllers_.clear();
    for (platform::Component* component : components_)
        controllers_.push_back(dynamic_cast<IController*>(component));
    try {
        runner_->AddControllers(controllers_);
        runner_->DoInject(controllers_);
    } catch (...) {
        failed_ = true;
        throw;
    }
}

// The runner can still be used: waking succeeded, the core lives, and a runner
// component on the object has not been destroyed before this host.
bool SceneControllersHost::Driving() const { return runner_ && !failed_ && core_ && (ownRunner_ || runnerObject_); }

void SceneControllersHost::OnEnable() {
    if (Driving()) runner_->DoSubscribe(controllers_);
}
void SceneControllersHost::Start() {
    if (Driving()) runner_->DoInitialize(controllers_);
}
void SceneControllersHost::OnDisable() {
    if (Driving()) runner_->DoUnsubscribe(controllers_);
}
void SceneControllersHost::OnDestroy() {
    // Removal happens even after a failed wake: the registry must not keep them.
    if (runner_ && core_ && (ownRunner_ || runnerObject_)) runner_->RemoveControllers(controllers_);
}

} // namespace framework
