/*
 * Registration functions make the example's components and asset types known to the engine;
 * InitializeProviders later fills the core's two type lists, then hands them to the state manager,
 * balance provider and injector it sets up.
 */
#include "framework/example/ExampleApplication.h"

#include "framework/FrameworkTypes.h"
#include "framework/balance/BalanceAssetProvider.h"
#include "framework/balance/BalanceInjector.h"
#include "framework/example/ExampleController.h"
#include "framework/example/ExampleView.h"
#include "framework/views/ViewComponents.h"
#include "framework/models/ModelManager.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/StateManager.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Engine.h"

HF_JSON_INSTANTIATE(std::vector<framework::ExampleConfig>);

namespace framework {

void ExampleModel::SetData(std::int32_t value) {
    data_ = value;
    // Runs after the assignment so that the new value is what gets saved; InjectData only assigns,
    // so restoring saved data does not trigger another save.
    Serialize();
}

std::vector<std::unique_ptr<IController>> ExampleControllersHost::CreateControllers() {
    // Each call builds a fresh controller, and ownership passes to the caller with the returned
    // vector.
    std::vector<std::unique_ptr<IController>> controllers;
    controllers.push_back(std::make_unique<ExampleController>());
    return controllers;
}

void ExampleApplication::InitializeProviders() {
    RegisterFrameworkDataTypes(*GetSavedDataTypes(), *GetBalanceTypes());
    // The example's own entries: ExampleModel handles an int32 as saved data and ExampleConfig
    // rows as balance.
    GetSavedDataTypes()->Add<std::int32_t>();
    GetBalanceTypes()->Add<ExampleConfig>();

    SetStateManager(std::make_unique<StateManager>(*GetModelManager(), std::make_unique<PreferencesJsonSerializer>(),
                                                   GetSavedDataTypes()));
    BalanceAssetProvider* provider = GetResourcesManager()->Get<BalanceAssetProvider>();
    // A null provider skips only this step; the injector below is still created and receives the
    // null pointer.
    if (provider) provider->SetTypes(GetBalanceTypes());
    SetBalanceInjector(std::make_unique<BalanceInjector>(*GetModelManager(), provider, GetBalanceTypes()));
}

void RegisterExampleComponents() {
    platform::ComponentRegistry::Register<ExampleApplication>();
    platform::ComponentRegistry::Register<ExampleControllersHost>();
    platform::ComponentRegistry::Register<ExampleComponent>();
    platform::ComponentRegistry::Register<ExampleView>();
}

void RegisterExampleApplication(platform::Engine& engine) {
    RegisterExampleComponents();
    RegisterViewComponents();
    RegisterFrameworkAssetTypes(engine.Assets());
}

} // namespace framework
