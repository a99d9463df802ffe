/*
 * Enters the core's state, migration and statistics classes into four separate registries: named
 * types, scene components, balance rows and saved data. The functions for the first three end by
 * calling their device-edge counterparts, so a caller of these need not call those as well. The
 * lists are independent, and one class can stand in several.
 */
#include "game/core/CoreStateTypes.h"

#include "framework/balance/BalanceRowType.h"
#include "framework/config/QuestMigration.h"
#include "framework/state/SavedDataType.h"
#include "game/core/DeviceEdgeTypes.h"
#include "game/core/events/GameEvents.h"
#include "game/core/migration/MigrationData.h"
#include "game/core/state/HomeLocationManager.h"
#include "game/core/state/QuestMigrationDataManager.h"
#include "game/core/state/TutorialManager.h"
#include "game/core/statistics/CraftStatisticsController.h"
#include "game/core/statistics/StatisticManager.h"
#include "game/core/statistics/UserStatisticsController.h"
#include "game/core/statistics/WorkbenchesController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// Takes in managers and controllers as well as the plain records they work with. A controller
// listed here appears again in the component list below, since the two registries are filled
// separately.
void RegisterCoreStateTypes(platform::TypeRegistry& registry) {
    registry.Register<TutorialState>();
    registry.Register<TutorialManager>();
    registry.Register<HomeTutorialCompletedEvent>();
    registry.Register<HomeLocationState>();
    registry.Register<HomeLocationManager>();
    registry.Register<QuestMigrationDataManager>();
    registry.Register<MigrationData>();
    registry.Register<UserStatisticData>();
    registry.Register<CurrencyRates>();
    registry.Register<UserStatisticsModel>();
    registry.Register<UserStatisticsController>();
    registry.Register<StatisticManagerState>();
    registry.Register<StatisticManager>();
    registry.Register<WorkbenchesData>();
    registry.Register<WorkbenchesModel>();
    registry.Register<WorkbenchesController>();
    registry.Register<WorkbenchStatisticsData>();
    registry.Register<CraftStatisticsModel>();
    registry.Register<CraftStatisticsController>();
    RegisterDeviceEdgeTypes(registry);
}

// Takes no registry argument: the component registry is reached through static calls. Of the
// classes named in the type list above, only the three statistics controllers are entered here.
void RegisterCoreStateComponents() {
    platform::ComponentRegistry::Register<UserStatisticsController>();
    platform::ComponentRegistry::Register<WorkbenchesController>();
    platform::ComponentRegistry::Register<CraftStatisticsController>();
    // The quest-migration table sits beside the quest tables in the boot scene.
    platform::ComponentRegistry::Register<framework::QuestMigrationBalanceInjector>();
    RegisterDeviceEdgeComponents();
}

// The currency rates are both a named type and a balance row, so they stand in two lists.
void RegisterCoreStateBalanceTypes(framework::BalanceTypes& types) {
    types.Add<CurrencyRates>();
    types.Add<framework::QuestManagerMigrationData>();
    RegisterDeviceEdgeBalanceTypes(types);
}

// Unlike the other three functions, this one passes nothing on to the device-edge code. Its three
// records are also entered as named types above.
void RegisterCoreStateDataTypes(framework::SavedDataTypes& dataTypes) {
    dataTypes.Add<UserStatisticData>();
    dataTypes.Add<WorkbenchesData>();
    dataTypes.Add<WorkbenchStatisticsData>();
}

} // namespace game
