# Spawners, tiers and the tier step of spawned objects.
list(APPEND HF_game_actors_SOURCES
  actors/spawning/DisableSpawner.cpp
  actors/spawning/EnemyBalanceController.cpp
  actors/spawning/MobBalanceApplier.cpp
  actors/spawning/MobBalanceTable.cpp
  actors/spawning/MobSpawner.cpp
  actors/spawning/MobTierBalance.cpp
  actors/spawning/MobTierController.cpp
  actors/spawning/SpawningTypes.cpp
  actors/spawning/TieredMob.cpp
  # The home base's attack waves.
  actors/spawning/waves/AdditionalControllerZombieWave.cpp
  actors/spawning/waves/WaveDebugPanel.cpp
  actors/spawning/waves/WaveTypes.cpp
  actors/spawning/waves/WaveUnit.cpp
  actors/spawning/waves/ZombieWaveControl.cpp
)
