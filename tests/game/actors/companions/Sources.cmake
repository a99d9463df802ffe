list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/companions/CompanionBodyTest.cpp
  game/actors/companions/CompanionKillTest.cpp
  game/actors/companions/CompanionServiceTest.cpp
  game/actors/companions/NavPathUtilsTest.cpp
)
