set(HF_TEST_game_locations_SOURCES
  game/locations/ConservationTest.cpp
  game/locations/HomeEnemiesWatchTest.cpp
  # Doors.
  game/locations/doors/DoorKindsTest.cpp
  game/locations/doors/DoorSaveTest.cpp
  game/locations/doors/DoorStatesTest.cpp
  # The bunker floor's scene behaviours.
  game/locations/scene/BunkerFloorSceneTest.cpp
  # The forest and the ruined town as shipped.
  game/locations/scene/ForestAndRuinScenesTest.cpp
  # Location content: the enemy portal, the fillers, the bot ambush, the
  # vehicle, the camera follow, the spore plant.
  game/locations/spawn/SpawnEnemyPortalTest.cpp
  game/locations/fillers/SceneFillersTest.cpp
  game/locations/ambush/BotAmbushSpawnerTest.cpp
  game/locations/scene/LocationComponentsTest.cpp
  game/locations/scene/SmallComponentsTest.cpp
  game/locations/ForestTriggerTest.cpp
  game/locations/ForestToolWearTest.cpp
  game/locations/ForestHarvestFeedbackTest.cpp
  # Exits and the start scene's choice.
  game/locations/exits/LocationExitTest.cpp
  game/locations/loader/LevelLoaderTest.cpp
  # The location HUD.
  game/locations/hud/LocationHudTest.cpp
  game/locations/hud/PocketConservationTest.cpp
  game/locations/hud/MiniMapTest.cpp
  game/locations/hud/InteractionProgressTest.cpp
  game/locations/hud/OffScreenIndicatorTest.cpp
  game/locations/hud/ShippedMiniMapTest.cpp
  game/locations/HarvestNodeTest.cpp
  game/locations/InteractionControllerTest.cpp
  game/locations/LocationRunTest.cpp
  game/locations/LocationSettingsTest.cpp
  game/locations/PickupsTest.cpp
  game/locations/PlacementTest.cpp
  game/locations/ToolStrikeTest.cpp
  # Saving and restoring a location.
  game/locations/save/LocationKillTest.cpp
  game/locations/save/ForestLootTest.cpp
  game/locations/save/LocationRecordTest.cpp
  game/locations/save/LocationSaveManagerTest.cpp
  game/locations/save/SaveConservationTest.cpp
  game/locations/scripts/ExceptionExtentionTest.cpp
  game/locations/scripts/SceneScriptsTest.cpp
  game/locations/scripts/ForestUtilitiesTest.cpp
  game/locations/ToolUseTest.cpp
  # The companion's quest chain.
  game/locations/quests/MiaQuestsTest.cpp
  # Crates and the door keypad.
  game/locations/objects/CodeLockTest.cpp
  game/locations/objects/ContactObjectsTest.cpp
  game/locations/objects/GlassContainerSaveTest.cpp
  game/locations/objects/LockedDoorTest.cpp
  game/locations/objects/RepairedObjectsTest.cpp
  game/locations/objects/ShippedKeypadDoorTest.cpp
  game/locations/objects/WoodenBoxTest.cpp
  game/locations/objects/ShippedContactRangesTest.cpp
  game/locations/tutorial/BunkerKeyGeneratorTest.cpp
  game/locations/tutorial/TutorialBubbleTableTest.cpp
  game/locations/tutorial/MiniMapMarkTest.cpp
  game/locations/tutorial/TutorialBunkerRunTest.cpp
  game/locations/tutorial/TutorialScenarioTest.cpp
  game/locations/tutorial/TutorialTriggersTest.cpp
  game/locations/tutorial/TutorialSceneScriptsTest.cpp
  # The day-night cycle and the night guests.
  game/locations/daynight/DayStageTimesTest.cpp
  game/locations/daynight/HomeDayNightTest.cpp
  game/locations/daynight/HomeNightGuestDoorsTest.cpp
  game/locations/daynight/HomeNightGuestsTest.cpp
  # The locations' state scripts as shipped.
  game/locations/scripts/Level02StateScriptsTest.cpp
  game/locations/scripts/HomeRaiderCampTest.cpp
)
list(APPEND HF_TEST_game_locations_SOURCES game/locations/StandPointTest.cpp)
list(APPEND HF_TEST_game_locations_SOURCES game/locations/scene/ArrivalPoseTest.cpp)
# The bunker terminal's word puzzle.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/terminal/TerminalPropertyTest.cpp
  game/locations/terminal/TerminalPuzzleTest.cpp
  game/locations/terminal/TerminalStateTest.cpp
)
# The bunker's lasers and hazard zones as shipped.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/hazards/LaserTrapsTest.cpp
  game/locations/hazards/HazardZonesTest.cpp)
# The bunker's radio hint and floor scripts as shipped.
list(APPEND HF_TEST_game_locations_SOURCES game/locations/popups/FloorScriptsTest.cpp)
# The first bunker's small scripts as shipped.
list(APPEND HF_TEST_game_locations_SOURCES game/locations/popups/LocationScriptsTest.cpp)
list(APPEND HF_TEST_game_locations_SOURCES game/locations/InteractableTagsTest.cpp)
# The raid location's noise and the raiders' building as shipped.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/raiders/RaidNoiseTest.cpp
  game/locations/raiders/RaidersBuildingTest.cpp
  game/locations/raiders/RaidShortcutsTest.cpp)
list(APPEND HF_TEST_game_locations_SOURCES game/locations/StrikeCycleTest.cpp)
# The raiders' house traps and portal point as shipped.
list(APPEND HF_TEST_game_locations_SOURCES game/locations/raiders/RaidTrapsTest.cpp)
# The home workbench's lamps as shipped.
list(APPEND HF_TEST_game_locations_SOURCES game/locations/scripts/BenchLightsTest.cpp)
# The raiders' house trapped cars, teleports and the hazard behind its portal door.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/raiders/RaidCarsTest.cpp
  game/locations/raiders/RaidTriggerZonesTest.cpp)
list(APPEND HF_TEST_game_locations_SOURCES game/locations/scripts/LoadTerrainTest.cpp)
list(APPEND HF_TEST_game_locations_SOURCES game/locations/scripts/BunkerTriggersTest.cpp)
list(APPEND HF_TEST_game_locations_SOURCES game/locations/scripts/SmallScriptsTest.cpp)
# The zone spawner of a fresh location, and the creatures' saved state.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/spawn/LocationControllerTest.cpp
  game/locations/save/CreatureSaverTest.cpp)
# Neighbour walls and breakable props of the forest.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/raiders/NeighbourWallTest.cpp)
# The first bunker's traps, portal door, broken portal and portal lamp as shipped.
list(APPEND HF_TEST_game_locations_SOURCES game/locations/traps/BunkerTrapsTest.cpp)
# The walls' strikes, the construction noise rows and two savers' texts.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/raiders/WallStrikesTest.cpp
  game/locations/raiders/NoiseConstructionRowsTest.cpp
  game/locations/save/ObjectSaverTextsTest.cpp)
# The tutorial bunker's compass.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/tutorial/CompassTrackingTest.cpp)
# What the forest keeps of a visit.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/ForestSavesTest.cpp)
# The forest's path-finding budget.
list(APPEND HF_TEST_game_locations_SOURCES
  game/locations/ForestPathBudgetTest.cpp)
