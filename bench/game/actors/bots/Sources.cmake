list(APPEND HF_BENCH_game_actors_SOURCES
  game/actors/bots/HumanBotBench.cpp)
