list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/ai/MeleeEnemyAITest.cpp
  game/actors/ai/ZombieAlertRegistryTest.cpp
  game/actors/ai/PlantGuardTest.cpp
)
