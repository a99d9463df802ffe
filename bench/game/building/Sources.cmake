set(HF_BENCH_game_building_SOURCES
  game/building/BuildingLayoutBench.cpp
)
