set(HF_BENCH_game_locations_SOURCES
  game/locations/DoorRestoreBench.cpp
  game/locations/LocationHudFrameBench.cpp
  game/locations/MiniMapFrameBench.cpp
  game/locations/LocationSaveBench.cpp
  game/locations/SelectionBench.cpp
  game/locations/SpawnSpotBench.cpp
  game/locations/MiaQuestsBench.cpp
  game/locations/NightFrameBench.cpp
  game/locations/TutorialFrameBench.cpp
)
list(APPEND HF_BENCH_game_locations_SOURCES game/locations/TerminalTypingBench.cpp)
list(APPEND HF_BENCH_game_locations_SOURCES game/locations/BunkerHazardsFrameBench.cpp)
list(APPEND HF_BENCH_game_locations_SOURCES game/locations/RaidersHouseBench.cpp)
list(APPEND HF_BENCH_game_locations_SOURCES game/locations/LocationContentBench.cpp)
list(APPEND HF_BENCH_game_locations_SOURCES game/locations/ForestReplayBench.cpp)
