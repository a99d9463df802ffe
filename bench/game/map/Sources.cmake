set(HF_BENCH_game_map_SOURCES
  game/map/SceneLoadingBench.cpp
  game/map/WorldMapFrameBench.cpp
  game/map/FogSpotsBench.cpp
  game/map/MapIndicatorsFrameBench.cpp
  game/map/NeighborHouseBench.cpp
  game/map/SceneLoadCostBench.cpp
)
