set(HF_BENCH_game_items_SOURCES
  game/items/ItemsBench.cpp
)
