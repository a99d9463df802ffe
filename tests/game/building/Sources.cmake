set(HF_TEST_game_building_SOURCES
  game/building/BuildingCollectionStorageTest.cpp
  game/building/BuildingItemTest.cpp
  game/building/BuildingItemsModelTest.cpp
  game/building/BuildingRoomsTest.cpp
  game/building/BuildingSaveRunTest.cpp
)
