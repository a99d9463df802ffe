set(HF_BENCH_game_player_SOURCES
  game/player/MovementBench.cpp
)
