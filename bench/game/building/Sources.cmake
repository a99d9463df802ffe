set(HF_BENCH_game_building_SOURCES
  game/building/BaseDrawingBench.cpp
  game/building/BuildingLayoutBench.cpp
  game/building/RoofRaidBench.cpp
)
list(APPEND HF_BENCH_game_building_SOURCES game/building/DebugBasePanelBench.cpp)
