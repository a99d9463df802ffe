list(APPEND HF_game_actors_SOURCES
  actors/effects/BodyPartSeverance.cpp
  actors/effects/Dismemberment.cpp
  actors/effects/EffectTypes.cpp
  actors/effects/EnemyAudioController.cpp
  actors/effects/EnemySound.cpp
  actors/effects/SeveredPiece.cpp
  actors/effects/ToolImpactEffect.cpp
)
