set(HF_BENCH_game_loot_SOURCES
  game/loot/FreshLocationLootBench.cpp
  game/loot/LootboxBench.cpp
  game/loot/ContainerStorageBench.cpp
)
