set(HF_TEST_game_progression_SOURCES
  game/progression/quests/QuestManagerTest.cpp
  game/progression/quests/QuestRunTest.cpp
  game/progression/quests/TaskKindsTest.cpp
  game/progression/rewards/ConfigRecordsTest.cpp
)
