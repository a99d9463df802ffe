list(APPEND HF_game_actors_SOURCES
  actors/mechanisms/MechanismSlots.cpp
  actors/mechanisms/MechanismUnitSources.cpp
)
list(APPEND HF_game_actors_SOURCES actors/mechanisms/TransportFuel.cpp)
list(APPEND HF_game_actors_SOURCES actors/mechanisms/InventoryFuelReceiver.cpp)
