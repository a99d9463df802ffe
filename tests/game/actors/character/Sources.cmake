list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/character/CreatureRewardsTest.cpp
  game/actors/character/EnemyCharacterTest.cpp
)
