/*
 * Maps the registration steps to the hooks that derived models override, and guards the end of a
 * model's life.
 */
#include "framework/models/Model.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/state/StateManager.h"

namespace framework {

void Model::InjectCoreInternal(ArchitectureCore& core) {
    modelManager_ = core.GetModelManager();
    resourcesManager_ = core.GetResourcesManager();
    stateManager_ = core.GetStateManager();
    // Comes last so that an override can already use the manager getters.
    Inject(core);
}

void Model::Injected() { Subscribe(); }

void Model::InitializeInternal() { Initialize(); }

void Model::Release() {
    if (released_) return;
    // Set before UnSubscribe, so a repeated or nested Release does nothing.
    released_ = true;
    UnSubscribe();
}

void Model::Inject(ArchitectureCore& /*core*/) {}

void Model::Serialize() {
    auto* serializable = dynamic_cast<ISerializable*>(this);
    if (serializable && stateManager_) stateManager_->Serialize(*serializable);
}

} // namespace framework
