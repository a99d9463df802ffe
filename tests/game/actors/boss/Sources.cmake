# The turret boss, its animation relays, its encounters and the kill cheat.
list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/boss/TurretBossRelayTest.cpp
  game/actors/boss/TurretBossTest.cpp
  game/actors/boss/RadarStationTest.cpp
  game/actors/boss/BossRoomTest.cpp
)
