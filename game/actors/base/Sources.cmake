list(APPEND HF_game_actors_SOURCES
  actors/base/ActorTypes.cpp
  actors/base/CharacterMeshBinder.cpp
  actors/base/FallingObject.cpp
  actors/base/NpcNameTable.cpp)
list(APPEND HF_game_actors_SOURCES actors/base/CollapsingBarrier.cpp)
