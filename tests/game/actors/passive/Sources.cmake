list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/passive/PassiveCreatureTest.cpp
  game/actors/passive/PickupCarrierTest.cpp
  game/actors/passive/PassiveDeathPropertyTest.cpp
)
