#include "game/progression/ProgressionTypes.h"

#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "framework/state/SavedDataType.h"
#include "game/crafting/CraftingEventStandIns.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "game/progression/battlepass/BattlePassDebugButton.h"
#include "platform/ui/widgets/Button.h"
#include "game/progression/battlepass/BattlePassEvents.h"
#include "game/progression/battlepass/BattlePassMonsterController.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestDeveloperRow.h"
#include "game/progression/dailyquests/DailyQuestEvents.h"
#include "game/progression/dailyquests/DailyQuestNotificationController.h"
#include "game/progression/dialogue/DialogueManager.h"
#include "game/progression/nextday/NextDayController.h"
#include "game/progression/nextday/NextDayData.h"
#include "game/progression/dailyreward/DailyRewardModel.h"
#include "game/progression/dailyreward/DailyRewardPremiumUpgrader.h"
#include "game/progression/dailyreward/DailyRewardController.h"
#include "game/progression/dailyreward/legacy/LegacyDailyRewardController.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "game/progression/nextday/NextDayEvents.h"
#include "game/progression/nextday/NextDayManager.h"
#include "game/progression/nextday/NextDayModel.h"
#include "game/progression/premium/PremiumAccountState.h"
#include "game/progression/quests/FeatureEventStandIns.h"
#include "game/progression/quests/QuestConfigTables.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/slots/Quest.h"
#include "game/progression/quests/notifications/NotificationsManager.h"
#include "game/progression/quests/notifications/QuestReminderNotifier.h"
#include "game/progression/quests/slots/AdventurerWindow.h"
#include "game/progression/quests/slots/ClearQuestsRaidersBtn.h"
#include "game/progression/quests/slots/QuestCounterView.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "game/progression/tutorial/allquests/NoteController.h"
#include "game/progression/tutorial/allquests/NoteModel.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "game/progression/tutorial/allquests/TaskWindowController.h"
#include "game/progression/quests/info/QuestWindowEvents.h"
#include "game/progression/quests/TaskStateStore.h"
#include "game/progression/rewards/ActionRelayController.h"
#include "game/progression/tutorial/GlobalMapTriggerBridge.h"
#include "game/progression/tutorial/QuestsTriggerBridge.h"
#include "game/progression/quests/QuestLookup.h"
#include "game/progression/quests/TaskLookup.h"
#include "game/progression/tutorial/TriggerModel.h"
#include "game/progression/tutorial/TutorialController.h"
#include "game/progression/tutorial/TutorialModel.h"
#include "game/progression/tutorial/TutorialRows.h"
#include "game/progression/tutorial/TutorialTriggerController.h"
#include "game/progression/tutorial/TutorialUIController.h"
#include "game/progression/tutorial/TutorialView.h"
#include "game/progression/traders/AdventurerController.h"
#include "game/progression/traders/TraderController.h"
#include "game/progression/quests/targets/QuestTarget.h"
#include "game/progression/quests/targets/QuestTargetController.h"
#include "game/progression/raiders/RaiderContact.h"
#include "game/progression/raiders/RaiderEvents.h"
#include "game/progression/raiders/RaiderRows.h"
#include "game/progression/raiders/RaiderShareController.h"
#include "game/progression/raiders/RaiderShareModel.h"
#include "game/progression/raiders/ReputationPurchasesController.h"
#include "game/progression/startitems/StartItemsConfig.h"
#include "game/progression/startitems/StartItemsGiver.h"
#include "game/progression/chesthunting/ChestHuntingEvents.h"
#include "game/progression/tutorial/home/HomeTutorialArrowTypes.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterProgressionBalanceTypes(framework::BalanceTypes& types) {
    types.Add<QuestData>();
    types.Add<TaskData>();
    types.Add<DialogueData>();
    types.Add<DailyQuestsConfig>();
    types.Add<DailyQuestsRewardsConfig>();
    types.Add<DailyQuestsConstantsConfig>();
    types.Add<DailyRewardConfigs>();
    types.Add<NextDayConfig>();
    tutorial::RegisterTutorialBalanceTypes(types);
    RegisterBattlePassBalanceTypes(types);
    RegisterRaiderBalanceTypes(types);
}

void RegisterProgressionDataTypes(framework::SavedDataTypes& dataTypes) {
    tutorial::RegisterTutorialDataTypes(dataTypes);
    RegisterBattlePassDataTypes(dataTypes);
    dataTypes.Add<DailyQuestsData>();
    dataTypes.Add<NextDayRewardData>();
    dataTypes.Add<ReputationShopData>();
}

void RegisterProgressionTypes(platform::TypeRegistry& registry) {
    registry.Register<QuestData>();
    registry.Register<TaskData>();
    registry.Register<QuestManagerState>();
    registry.Register<QuestManager>();
    registry.Register<TaskStateStore>();
    registry.Register<ActionRelayController>();
    registry.Register<QuestConfigTable>();
    registry.Register<TaskConfigTable>();
    registry.Register<QuestStatusEvent>();
    registry.Register<QuestRef>();
    registry.Register<QuestWithTimerStarted>();
    registry.Register<QuestWithTimerCompleted>();
    registry.Register<Quest>();
    registry.Register<NotificationState>();
    registry.Register<NotificationManagerState>();
    registry.Register<NotificationsManager>();
    registry.Register<ScheduleNotificationEvent>();
    registry.Register<RestoreNotificationEvent>();
    registry.Register<CancelNotificationEvent>();
    registry.Register<QuestReminderNotifier>();
    registry.Register<ClearQuestsRaidersBtn>();
    registry.Register<AdventurerWindow>();
    registry.Register<QuestCounterView>();
    registry.Register<NotificationSetEvent>();
    registry.Register<OpenSceneLocationEvent>();
    registry.Register<GetBunkerPasswordEvent>();
    registry.Register<UpgradeCraftEvent>();
    registry.Register<tutorial::TriggerConfig>();
    registry.Register<tutorial::TutorialConfig>();
    registry.Register<tutorial::TriggerState>();
    registry.Register<tutorial::TutorialState>();
    registry.Register<tutorial::TriggerModel>();
    registry.Register<tutorial::TutorialModel>();
    registry.Register<tutorial::TutorialTriggerController>();
    registry.Register<tutorial::TutorialController>();
    registry.Register<tutorial::QuestsTriggerBridge>();
    registry.Register<QuestLookup>();
    registry.Register<TaskLookup>();
    registry.Register<tutorial::GlobalMapTriggerBridge>();
    registry.Register<tutorial::TutorialView>();
    registry.Register<tutorial::TutorialUIController>();
    registry.Register<DailyQuestController>();
    registry.Register<DailyQuestNotificationController>();
    registry.Register<BattlePassController>();
    registry.Register<BattlePassModel>();
    registry.Register<BattlePassMonsterModel>();
    registry.Register<BattlePassMonsterController>();
    registry.Register<BattlePassDebugButton>();
    registry.Register<BattlePassConfig>();
    registry.Register<BattlepassLevel>();
    registry.Register<BattlepassReward>();
    registry.Register<BattlePassIncentiveReward>();
    registry.Register<BattlePassMonsterConfig>();
    registry.Register<BattlePassesData>();
    registry.Register<BattlePassLevelReachedEvent>();
    registry.Register<BattlePassRewardCollectedEvent>();
    registry.Register<BattlePassPremiumActivatedEvent>();
    registry.Register<PremiumAccountStandIn>();
    registry.Register<NextDayController>();
    registry.Register<DialogueData>();
    registry.Register<DialogueManagerState>();
    registry.Register<DialogueManager>();
    registry.Register<NextDayManager>();
    registry.Register<NextDayData>();
    registry.Register<NextDayEventTutorial>();
    registry.Register<NextDayGiftWindowClosedEvent>();
    registry.Register<NextDayRewardTaken>();
    registry.Register<NextDayModel>();
    registry.Register<NextDayConfig>();
    registry.Register<NextDayRewardData>();
    registry.Register<DailyRewardController>();
    registry.Register<DailyRewardModel>();
    registry.Register<DailyRewardConfigs>();
    registry.Register<DailyRewardPremiumUpgrader>();
    registry.Register<DailyRewardCycleCompletedEvent>();
    registry.Register<DailyRewardAppearedEvent>();
    registry.Register<DailyRewardCycleRestartedEvent>();
    registry.Register<DailyRewardClaimedEvent>();
    registry.Register<DailyRewardWindowClosedEvent>();
    registry.Register<DialogueConfigTable>();
    registry.Register<DailyQuestsConfig>();
    registry.Register<DailyQuestsRewardsConfig>();
    registry.Register<DailyQuestsConstantsConfig>();
    registry.Register<DailyQuestData>();
    registry.Register<DailyQuestsData>();
    registry.Register<DailyQuestModel>();
    registry.Register<DailyQuestDeveloperRow>();
    registry.Register<DailyQuestGenerated>();
    registry.Register<DailyQuestComplete>();
    registry.Register<DailyQuestClaimed>();
    registry.Register<DailyRewardClaimed>();
    registry.Register<TraderController>();
    registry.Register<QuestTarget>();
    registry.Register<QuestTargetController>();
    registry.Register<AdventurerController>();
    registry.Register<ReputationSalePriceConfig>();
    registry.Register<ReputationResultSaleConfig>();
    registry.Register<ReputationShopState>();
    registry.Register<NeedGenerateReputationShopEvent>();
    registry.Register<RaiderShareModel>();
    registry.Register<RaiderShareController>();
    registry.Register<RaiderContact>();
    registry.Register<ReputationPurchasePriceConfig>();
    registry.Register<ReputationPurchasesModel>();
    registry.Register<ReputationShopData>();
    registry.Register<ReputationPurchasesController>();
    registry.Register<StartItemsConfig>();
    registry.Register<StartItemsGiver>();
    registry.Register<ChestHuntingStartedEvent>();
    registry.Register<ChestHuntingEndedEvent>();
    registry.Register<ChestHuntingMissionCompletedEvent>();
    registry.Register<ChestHuntingChestClaimedEvent>();
    registry.Register<ChestHuntingMissionExpiredEvent>();
    registry.Register<QuestUIWindowController>();
    registry.Register<QuestMenuOpenEvent>();
    registry.Register<AllQuestWindowsController>();
    registry.Register<TaskWindowController>();
    registry.Register<NoteModel>();
    registry.Register<NoteController>();
    RegisterHomeTutorialArrowTypes(registry);
    registry.Register<LegacyDailyRewardController>();
}

void RegisterProgressionComponents() {
    platform::ComponentRegistry::Register<Quest>();
    platform::ComponentRegistry::Register<QuestReminderNotifier>();
    platform::ComponentRegistry::Register<ClearQuestsRaidersBtn>();
    platform::ComponentRegistry::Register<AdventurerWindow>();
    platform::ComponentRegistry::Register<QuestCounterView>();
    platform::ComponentRegistry::Register<QuestUIWindowController>();
    platform::ComponentRegistry::Register<AllQuestWindowsController>();
    platform::ComponentRegistry::Register<TaskWindowController>();
    platform::ComponentRegistry::Register<NoteModel>();
    platform::ComponentRegistry::Register<NoteController>();
    platform::ComponentRegistry::Register<QuestConfigTable>();
    platform::ComponentRegistry::Register<TaskConfigTable>();
    platform::ComponentRegistry::Register<ActionRelayController>();
    platform::ComponentRegistry::Register<tutorial::TriggerModel>();
    platform::ComponentRegistry::Register<tutorial::TutorialModel>();
    platform::ComponentRegistry::Register<tutorial::TutorialTriggerController>();
    platform::ComponentRegistry::Register<tutorial::TutorialController>();
    platform::ComponentRegistry::Register<tutorial::QuestsTriggerBridge>();
    platform::ComponentRegistry::Register<QuestLookup>();
    platform::ComponentRegistry::Register<TaskLookup>();
    platform::ComponentRegistry::Register<tutorial::GlobalMapTriggerBridge>();
    platform::ComponentRegistry::Register<tutorial::TutorialView>();
    platform::ComponentRegistry::Register<tutorial::TutorialUIController>();
    platform::ComponentRegistry::Register<DailyQuestController>();
    platform::ComponentRegistry::Register<DailyQuestNotificationController>();
    platform::ComponentRegistry::Register<BattlePassController>();
    platform::ComponentRegistry::Register<BattlePassModel>();
    platform::ComponentRegistry::Register<BattlePassMonsterModel>();
    platform::ComponentRegistry::Register<BattlePassMonsterController>();
    platform::ComponentRegistry::Register<BattlePassDebugButton>();
    platform::ComponentRegistry::Register<PremiumAccountStandIn>();
    platform::ComponentRegistry::Register<NextDayController>();
    NextDayData::RegisterAssetType();
    platform::ComponentRegistry::Register<DailyRewardController>();
    platform::ComponentRegistry::Register<DailyRewardModel>();
    platform::ComponentRegistry::Register<DailyRewardPremiumUpgrader>();
    platform::ComponentRegistry::Register<NextDayModel>();
    platform::ComponentRegistry::Register<DialogueConfigTable>();
    platform::ComponentRegistry::Register<DailyQuestModel>();
    platform::ComponentRegistry::Register<DailyQuestDeveloperRow>();
    platform::ComponentRegistry::Register<TraderController>();
    platform::ComponentRegistry::Register<QuestTarget>();
    platform::ComponentRegistry::Register<QuestTargetController>();
    platform::ComponentRegistry::Register<RaiderShareModel>();
    platform::ComponentRegistry::Register<RaiderShareController>();
    platform::ComponentRegistry::Register<RaiderContact>();
    platform::ComponentRegistry::Register<ReputationPurchasesModel>();
    platform::ComponentRegistry::Register<ReputationPurchasesController>();
    platform::ComponentRegistry::Register<AdventurerController>();
    platform::ComponentRegistry::Register<StartItemsGiver>();
    StartItemsConfig::RegisterAssetType();
    RegisterHomeTutorialArrowComponents();
    platform::ComponentRegistry::Register<LegacyDailyRewardController>();
}

} // namespace game
