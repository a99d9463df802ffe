list(APPEND HF_game_actors_SOURCES
  actors/character/EnemyCharacter.cpp
  actors/character/SporePlantController.cpp
  actors/character/EnemyCharacterDeath.cpp
  actors/character/EnemyCharacterEffects.cpp
  actors/character/NpcCharacterBase.cpp
  actors/character/RagdollDie.cpp
  actors/character/Kill.cpp)
list(APPEND HF_game_actors_SOURCES
  actors/character/CreatureAttackAnimator.cpp)
