set(HF_TEST_game_progression_SOURCES
  game/progression/quests/QuestManagerTest.cpp
  game/progression/quests/QuestRunTest.cpp
  game/progression/quests/TaskKindsTest.cpp
  game/progression/rewards/ConfigRecordsTest.cpp
  game/progression/tutorial/TriggerControllerTest.cpp
  game/progression/tutorial/TutorialControllerTest.cpp
  game/progression/tutorial/TutorialHintTest.cpp
  game/progression/tutorial/TutorialPropertyTest.cpp
  game/progression/tutorial/TutorialRunTest.cpp
)
list(APPEND HF_TEST_game_progression_SOURCES
  game/progression/battlepass/BattlePassControllerTest.cpp
  game/progression/battlepass/BattlePassDataTest.cpp
  game/progression/battlepass/BattlePassKillsTest.cpp
  game/progression/battlepass/BattlePassShippedTest.cpp
  game/progression/dialogue/DialogueManagerTest.cpp
  game/progression/quests/QuestMigrationTest.cpp
  game/progression/dailyquests/DailyQuestControllerTest.cpp
  game/progression/dailyquests/DailyQuestBadgeTest.cpp
  game/progression/dailyquests/DailyQuestPropertyTest.cpp
  game/progression/dailyquests/DailyQuestKillTest.cpp
  game/progression/dailyquests/DailyQuestDeveloperRowTest.cpp
  game/progression/traders/ShippedTraderTest.cpp
  game/progression/traders/ShippedAdventurerTest.cpp
  game/progression/traders/TraderKillTest.cpp
)
# The radio's dial and bands; the quest target registry.
list(APPEND HF_TEST_game_progression_SOURCES
  game/progression/radio/RadioTunerTest.cpp
  game/progression/quests/QuestTargetsTest.cpp
)
list(APPEND HF_TEST_game_progression_SOURCES
  game/progression/raiders/RaiderShareRulesTest.cpp
  game/progression/radio/DialogNoticeMessageTest.cpp
)
list(APPEND HF_TEST_game_progression_SOURCES
  game/progression/quests/slots/AdventurerSlotsTest.cpp
  game/progression/quests/slots/RaiderSlotsTest.cpp
  game/progression/quests/slots/QuestSlotViewsTest.cpp
  game/progression/quests/slots/QuestRemindersTest.cpp
  game/progression/quests/slots/QuestCounterViewTest.cpp
  game/progression/quests/slots/QuestSlotsConservationTest.cpp
  game/progression/quests/slots/AdventurerQuestInfoTest.cpp
)
list(APPEND HF_TEST_game_progression_SOURCES game/progression/startitems/StartItemsGiverTest.cpp)
# The daily reward cycle.
list(APPEND HF_TEST_game_progression_SOURCES
  game/progression/dailyreward/DailyRewardControllerTest.cpp
  game/progression/dailyreward/DailyRewardKillTest.cpp
  game/progression/nextday/NextDayRewardTest.cpp
)

list(APPEND HF_TEST_game_progression_SOURCES
  game/progression/chesthunting/ChestHuntingManagerTest.cpp
  game/progression/chesthunting/ChestHuntingDataTest.cpp
  game/progression/chesthunting/ChestHuntingConservationTest.cpp
)

list(APPEND HF_TEST_game_progression_SOURCES
  game/progression/quests/info/QuestInfoProvidersTest.cpp
)
list(APPEND HF_TEST_game_progression_SOURCES game/progression/tutorial/home/HomeTutorialArrowsTest.cpp)
list(APPEND HF_TEST_game_progression_SOURCES game/progression/tutorial/home/HelperModelTest.cpp)
list(APPEND HF_TEST_game_progression_SOURCES game/progression/tutorial/home/GameplayReadyTest.cpp)
list(APPEND HF_TEST_game_progression_SOURCES game/progression/quests/QuestServicesTest.cpp)
list(APPEND HF_TEST_game_progression_SOURCES game/progression/tutorial/home/HelperControllerTest.cpp)
list(APPEND HF_TEST_game_progression_SOURCES game/progression/dailyreward/legacy/LegacyDailyRewardTest.cpp)
