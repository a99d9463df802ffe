/*
 * Fills the registries that the caller passes in and keeps no state of its own. The first function
 * enters the framework's classes in a type registry, the second adds a balance row type, and the
 * third gives an asset database its loaders. Each works on a different registry and does not read
 * what the others wrote, so a type needed in two of them has to be named in both. The balance row
 * type added here is later matched against table names by the balance classes.
 */
#include "framework/FrameworkTypes.h"

#include "framework/controllers/ControllersHost.h"
#include "framework/controllers/ControllersManager.h"
#include "framework/controllers/ControllersRunner.h"
#include "framework/controllers/IController.h"
#include "framework/controllers/IControllersRunner.h"
#include "framework/controllers/ModellessController.h"
#include "framework/controllers/ModuleContainer.h"
#include "framework/controllers/SceneControllersHost.h"
#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "framework/events/IEvent.h"
#include "framework/logging/ArchitectureLogger.h"
#include "framework/models/EmptyModel.h"
#include "framework/models/IModel.h"
#include "framework/models/Model.h"
#include "framework/models/ModelManager.h"
#include "framework/models/RoutineRunner.h"
#include "framework/models/SceneModel.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/resources/SpriteListAsset.h"
#include "framework/resources/TemplateCollection.h"
#include "framework/balance/BalanceAssetProvider.h"
#include "framework/balance/BalanceInjector.h"
#include "framework/balance/IBalance.h"
#include "framework/config/QuestMigration.h"
#include "framework/example/ExampleApplication.h"
#include "framework/example/ExampleController.h"
#include "framework/state/AutoSaveModel.h"
#include "framework/state/BuiltInDataTypes.h"
#include "framework/state/StateManager.h"
#include "framework/state/ISerializable.h"
#include "framework/example/ExampleView.h"
#include "framework/settings/BalancePathsSettings.h"
#include "framework/settings/FrameworkSettingsCollection.h"
#include "framework/settings/IntegerSettings.h"
#include "framework/settings/PlatformSettings.h"
#include "framework/settings/TextPairSettings.h"
#include "framework/views/UIManager.h"
#include "framework/views/ViewComponents.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

// The template arguments are fixed at compile time, so a new entry needs its header included above
// as well as its own line. Nothing here discovers types by itself: a class without a line is not
// entered by this list, even if its base is.
void RegisterFrameworkTypes(platform::TypeRegistry& registry) {
    registry.Register<ArchitectureCore>();
    registry.Register<ArchitectureLogger>();
    registry.Register<IEvent>();
    registry.Register<EventManager>();
    registry.Register<IModel>();
    registry.Register<Model>();
    registry.Register<SceneModel>();
    registry.Register<EmptyModel>();
    registry.Register<RoutineRunner>();
    registry.Register<ModelManager>();
    registry.Register<IController>();
    registry.Register<ModellessController>();
    registry.Register<ModellessSceneController>();
    registry.Register<ControllersManager>();
    registry.Register<IControllersRunner>();
    registry.Register<ControllersRunner>();
    registry.Register<ControllersHost>();
    registry.Register<SceneControllersHost>();
    registry.Register<IModuleContainer>();
    registry.Register<IControllerComponent>();
    registry.Register<ResourcesManager>();
    registry.Register<UIManager>();
    // This call gets the same registry, so the types it adds do not show up in the list around it.
    RegisterViewTypes(registry);
    registry.Register<ISerializable>();
    registry.Register<ISavedData>();
    registry.Register<StateManager>();
    registry.Register<AutoSaveModel>();
    registry.Register<IAssetCollection>();
    registry.Register<TemplateCollection>();
    registry.Register<SpriteCollection>();
    registry.Register<SpriteListAsset>();
    registry.Register<IBalance>();
    registry.Register<BalanceInjector>();
    registry.Register<BalanceTableAsset>();
    registry.Register<BalanceAssetProvider>();
    // This type is also added as a row type in RegisterFrameworkDataTypes. The two entries are
    // independent: this one does not let a balance table resolve to it.
    registry.Register<QuestManagerMigrationData>();
    registry.Register<QuestMigrationBalanceInjector>();
    registry.Register<ExampleApplication>();
    registry.Register<ExampleModel>();
    registry.Register<ExampleController>();
    registry.Register<ExampleComponent>();
    registry.Register<ExampleControllersHost>();
    registry.Register<ExampleConfig>();
    registry.Register<ExampleView>();
    registry.Register<FrameworkSettings>();
    registry.Register<FrameworkSettingsCollection>();
    registry.Register<BalancePathsSettings>();
    registry.Register<TextPairSettings>();
    registry.Register<IntegerSettings>();
    registry.Register<PlatformSettings>();
}

// The first parameter is unnamed because no saved data type is added here. Row types keep their
// registration order, so calling this before or after other registrations decides where this one
// stands when names are resolved and models are given tables.
void RegisterFrameworkDataTypes(SavedDataTypes& /*dataTypes*/, BalanceTypes& rowTypes) {
    rowTypes.Add<QuestManagerMigrationData>();
}

// The balance loader copies the database's content folder path during this call, so that folder
// must be set beforehand; a later change would not reach the loader.
void RegisterFrameworkAssetTypes(platform::AssetDatabase& database) {
    RegisterBalanceAssetType(database);
    RegisterFrameworkSettingsAssetType(database);
}

} // namespace framework
