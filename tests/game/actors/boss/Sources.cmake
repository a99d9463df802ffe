# The turret boss's animation relays and the kill cheat.
list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/boss/TurretBossRelayTest.cpp
)
