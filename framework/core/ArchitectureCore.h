#pragma once
// The framework's root: one scene component that owns every framework manager.
//
// When its object wakes, the core marks the object to survive scene loads,
// becomes Instance(), and runs Initialize: it creates the resources, event, model,
// controllers and UI managers in that order, then runs the start hooks
// InitializeProviders, StartApplication and OnInitialized. A subclass fills in the
// hooks; the game's composition root is one.
//
// Scene models, controller hosts and controller components read Instance() when
// they wake, so the core must wake first in its scene: its type declares the
// lowest execution order, and every subclass declares it too:
//
//   HF_TYPE(GameRoot, "Scripts.GameRoot", HF_BASES(framework::ArchitectureCore),
//           .executionOrder = framework::ArchitectureCore::kExecutionOrder)
//
// The managers live as long as the core. Others hold them (the controllers
// manager keeps the bus and the model registry, models keep the state manager,
// hosts keep the controllers manager), so each is set once: a setter refuses to
// replace a manager that is set. A second core replaces Instance(); the first
// keeps its managers, and what was bound to them stays bound.

#include <climits>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class BalanceInjector;
class BalanceTypes;
class ControllersManager;
class EventManager;
class ModelManager;
class ResourcesManager;
class SavedDataTypes;
class StateManager;
class UIManager;

class ArchitectureCore : public platform::Behaviour {
    HF_TYPE_BODY(ArchitectureCore)
public:
    static constexpr int kExecutionOrder = INT_MIN;

    ~ArchitectureCore() override;

    // The current core of the running engine, or null before the first one wakes.
    static ArchitectureCore* Instance();

    ModelManager* GetModelManager() const { return modelManager_.get(); }
    ControllersManager* GetControllersManager() const { return controllersManager_.get(); }
    UIManager* GetUIManager() const { return uiManager_.get(); }
    EventManager* GetEventManager() const { return eventManager_.get(); }
    ResourcesManager* GetResourcesManager() const { return resourcesManager_.get(); }
    // Set only when a subclass creates one in InitializeProviders.
    StateManager* GetStateManager() const { return stateManager_.get(); }

    // The saved data types and balance row types this core's state manager and
    // balance injector know. Empty at first; the composition root (or a hook,
    // before it creates those managers) registers its types here.
    const std::shared_ptr<SavedDataTypes>& GetSavedDataTypes() const { return savedDataTypes_; }
    const std::shared_ptr<BalanceTypes>& GetBalanceTypes() const { return balanceTypes_; }

    void Awake() final { OnCreated(); }
    void OnDestroy() override;

protected:
    ArchitectureCore();

    // The engine's creation callback: survive loads, become Instance, Initialize.
    virtual void OnCreated();
    // The start-up sequence; an override replaces it. An exception ends it where
    // it happened; what was created so far stays.
    virtual void Initialize();
    // Hook 1: the place to create the state manager and the balance injector.
    virtual void InitializeProviders() {}
    // Hook 2.
    virtual void StartApplication() = 0;
    // Hook 3.
    virtual void OnInitialized() = 0;

    BalanceInjector* GetBalanceInjector() const { return balanceInjector_.get(); }

    // Each sets a manager the core does not have yet; replacing one that is set
    // throws InvalidOperationError and leaves the core as it was.
    void SetModelManager(std::unique_ptr<ModelManager> manager);
    void SetControllersManager(std::unique_ptr<ControllersManager> manager);
    void SetUIManager(std::unique_ptr<UIManager> manager);
    void SetEventManager(std::unique_ptr<EventManager> manager);
    void SetResourcesManager(std::unique_ptr<ResourcesManager> manager);
    void SetStateManager(std::unique_ptr<StateManager> manager);
    void SetBalanceInjector(std::unique_ptr<BalanceInjector> injector);

private:
    void CreateManagers();
    template <class T>
    static void SetOnce(std::unique_ptr<T>& slot, std::unique_ptr<T> manager, const char* name);

    // Declared in the order they are released in reverse: the UI manager and the
    // controllers go first, then the balance injector and the state manager
    // (which follow the model registry), then the models, then the bus.
    std::shared_ptr<SavedDataTypes> savedDataTypes_;
    std::shared_ptr<BalanceTypes> balanceTypes_;
    std::unique_ptr<ResourcesManager> resourcesManager_;
    std::unique_ptr<EventManager> eventManager_;
    std::unique_ptr<ModelManager> modelManager_;
    std::unique_ptr<StateManager> stateManager_;
    std::unique_ptr<BalanceInjector> balanceInjector_;
    std::unique_ptr<ControllersManager> controllersManager_;
    std::unique_ptr<UIManager> uiManager_;
};

HF_TYPE(ArchitectureCore, "Architecture.Core.ArchitectureCore", HF_BASES(platform::Behaviour), .module = "Framework",
        .executionOrder = ArchitectureCore::kExecutionOrder)

} // namespace framework
