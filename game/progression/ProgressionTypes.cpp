#include "game/progression/ProgressionTypes.h"

#include "framework/balance/BalanceRowType.h"
#include "game/crafting/CraftingEventStandIns.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "game/progression/quests/QuestConfigTables.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/TaskStateStore.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterProgressionBalanceTypes(framework::BalanceTypes& types) {
    types.Add<QuestData>();
    types.Add<TaskData>();
}

void RegisterProgressionTypes(platform::TypeRegistry& registry) {
    registry.Register<QuestData>();
    registry.Register<TaskData>();
    registry.Register<QuestManagerState>();
    registry.Register<QuestManager>();
    registry.Register<TaskStateStore>();
    registry.Register<QuestConfigTable>();
    registry.Register<TaskConfigTable>();
    registry.Register<QuestStatusEvent>();
    registry.Register<QuestRef>();
    registry.Register<NotificationSetEvent>();
    registry.Register<TriggerPair>();
    registry.Register<AdsWatch>();
    registry.Register<OpenSceneLocationEvent>();
    registry.Register<GetBunkerPasswordEvent>();
    registry.Register<UpgradeCraftEvent>();
    registry.Register<WorkbenchItemEvent>();
}

void RegisterProgressionComponents() {
    platform::ComponentRegistry::Register<QuestConfigTable>();
    platform::ComponentRegistry::Register<TaskConfigTable>();
}

} // namespace game
