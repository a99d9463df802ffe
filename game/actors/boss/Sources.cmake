# The turret boss, its ground attacks, its animation relays and its encounters.
list(APPEND HF_game_actors_SOURCES
  actors/boss/BossTypes.cpp
  actors/boss/TempoAnimationEventResiver.cpp
  actors/boss/TurretBossCharacterController.cpp
  actors/boss/TurretBossEventTransfer.cpp
  actors/boss/ShootAreaSettings.cpp
  actors/boss/ShootAreaSet.cpp
  actors/boss/AttackDamageTrigger.cpp
  actors/boss/Mutant_Bunker01_Fight.cpp
  actors/boss/TurretBossEncounter.cpp
)
