set(HF_game_locations_SOURCES
  locations/LocationTypes.cpp
  # Doors, gates and door machines.
  locations/doors/BunkerDoorObject.cpp
  locations/doors/CardAccessObject.cpp
  locations/doors/DoorObject.cpp
  locations/doors/DoorObjectTriggerOpen.cpp
  locations/doors/DoorPCLock.cpp
  locations/doors/DoorPowerGenerator.cpp
  locations/doors/DoorTypes.cpp
  locations/exits/IExitGuards.cpp
  locations/exits/LocationExit.cpp
  # The bunker floor's jammed, self-closing, walk-in-exit and generator doors.
  locations/doors/DoorObjectUnableToFix.cpp
  locations/doors/DoorObjectUnableToFixAfterPassing.cpp
  locations/doors/EmergencyExit.cpp
  locations/doors/GeneratorObject.cpp
  # Scene behaviours: the bounds and exit marker, the door trap, the spawn zone.
  locations/scene/LocationBounds.cpp
  locations/scene/LocationSceneTypes.cpp
  locations/scene/SpawnZoneTrigger.cpp
  locations/scene/SpawnPointController.cpp
  # Location content: the enemy portal and its free-spot test, the bot ambush,
  # the fillers, the camera follow, the arrival vehicle and the spore plant.
  locations/spawn/LocationContentTypes.cpp
  locations/spawn/SpawnController.cpp
  locations/spawn/SpawnEnemyPortal.cpp
  locations/spawn/ZombieSpawnPortal.cpp
  locations/spawn/SpawnSpot.cpp
  locations/spawn/SpawnTemplate.cpp
  locations/ambush/BotAmbushSpawner.cpp
  locations/fillers/LetterScatterer.cpp
  locations/scene/FollowTarget.cpp
  locations/scene/VehicleArrival.cpp
  locations/scene/VehicleController.cpp
  locations/scene/TransportTrigger.cpp
  locations/scripts/EnumUtil.cpp
  locations/harvest/HarvestNode.cpp
  locations/hud/InteractionProgressUI.cpp
  # The mini-map and its markers.
  locations/hud/MiniMapMarker.cpp
  locations/hud/minimap/MiniMap.cpp
  locations/hud/minimap/MiniMapParts.cpp
  # Indicators of targets out of view.
  locations/hud/indicators/ArrowIndicator.cpp
  locations/hud/indicators/ArrowIndicatorKinds.cpp
  locations/hud/indicators/CanvasPlacement.cpp
  locations/hud/indicators/OffScreenIndicator.cpp
  locations/hud/indicators/OffScreenIndicatorCanvas.cpp
  locations/hud/indicators/OffScreenIndicatorManager.cpp
  locations/hud/indicators/OffScreenIndicatorSprites.cpp
  # The location HUD: its buttons, pictures and the pocket.
  locations/hud/LocationSceneController.cpp
  locations/hud/PocketUse.cpp
  locations/interactables/ApproachPlan.cpp
  locations/loader/LevelLoader.cpp
  locations/loader/QuestSlotResetWait.cpp
  locations/interactables/InteractableObject.cpp
  locations/interactables/InteractionController.cpp
  locations/interactables/ItemYield.cpp
  locations/interactables/LocationInteraction.cpp
  locations/pickups/HintedPickups.cpp
  locations/pickups/OneTouchPickups.cpp
  locations/pickups/PickupBase.cpp
  locations/root/HomeEnemiesWatch.cpp
  locations/root/LocationSettings.cpp
  locations/root/SelectionMarkerController.cpp
  # Saving and restoring a location.
  locations/save/LocationObjectAccess.cpp
  locations/save/LocationSaveManager.cpp
  locations/save/LocationTemplates.cpp
  locations/save/SaveObject.cpp
  locations/save/SaveTypes.cpp
  locations/save/SaverLoaderObjectBase.cpp
  # Scene scripts and error surfacing.
  locations/scripts/DebugActivate.cpp
  locations/scripts/EffectTime.cpp
  locations/scripts/ExceptionExtention.cpp
  locations/scripts/FixBagFill.cpp
  locations/scripts/GiftBoxPopup.cpp
  locations/scripts/HiddenRoom.cpp
  locations/scripts/PoweredDownMessages.cpp
  locations/scripts/RotateObj.cpp
  locations/scripts/WoodHoleLitEffect.cpp
  # The shadow distance override, the developer button and hide switches.
  locations/scripts/DebugButtonController.cpp
  locations/scripts/HideCheat.cpp
  locations/scripts/SceneUtilityTypes.cpp
  locations/scripts/ShadowDistanceOverride.cpp
  # Small scene utilities.
  locations/utilities/MaterialRemover.cpp
  locations/utilities/ModelLootSwaper.cpp
  locations/utilities/RectOffsets.cpp
  locations/utilities/SetZeroPosition.cpp
  locations/utilities/TerrainDetailsReset.cpp
  # The player's use of location objects: the notice throttle, the use animations.
  locations/interactables/MessageThrottle.cpp
  locations/interactables/InteractionAnimation.cpp
  # The companion's quest chain.
  locations/quests/MiaQuestProgress.cpp
  locations/quests/MiaQuestTypes.cpp
  locations/quests/MiaQuests.cpp
  locations/quests/QuestTypes.cpp
  # Crates, benches, contacts and the keypad.
  locations/objects/CodeLock.cpp
  locations/objects/ContactObjects.cpp
  locations/objects/CraftObject.cpp
  locations/objects/GlassConainerSaver.cpp
  locations/objects/LockedDoorObject.cpp
  locations/objects/ObjectTypes.cpp
  locations/objects/RadioStationObject.cpp
  locations/objects/RepairableDoorObject.cpp
  locations/objects/WoodenBoxObject.cpp
  # The first-game tutorial bunker: its scene scripts, zones and code word.
  locations/tutorial/BunkerKeyGenerator.cpp
  locations/tutorial/BunkerStartingExitController.cpp
  locations/tutorial/TutorialBubbleTable.cpp
  locations/tutorial/EndTutorial.cpp
  locations/tutorial/TutorialHideMark.cpp
  locations/tutorial/TutorialInteractionZone.cpp
  locations/tutorial/TutorialTriggers.cpp
  locations/tutorial/TutorialTypes.cpp
  locations/tutorial/CompassTracking.cpp
  locations/tutorial/CutsceneCast.cpp
  locations/tutorial/TutorialTextController.cpp
  locations/tutorial/TutorialUiController.cpp
  locations/tutorial/ColorLightingControl.cpp
  # The day-night cycle and the night guests.
  locations/daynight/DayNightController.cpp
  locations/daynight/DayNightTypes.cpp
  locations/daynight/DayStageTimes.cpp
  locations/daynight/NightGuestsControl.cpp
  locations/daynight/TimeOfDaySlider.cpp
  # The locations' small state scripts.
  locations/scripts/LocationRaiderManager.cpp
  locations/scripts/LocationRockInit.cpp
  locations/scripts/LocationScriptTypes.cpp
  locations/scripts/MerchantLight.cpp
  locations/scripts/MiaQuestCheckMail.cpp
  locations/scripts/RoofController.cpp
  locations/scripts/TreeFelling.cpp
  locations/scripts/ZombieWaveEventTrigger.cpp
)
# The bunker terminal's word puzzle.
list(APPEND HF_game_locations_SOURCES
  locations/terminal/PCLockController.cpp
  locations/terminal/PCLockTyping.cpp
  locations/terminal/TerminalState.cpp
  locations/terminal/TerminalTypes.cpp
  locations/terminal/TerminalWords.cpp
  locations/terminal/WarningWindowView.cpp
)
# The bunker's hazards: lasers, damage zones, smoke pipes, sparking wiring, fans.
list(APPEND HF_game_locations_SOURCES
  locations/hazards/BreakWiringInLocation.cpp
  locations/hazards/DeleteOnTime.cpp
  locations/hazards/Fan_Bunker.cpp
  locations/hazards/HazardTypes.cpp
  locations/hazards/LaserBeam.cpp
  locations/hazards/LaserTrap.cpp
  locations/hazards/LazerHandler.cpp
  locations/hazards/PeriodicDamage.cpp
  locations/hazards/SmokeDamage.cpp
  locations/hazards/SmokeEmissionTrigger.cpp
  locations/hazards/SmokeHarm.cpp
  locations/hazards/SmokePipeEffect.cpp
  locations/hazards/StakesDamage.cpp
)
# Location popups and floor scripts: the radio hint, the floor switch, the
# remembered floor, the portal shown near the player.
list(APPEND HF_game_locations_SOURCES
  locations/popups/PopupTypes.cpp
  locations/popups/SaveFloorPosition.cpp
  locations/popups/SetPortalActiveTrigger.cpp
  locations/popups/ShiftHeroPosition.cpp
  locations/popups/ShowRadioHintPopUp.cpp
)
# The small location scripts: a coming-soon sign, a shaking object, a
# creature's idle loop, ambient sound routing, a popup's scroll bar.
list(APPEND HF_game_locations_SOURCES
  locations/popups/QueenController.cpp
  locations/popups/SetAudioSourse.cpp
  locations/popups/ShakeTheObject.cpp
  locations/popups/ShowComingSoonPopUpOnLocation.cpp
  locations/popups/scrollbarScript.cpp
  locations/interactables/LocationInteractionSwing.cpp
)
# A raid location: the noise that calls hunters and its bar, the raiders'
# building built from its layout, the wreckable walls, the container
# choosers, the raid flag and the missing-tool warning.
list(APPEND HF_game_locations_SOURCES
  locations/noise/NoiseBarView.cpp
  locations/noise/NoiseConfig.cpp
  locations/noise/NoiseController.cpp
  locations/noise/SaverLoaderNoise.cpp
  locations/raiders/AnothersWallObject.cpp
  locations/raiders/GeneratorSelection.cpp
  locations/raiders/NeighborLocationFromRaiders.cpp
  locations/raiders/RaidFlag.cpp
  locations/raiders/RaidersTypes.cpp
  locations/raiders/TriggerMessage.cpp
  locations/shortcuts/ShortCutController_TaunCity.cpp
  locations/shortcuts/ShortCutSavers.cpp
  locations/shortcuts/ShortCut_TaunCity.cpp
  locations/shortcuts/TaunCity_RoofHide.cpp
  locations/scene/PoliceStationTrap.cpp
  locations/scene/PortalTrapDoor.cpp
  locations/scene/PortalArrivalPoint.cpp
)
# The bench's lamps and working flag, and a billboard.
list(APPEND HF_game_locations_SOURCES
  locations/scripts/CameraFacing.cpp
  locations/scripts/CraftingTableLight.cpp
)
# The trapped cars of a raid location, its teleports and the hazard behind a door.
list(APPEND HF_game_locations_SOURCES
  locations/raiders/ExplosiveTrapController.cpp
  locations/raiders/SaverLoaderExplosiveCars.cpp
  locations/scene/TeleportMessage.cpp
  locations/scene/TeleportMobileRun.cpp
  locations/hazards/DoorHazardTrigger.cpp
)
# Small location scripts: the scene's terrain from its bundle, a door held shut
# until the player comes near, its portal lamp, and the bunker's wake-up triggers.
list(APPEND HF_game_locations_SOURCES
  locations/scripts/LoadTerrain.cpp
  locations/traps/PortalLightController.cpp
  locations/scripts/OpenDoorTrigger.cpp
  locations/scripts/BunkerEnemyTrigger.cpp
  locations/scripts/LazerTrigger.cpp
)

# Small location scripts: developer objects that switch themselves off, and
# layout grass cleared from a terrain.
list(APPEND HF_game_locations_SOURCES
  locations/scripts/CheetCondition.cpp
  locations/scripts/TerrainGrass.cpp
)
# The home screen's first-run tutorial flags.
list(APPEND HF_game_locations_SOURCES
  locations/quests/TutorialFlagHolder.cpp
)
# The glass tanks that hold a pickup behind their glass.
list(APPEND HF_game_locations_SOURCES
  locations/objects/PickupCarrierCharacter.cpp
)
# The location's zone filled from the spawn list of its difficulty.
list(APPEND HF_game_locations_SOURCES
  locations/spawn/LocationController.cpp
)
# Neighbour walls' models, the pool of their wreck animations, breakable props.
list(APPEND HF_game_locations_SOURCES
  locations/raiders/WallModelSet.cpp
  locations/raiders/NeighborObjectPool.cpp
  locations/raiders/DestructObject.cpp
  locations/raiders/DisableAnothersWallObject.cpp
  locations/noise/NoiseConstructionConfig.cpp
)
# Traps that guard bunker passages, the portal door and the broken portal.
list(APPEND HF_game_locations_SOURCES
  locations/traps/TrapObject.cpp
  locations/traps/ElectricTrap.cpp
  locations/traps/ElectricTrapObject.cpp
  locations/traps/FanGenerator.cpp
  locations/traps/PortalEnter.cpp
  locations/traps/PortalRepare.cpp
  locations/traps/TrapTypes.cpp
  locations/tutorial/TutorialStepTrigger.cpp
)
