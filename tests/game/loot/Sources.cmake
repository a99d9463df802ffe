set(HF_TEST_game_loot_SOURCES
  game/loot/BoxTriggerTest.cpp
  game/loot/BoxUITest.cpp
  game/loot/ContainerSaverTest.cpp
  game/loot/LootConservationTest.cpp
  game/loot/LootGenerationTest.cpp
  game/loot/MailModelTest.cpp
)
