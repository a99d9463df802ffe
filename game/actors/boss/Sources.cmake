# The turret boss's animation events, their relays and the kill cheat.
list(APPEND HF_game_actors_SOURCES
  actors/boss/BossTypes.cpp
  actors/boss/Kill.cpp
  actors/boss/TempoAnimationEventResiver.cpp
  actors/boss/TurretBossCharacterController.cpp
  actors/boss/TurretBossEventTransfer.cpp
)
