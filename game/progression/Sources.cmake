set(HF_game_progression_SOURCES
  progression/ProgressionTypes.cpp
  progression/quests/CountingTasks.cpp
  progression/quests/QuestLookup.cpp
  progression/quests/TaskLookup.cpp
  progression/quests/CraftTasks.cpp
  progression/quests/GameTaskStatistics.cpp
  progression/quests/ItemInInventoryTask.cpp
  progression/quests/QuestData.cpp
  progression/quests/QuestEntity.cpp
  progression/quests/QuestManager.cpp
  progression/quests/SpendTimeInGameTask.cpp
  progression/quests/TaskBase.cpp
  progression/quests/TaskData.cpp
  progression/quests/TaskFactory.cpp
  progression/quests/TaskStateStore.cpp
  progression/rewards/ActionRelayController.cpp
  progression/rewards/ConfigRecords.cpp
  progression/tutorial/GlobalMapTriggerBridge.cpp
  progression/tutorial/QuestsTriggerBridge.cpp
  progression/tutorial/TriggerModel.cpp
  progression/tutorial/TutorialController.cpp
  progression/tutorial/TutorialModel.cpp
  progression/tutorial/TutorialRecords.cpp
  progression/tutorial/TutorialTriggerController.cpp
  progression/tutorial/TutorialUIController.cpp
  progression/tutorial/TutorialView.cpp
)
list(APPEND HF_game_progression_SOURCES
  progression/dailyquests/DailyQuestEntities.cpp
  progression/dailyquests/DailyQuestController.cpp
  progression/dailyquests/DailyQuestModel.cpp
  progression/dailyquests/DailyQuestDeveloperCommands.cpp
  progression/dailyquests/DailyQuestDeveloperRow.cpp
  progression/dailyquests/DailyQuestNotificationController.cpp
  progression/battlepass/BattlePassEntities.cpp
  progression/battlepass/BattlePassController.cpp
  progression/premium/PremiumAccountState.cpp
  progression/nextday/NextDayController.cpp
)
list(APPEND HF_game_progression_SOURCES
  progression/battlepass/BattlePassRecords.cpp
  progression/battlepass/BattlePassModel.cpp
  progression/battlepass/BattlePassMonsterModel.cpp
  progression/battlepass/BattlePassMonsterController.cpp
  progression/battlepass/BattlePassDebugButton.cpp
  progression/dialogue/DialogueData.cpp
  progression/dialogue/DialogueManager.cpp
  progression/quests/QuestMigration.cpp
  progression/quests/QuestManagerMigration.cpp
  progression/traders/NpcExchangeRules.cpp
  progression/traders/TraderController.cpp
  progression/traders/AdventurerController.cpp
)
# The radio's dial, its contacts and its notices; the quest targets.
list(APPEND HF_game_progression_SOURCES
  progression/radio/DialogNoticeMessage.cpp
  progression/radio/RadioDial.cpp
  progression/radio/RadioTuner.cpp
  progression/quests/targets/QuestTarget.cpp
  progression/quests/targets/QuestTargetController.cpp
)
list(APPEND HF_game_progression_SOURCES
  progression/raiders/RaiderRecords.cpp
  progression/raiders/RaiderShareRules.cpp
  progression/raiders/RaiderShareController.cpp
  progression/raiders/RaiderContact.cpp
  progression/raiders/ReputationPurchasesController.cpp
)
# The NPC quest slots: the adventurer's deliveries and the raiders' jobs.
list(APPEND HF_game_progression_SOURCES
  progression/quests/slots/QuestSlotTables.cpp
  progression/quests/slots/Quest.cpp
  progression/quests/slots/QuestRaiders.cpp
  progression/quests/notifications/NotificationState.cpp
  progression/quests/notifications/NotificationsManager.cpp
  progression/quests/notifications/QuestReminderNotifier.cpp
  progression/quests/slots/ClearQuestsRaidersBtn.cpp
  progression/quests/slots/AdventurerWindow.cpp
  progression/quests/slots/QuestCounterView.cpp
  progression/quests/slots/AdventurerQuestInfo.cpp
)
# The next-day reward: its asset, manager and model.
list(APPEND HF_game_progression_SOURCES
  progression/nextday/NextDayData.cpp
  progression/nextday/NextDayManager.cpp
  progression/nextday/NextDayModel.cpp
)
# The daily reward cycle.
list(APPEND HF_game_progression_SOURCES
  progression/dailyreward/DailyRewardController.cpp
  progression/dailyreward/DailyRewardPremiumUpgrader.cpp
  progression/dailyreward/DailyRewardModel.cpp
)
# The start items of a new player.
list(APPEND HF_game_progression_SOURCES
  progression/startitems/StartItemsConfig.cpp
  progression/startitems/StartItemsGiver.cpp
)
# The chest hunting event: its document, chests, prize, missions and manager.
list(APPEND HF_game_progression_SOURCES
  progression/chesthunting/ChestHuntingData.cpp
  progression/chesthunting/ChestEntry.cpp
  progression/chesthunting/MissionEntry.cpp
  progression/chesthunting/ChestHuntingManager.cpp
)
# The quest window's infos and its tabs' providers, and the raiders' quests.
list(APPEND HF_game_progression_SOURCES
  progression/quests/info/QuestPriorityComparer.cpp
  progression/quests/info/MainQuestInfo.cpp
  progression/quests/info/RaiderQuestInfo.cpp
  progression/quests/info/MainQuestsProvider.cpp
  progression/quests/info/AdventurerQuestProvider.cpp
  progression/quests/info/RaiderQuestsProvider.cpp
  progression/raiders/RaiderQuests.cpp
)

# The home tutorial's arrows: the way out and the resource hints.
list(APPEND HF_game_progression_SOURCES
  progression/tutorial/home/BaseTutorialArrowController.cpp
  progression/tutorial/home/ExitTutorialArrowController.cpp
  progression/tutorial/home/ExitTutorialTrigger.cpp
  progression/tutorial/home/ExitTutorialController.cpp
  progression/tutorial/home/TutorialArrowController.cpp
  progression/tutorial/home/HomeTutorialArrowTypes.cpp
  progression/tutorial/home/HelperModel.cpp
  progression/tutorial/home/GameplayReady.cpp
)
list(APPEND HF_game_progression_SOURCES
  progression/tutorial/home/HelperView.cpp
  progression/tutorial/home/HelperController.cpp
  progression/tutorial/allquests/AllQuestWindowsController.cpp
  progression/tutorial/allquests/TaskWindowController.cpp
  progression/tutorial/allquests/NoteModel.cpp
  progression/tutorial/allquests/NoteController.cpp
  progression/tutorial/allquests/QuestUIWindowController.cpp
)
list(APPEND HF_game_progression_SOURCES
  progression/tutorial/home/TutorialQuestProp.cpp
)

# The older daily reward's streak and saved reward slots.
list(APPEND HF_game_progression_SOURCES
  progression/dailyreward/legacy/DailyRewardSave.cpp
  progression/dailyreward/legacy/LegacyDailyRewardController.cpp
)
