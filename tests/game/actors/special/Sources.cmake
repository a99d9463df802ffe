list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/special/SpecialEnemiesTest.cpp
  game/actors/special/SpecialOnlyEnemyAITest.cpp
  game/actors/special/SlamAttackTest.cpp
)
