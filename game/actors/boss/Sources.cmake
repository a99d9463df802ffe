# The turret boss's animation events and their relays.
list(APPEND HF_game_actors_SOURCES
  actors/boss/BossTypes.cpp
  actors/boss/TempoAnimationEventResiver.cpp
  actors/boss/TurretBossCharacterController.cpp
  actors/boss/TurretBossEventTransfer.cpp
)
