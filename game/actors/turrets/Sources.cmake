# The hostile and the defence turrets, and the movement kind of characters that stand still.
list(APPEND HF_game_actors_SOURCES
  actors/turrets/StationaryMovementController.cpp
  actors/turrets/TurretController.cpp
  actors/turrets/TurretDefenseController.cpp
  actors/turrets/TurretKill.cpp
  actors/turrets/TurretTypes.cpp
)
