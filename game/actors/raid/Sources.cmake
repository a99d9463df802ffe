list(APPEND HF_game_actors_SOURCES
  actors/raid/RaidHunters.cpp)
