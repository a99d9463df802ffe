list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/mechanisms/MechanismSlotsTest.cpp
  game/actors/mechanisms/TransportFuelTest.cpp
)
