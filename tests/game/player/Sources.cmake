set(HF_TEST_game_player_SOURCES
  game/player/AmmunitionTest.cpp
  game/player/InputControllerTest.cpp
  game/player/NavMeshMoverTest.cpp
  game/player/PlayerCharacterTest.cpp
  game/player/PlayerMovementTest.cpp
)
