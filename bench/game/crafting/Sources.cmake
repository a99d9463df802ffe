set(HF_BENCH_game_crafting_SOURCES
  game/crafting/ItemGrantBench.cpp
  game/crafting/WorkbenchCatchUpBench.cpp
)
