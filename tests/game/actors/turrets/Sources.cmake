# The hostile and the defence turrets.
list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/turrets/TurretControllerTest.cpp
  game/actors/turrets/TurretDefenseControllerTest.cpp
  game/actors/turrets/HomeDefenceTest.cpp
  game/actors/turrets/TurretDeathPropertyTest.cpp
)
