list(APPEND HF_BENCH_game_actors_SOURCES
  game/actors/ai/ChaseBench.cpp
)
