set(HF_BENCH_game_locations_SOURCES
  game/locations/SelectionBench.cpp
)
