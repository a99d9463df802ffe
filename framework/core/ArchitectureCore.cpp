#include "framework/core/ArchitectureCore.h"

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

namespace framework {

ArchitectureCore::ArchitectureCore()
    : savedDataTypes_(std::make_shared<SavedDataTypes>()), balanceTypes_(std::make_shared<BalanceTypes>()) {}

ArchitectureCore::~ArchitectureCore() {
    // The deferred model steps capture the managers; none may run past them.
    StopAllRoutines();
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
    platform::Engine::Current().SetInstance<ArchitectureCore>(this);
    Initialize();
}

void ArchitectureCore::Initialize() {
    CreateManagers();
    InitializeProviders();
    StartApplication();
    OnInitialized();
}

void ArchitectureCore::CreateManagers() {
    resourcesManager_ = std::make_unique<ResourcesManager>();
    eventManager_ = std::make_unique<framework::EventManager>();
    modelManager_ = std::make_unique<framework::ModelManager>(*this);
    controllersManager_ = std::make_unique<framework::ControllersManager>(*modelManager_, *eventManager_);
    uiManager_ = std::make_unique<framework::UIManager>(*controllersManager_);
}

void ArchitectureCore::SetModelManager(std::unique_ptr<ModelManager> manager) { modelManager_ = std::move(manager); }
void ArchitectureCore::SetControllersManager(std::unique_ptr<ControllersManager> manager) {
    controllersManager_ = std::move(manager);
}
void ArchitectureCore::SetUIManager(std::unique_ptr<UIManager> manager) { uiManager_ = std::move(manager); }
void ArchitectureCore::SetEventManager(std::unique_ptr<EventManager> manager) { eventManager_ = std::move(manager); }
void ArchitectureCore::SetResourcesManager(std::unique_ptr<ResourcesManager> manager) {
    resourcesManager_ = std::move(manager);
}
void ArchitectureCore::SetStateManager(std::unique_ptr<StateManager> manager) { stateManager_ = std::move(manager); }
void ArchitectureCore::SetBalanceInjector(std::unique_ptr<BalanceInjector> injector) {
    balanceInjector_ = std::move(injector);
}

} // namespace framework
