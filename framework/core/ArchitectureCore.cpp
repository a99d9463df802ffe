/*
 * Starts the framework when its object wakes and keeps the managers for everyone else. OnCreated
 * publishes the core through the engine's instance slot, then Initialize creates the managers and
 * runs the subclass hooks. Every manager enters its slot through SetOnce, so references handed out
 * between managers are not cut off by a replacement.
 */
#include "framework/core/ArchitectureCore.h"

#include <string>

#include "framework/balance/BalanceInjector.h"
#include "framework/balance/BalanceRowType.h"
#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/state/SavedDataType.h"
#include "framework/state/StateManager.h"
#include "framework/views/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Errors.h"

namespace framework {

// The type lists exist from construction, so types can be registered before the object wakes.
ArchitectureCore::ArchitectureCore()
    : savedDataTypes_(std::make_shared<SavedDataTypes>()), balanceTypes_(std::make_shared<BalanceTypes>()) {}

ArchitectureCore::~ArchitectureCore() {
    // The deferred model steps capture the managers; none may run past them.
    StopAllRoutines();
    // The engine may already be gone, and the slot may belong to another core: if B woke after A,
    // destroying A must leave B in place.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<ArchitectureCore>() == this) engine->SetInstance<ArchitectureCore>(nullptr);
}

ArchitectureCore* ArchitectureCore::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<ArchitectureCore>() : nullptr;
}

void ArchitectureCore::OnDestroy() {
    // Instance never points at a destroyed core.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<ArchitectureCore>() == this) engine->SetInstance<ArchitectureCore>(nullptr);
}

void ArchitectureCore::OnCreated() {
    platform::DontDestroyOnLoad(GetGameObject());
    // Published before Initialize so that code run by the managers or hooks can already find this
    // core. If Initialize throws, the slot still holds it.
    platform::Engine::Current().SetInstance<ArchitectureCore>(this);
    Initialize();
}

void ArchitectureCore::Initialize() {
    CreateManagers();
    InitializeProviders();
    StartApplication();
    OnInitialized();
}

// The order follows the constructor arguments: the controllers manager dereferences the model and
// event slots, and the UI manager the controllers slot. Moving a line above what it needs would
// dereference a null pointer. The state manager and balance injector slots stay empty here.
void ArchitectureCore::CreateManagers() {
    SetResourcesManager(std::make_unique<ResourcesManager>());
    SetEventManager(std::make_unique<framework::EventManager>());
    SetModelManager(std::make_unique<framework::ModelManager>(*this));
    SetControllersManager(std::make_unique<framework::ControllersManager>(*modelManager_, *eventManager_));
    SetUIManager(std::make_unique<framework::UIManager>(*controllersManager_));
}

template <class T>
void ArchitectureCore::SetOnce(std::unique_ptr<T>& slot, std::unique_ptr<T> manager, const char* name) {
    // On a throw the slot is untouched and the rejected manager is destroyed with the parameter.
    // Passing null to an empty slot leaves it empty, so a later call can still fill it.
    if (slot)
        throw platform::InvalidOperationError(std::string("[ArchitectureCore] The ") + name +
                                              " is set already and others hold it; it cannot be replaced");
    slot = std::move(manager);
}

// These setters are defined here because the header only forward-declares the manager types, and
// unique_ptr needs the complete type to delete one.
void ArchitectureCore::SetModelManager(std::unique_ptr<ModelManager> manager) {
    SetOnce(modelManager_, std::move(manager), "ModelManager");
}
void ArchitectureCore::SetControllersManager(std::unique_ptr<ControllersManager> manager) {
    SetOnce(controllersManager_, std::move(manager), "ControllersManager");
}
void ArchitectureCore::SetUIManager(std::unique_ptr<UIManager> manager) {
    SetOnce(uiManager_, std::move(manager), "UIManager");
}
void ArchitectureCore::SetEventManager(std::unique_ptr<EventManager> manager) {
    SetOnce(eventManager_, std::move(manager), "EventManager");
}
void ArchitectureCore::SetResourcesManager(std::unique_ptr<ResourcesManager> manager) {
    SetOnce(resourcesManager_, std::move(manager), "ResourcesManager");
}
void ArchitectureCore::SetStateManager(std::unique_ptr<StateManager> manager) {
    SetOnce(stateManager_, std::move(manager), "StateManager");
}
void ArchitectureCore::SetBalanceInjector(std::unique_ptr<BalanceInjector> injector) {
    SetOnce(balanceInjector_, std::move(injector), "BalanceInjector");
}

} // namespace framework
