list(APPEND HF_game_actors_SOURCES
  actors/special/EnemySpecialCharacterController.cpp
  actors/special/HalloweenBoss.cpp
  actors/special/PlainHitEnemyCharacter.cpp
  actors/special/SpecialOnlyEnemyAI.cpp
  actors/special/SpecialEnemyTypes.cpp
  actors/special/SlamAttack.cpp)
