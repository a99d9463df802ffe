#pragma once
// The base of plain models: objects that the model registry owns or that their
// creator registers. Steps, in order: Inject(core), saved data, balance tables,
// Initialize, and later (deferred) Subscribe.
//
//   class WalletModel : public framework::Model {
//       HF_TYPE_BODY(WalletModel)
//   protected:
//       void Inject(framework::ArchitectureCore& core) override { ... }
//       void Initialize() override { ... }
//   };
//   HF_TYPE(WalletModel, "Scripts.Wallet.WalletModel", HF_BASES(framework::Model))

#include "framework/models/IModel.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class ModelManager;
class ResourcesManager;
class StateManager;

class Model : public platform::Object, public IModel {
    HF_TYPE_BODY(Model)
public:
    StateManager* GetStateManager() const { return stateManager_; }
    void SetStateManager(StateManager* stateManager) { stateManager_ = stateManager; }

    // Empty; a model that handles saved data satisfies its notice with it.
    void StateUpdated() {}

    void InjectCoreInternal(ArchitectureCore& core) override;
    void Injected() final;
    void InitializeInternal() override;

    // The end of the model: drops its subscriptions. The registry calls it for
    // the models it owns before it releases them.
    void Release();

    platform::Object& AsObject() override { return *this; }
    const platform::Object& AsObject() const override { return *this; }

protected:
    Model() = default;

    ModelManager* GetModelManager() const { return modelManager_; }
    ResourcesManager* GetResourcesManager() const { return resourcesManager_; }

    // Resolve dependencies from the core.
    virtual void Inject(ArchitectureCore& core);
    virtual void Subscribe() {}
    virtual void UnSubscribe() {}
    virtual void Initialize() {}
    // Hands the model to the state manager when it has saved data; a model calls
    // it after changing that data.
    virtual void Serialize();

private:
    ModelManager* modelManager_ = nullptr;
    ResourcesManager* resourcesManager_ = nullptr;
    StateManager* stateManager_ = nullptr;
    bool released_ = false;
};

HF_TYPE(Model, "Architecture.Core.Model.Model", HF_BASES(platform::Object, IModel), .module = "Framework")

} // namespace framework
