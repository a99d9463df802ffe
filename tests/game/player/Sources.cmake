set(HF_TEST_game_player_SOURCES
  game/player/NavMeshMoverTest.cpp
)
