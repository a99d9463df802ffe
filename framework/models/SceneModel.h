#pragma once
// The base of models that live on a scene object. The model registers itself
// when its object wakes and leaves the registry when it is destroyed. Steps, in
// order: Inject(), saved data, balance tables (all while the object wakes);
// Initialize before the object's first frame; Subscribe once no model wait is
// pending (a routine on the core's object, after that frame's updates);
// Unsubscribe when destroyed.
//
// Subclasses that override OnCreated, OnStarted or OnDestroyed call the base.

#include "framework/models/IModel.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

class ModelManager;
class ResourcesManager;
class StateManager;

class SceneModel : public platform::Behaviour, public IModel {
    HF_TYPE_BODY(SceneModel)
public:
    void InjectCoreInternal(ArchitectureCore& core) override;
    void Injected() override;
    // Nothing: a scene model initialises when its object starts.
    void InitializeInternal() override {}

    // Scene models do not take this notice: throws NotImplementedError.
    void StateUpdated();

    platform::Object& AsObject() override { return *this; }
    const platform::Object& AsObject() const override { return *this; }

    void Awake() final { OnCreated(); }
    void Start() final { OnStarted(); }
    void OnDestroy() final { OnDestroyed(); }

protected:
    SceneModel() = default;

    ModelManager* GetModelManager() const { return modelManager_; }
    ResourcesManager* GetResourcesManager() const { return resourcesManager_; }
    StateManager* GetStateManager() const { return stateManager_; }

    // Registers with the current core's model registry.
    virtual void OnCreated();
    // Calls Initialize.
    virtual void OnStarted();
    // Leaves the registry, then unsubscribes.
    virtual void OnDestroyed();

    virtual void Inject() {}
    virtual void Initialize() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void Serialize();

private:
    ModelManager* modelManager_ = nullptr;
    ResourcesManager* resourcesManager_ = nullptr;
    StateManager* stateManager_ = nullptr;
    // The core whose registry holds this model; weak, as the core may go first.
    platform::WeakRef<ArchitectureCore> registeredWith_;
};

HF_TYPE(SceneModel, "Architecture.Core.Model.SceneModel", HF_BASES(platform::Behaviour, IModel), .module = "Framework")

} // namespace framework
