list(APPEND HF_game_actors_SOURCES
  actors/ai/MeleeEnemyAI.cpp
  actors/ai/SpecialAttack.cpp
  actors/ai/ZombieAlertRegistry.cpp
  actors/ai/AdditionalControllerNightGuests.cpp)
list(APPEND HF_game_actors_SOURCES
  actors/ai/PlantGuard.cpp)
list(APPEND HF_game_actors_SOURCES
  actors/ai/SaverLoaderZombie.cpp)
