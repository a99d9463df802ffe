list(APPEND HF_game_actors_SOURCES
  actors/companions/Companion.cpp
  actors/companions/CompanionAI.cpp
  actors/companions/CompanionController.cpp
  actors/companions/CompanionEntity.cpp
  actors/companions/CompanionService.cpp
  actors/companions/CompanionSettings.cpp
  actors/companions/CompanionSpawner.cpp
  actors/companions/CompanionStates.cpp
  actors/companions/CompanionTypes.cpp
  actors/companions/CompanionsDataHandler.cpp
  actors/companions/NavPathUtils.cpp)
