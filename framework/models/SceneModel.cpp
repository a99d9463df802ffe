/*
 * Ties a model's registration to the life of its scene object. OnCreated adds it to the core's
 * registry, which calls back into InjectCoreInternal; OnStarted initialises it, and OnDestroyed
 * takes it out again.
 */
#include "framework/models/SceneModel.h"

#include "framework/FrameworkErrors.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/models/ModelManager.h"
#include "framework/state/StateManager.h"
#include "platform/runtime/Log.h"

namespace framework {

void SceneModel::InjectCoreInternal(ArchitectureCore& core) {
    modelManager_ = core.GetModelManager();
    stateManager_ = core.GetStateManager();
    resourcesManager_ = core.GetResourcesManager();
    Inject();
}

void SceneModel::Injected() { Subscribe(); }

// Unlike the empty one in Model, this throws.
void SceneModel::StateUpdated() { throw platform::NotImplementedError(kNotImplementedMessage); }

void SceneModel::OnCreated() {
    ArchitectureCore* core = ArchitectureCore::Instance();
    if (!core || !core->GetModelManager()) {
        platform::Log::Error("[SceneModel] No framework core to register " + std::string(GetTypeInfo().fullName) +
                                 " with",
                             this);
        return;
    }
    // Set before AddModel, so that a model whose ModelAdded handlers throw is still removed in
    // OnDestroyed.
    registeredWith_ = platform::WeakRef<ArchitectureCore>(core);
    core->GetModelManager()->AddModel(*this);
}

void SceneModel::OnStarted() { Initialize(); }

void SceneModel::OnDestroyed() {
    // Goes to the core it registered with, not the current Instance; the reference is empty if
    // registration never happened or that core is gone.
    if (ArchitectureCore* core = registeredWith_.Get()) core->GetModelManager()->RemoveModel(*this);
    registeredWith_.Reset();
    Unsubscribe();
}

void SceneModel::Serialize() {
    auto* serializable = dynamic_cast<ISerializable*>(this);
    if (serializable && stateManager_) stateManager_->Serialize(*serializable);
}

} // namespace framework
