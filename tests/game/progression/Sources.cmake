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
  game/progression/dialogue/DialogueManagerTest.cpp
  game/progression/quests/QuestMigrationTest.cpp
)
