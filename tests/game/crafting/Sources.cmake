set(HF_TEST_game_crafting_SOURCES
  game/crafting/BlueprintCatalogTest.cpp
  game/crafting/ConstantsControllerTest.cpp
  game/crafting/CraftingBootTest.cpp
  game/crafting/CraftingContentTest.cpp
  game/crafting/CraftingLayoutMatcherTest.cpp
  game/crafting/CraftingProgressContainerTest.cpp
  game/crafting/GameEventRecordsTest.cpp
  game/crafting/RewardProviderTest.cpp
  game/crafting/WorkbenchControllerTest.cpp
  game/crafting/WorkbenchKillTest.cpp
  game/crafting/WorkbenchWindowTest.cpp
  game/crafting/WorkbenchHeaderTest.cpp
  # The stations' production markers.
  game/crafting/production/ProductionMarkerTest.cpp
  game/crafting/uses/ItemUsesTest.cpp
  # The stations' crafting effects and the speed-up offer.
  game/crafting/effects/CraftingEffectHomeTest.cpp
  game/crafting/effects/CraftingEffectTest.cpp
  game/crafting/speedup/CraftingSpeedUpPopupTest.cpp
  # The production stations.
  game/crafting/stations/CraftingLayoutTest.cpp
  game/crafting/stations/StationLayoutRulesTest.cpp
  game/crafting/stations/HomeStationsTest.cpp
  game/crafting/stations/StationConservationTest.cpp
  game/crafting/stations/StationKillTest.cpp
)
list(APPEND HF_TEST_game_crafting_SOURCES game/crafting/startitems/StationStartItemsTest.cpp)
list(APPEND HF_TEST_game_crafting_SOURCES game/crafting/startitems/StationStartItemsHomeTest.cpp)
list(APPEND HF_TEST_game_crafting_SOURCES game/crafting/sheet/BlueprintSheetTest.cpp)
