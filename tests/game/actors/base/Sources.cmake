list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/base/CharacterBaseTest.cpp
)
list(APPEND HF_TEST_game_actors_SOURCES game/actors/base/CollapsingBarrierTest.cpp)
