list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/character/EnemyCharacterTest.cpp
)
