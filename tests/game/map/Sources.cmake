set(HF_TEST_game_map_SOURCES
  game/map/LocationConditionsTest.cpp
  game/map/LocationRecordsTest.cpp
  game/map/LocationsModelTest.cpp
  game/map/LocationsRunTest.cpp
  game/map/SceneLoadingTest.cpp
)
