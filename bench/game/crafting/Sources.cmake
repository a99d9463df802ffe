set(HF_BENCH_game_crafting_SOURCES
  game/crafting/BlueprintsWindowBench.cpp
  game/crafting/CraftingEffectBench.cpp
  game/crafting/ItemGrantBench.cpp
  game/crafting/ItemUsesBench.cpp
  game/crafting/RewardViewsBench.cpp
  game/crafting/WorkbenchCatchUpBench.cpp
)
