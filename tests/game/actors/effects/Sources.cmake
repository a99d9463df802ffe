list(APPEND HF_TEST_game_actors_SOURCES
  game/actors/effects/DismembermentTest.cpp
  game/actors/effects/EnemyAudioControllerTest.cpp
  game/actors/effects/SeveredPieceTest.cpp
  game/actors/effects/ToolImpactEffectTest.cpp
)
