set(HF_TEST_app_SOURCES
  app/PhysicsModuleTest.cpp
  app/NavModuleTest.cpp
  app/FrontEndModuleTest.cpp
  app/GameRunTest.cpp
  app/ProfilePanelRunTest.cpp
  app/AppOptionsTest.cpp
  app/MailPlayTest.cpp
  app/DeveloperPlayTest.cpp
  app/WorkbenchPlayTest.cpp
  app/StationPlayTest.cpp
  app/HomeQuestChainTest.cpp
  app/HomeBuildQuestTest.cpp
  app/LaunchCountTest.cpp
  app/Level02FightTest.cpp
  app/Level02HudPlayTest.cpp
  app/Level02WalkTest.cpp
  app/Level02StickTest.cpp
  app/Level02UseTest.cpp
  app/Level02LootTest.cpp
  app/Level02ItemsTest.cpp
  app/Level02SaveTest.cpp
  app/Level02DoorTest.cpp
  app/Level02PuddleTest.cpp
  app/Level02ChestProgressTest.cpp
  app/HomeContactsPlayTest.cpp
  app/Level02SpawnTest.cpp
  app/Level02CompanionTest.cpp
  app/Level02AutoDeathTest.cpp
  app/MainRoadView.cpp
  app/MainRoadTest.cpp
  app/MainRoadKillTest.cpp
  app/SliceLocationsTest.cpp
  app/NeighbourAndLowerFloorTest.cpp
  app/Level01TripTest.cpp
  app/CampAndLaboratoryScenesTest.cpp
  app/AnalyticsRunTest.cpp
  app/HudBackRunTest.cpp
  app/LootboxPlayTest.cpp
  app/TutorialPlayTest.cpp
  app/ItemDescriptionPlayTest.cpp
  app/CompensationPlayTest.cpp
  app/CompensationKillTest.cpp
  app/StarterGiftsKillTest.cpp
  app/HomeWaveKillTest.cpp
  app/MechanismKillTest.cpp
  app/ChestKillTest.cpp
  app/WorkbenchKillTest.cpp
  app/Level02AxeTest.cpp
  app/MainRoadSavedKeysTest.cpp
  app/MainRoadCommitKillTest.cpp
  app/Level02SavedKeysTest.cpp
)
# The session-bus module of the desktop notifications, where libdbus-1 is found.
if(HF_HAVE_DBUS)
  list(APPEND HF_TEST_app_SOURCES app/DesktopNotifyModuleTest.cpp)
endif()
list(APPEND HF_TEST_app_SOURCES app/MapRestartAtHomeTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/SameRunSixTimesTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/Level02HackTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/BunkerCardReaderTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/BossKillTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/HomeQuestNextStepTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/InteractionKeyTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/QuestAcceptKillTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/DamageTakenTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/DailyRewardPlayTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/BotKillTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/HalloweenBossKillTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/StartItemsKillTest.cpp)
list(APPEND HF_TEST_app_SOURCES
  app/ChestHuntingKillTest.cpp
)
list(APPEND HF_TEST_app_SOURCES
  app/NextDayRunTest.cpp
  app/OfferIconPlayTest.cpp
)


list(APPEND HF_TEST_app_SOURCES
  app/HomeDialoguePlayTest.cpp
)

list(APPEND HF_TEST_app_SOURCES
  app/MapTripsTest.cpp
)
list(APPEND HF_TEST_app_SOURCES app/QuestWindowPlayTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/LegacyOffersKillTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/HomeTutorialPlayTest.cpp)
list(APPEND HF_TEST_app_SOURCES app/AllQuestWindowPlayTest.cpp)
