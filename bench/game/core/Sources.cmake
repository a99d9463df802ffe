set(HF_BENCH_game_core_SOURCES
  game/core/CurrencyBench.cpp
  game/core/GameCoreBench.cpp
  game/core/GameManagerBench.cpp
  game/core/MigrationCheckpointBench.cpp
  game/core/StatisticCraftsBench.cpp
  game/core/NameValidationBench.cpp
)
