list(APPEND HF_game_actors_SOURCES
  actors/passive/FleeMovementController.cpp
  actors/passive/PassiveCreature.cpp
  actors/passive/PassiveTypes.cpp)
