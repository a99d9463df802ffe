set(HF_BENCH_game_progression_SOURCES
  game/progression/QuestStartupBench.cpp
  game/progression/TutorialTriggerBench.cpp
)
list(APPEND HF_BENCH_game_progression_SOURCES
  game/progression/BattlePassBench.cpp
  game/progression/DailyQuestBench.cpp
)
list(APPEND HF_BENCH_game_progression_SOURCES
  game/progression/TraderBench.cpp
)
list(APPEND HF_BENCH_game_progression_SOURCES
  game/progression/RadioBench.cpp
)
list(APPEND HF_BENCH_game_progression_SOURCES
  game/progression/QuestSlotsBench.cpp
)
list(APPEND HF_BENCH_game_progression_SOURCES
  game/progression/ChestHuntingBench.cpp
)
list(APPEND HF_BENCH_game_progression_SOURCES
  game/progression/HelperRefreshBench.cpp
)
list(APPEND HF_BENCH_game_progression_SOURCES
  game/progression/HomeTutorialFrameBench.cpp
)
