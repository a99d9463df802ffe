set(HF_TEST_game_loot_SOURCES
  game/loot/BoxTriggerTest.cpp
  game/loot/BoxUITest.cpp
  game/loot/ContainerSaverTest.cpp
  game/loot/LootConservationTest.cpp
  game/loot/LootGenerationTest.cpp
  game/loot/mail/MailRunTest.cpp
  game/loot/containers/ContainersTest.cpp
  game/loot/containers/ForestBoxTest.cpp
  game/loot/lootbox/LootboxModelTest.cpp
  game/loot/lootbox/LootboxRunTest.cpp
)
list(APPEND HF_TEST_game_loot_SOURCES game/loot/fillers/StarterBoxFillerTest.cpp)
list(APPEND HF_TEST_game_loot_SOURCES game/loot/fillers/ContainerRequiredItemsTest.cpp)
list(APPEND HF_TEST_game_loot_SOURCES
  game/loot/storage/ContainerStorageTest.cpp
  game/loot/storage/HomeChestStorageTest.cpp
  game/loot/storage/HomeStorageBoxTest.cpp
  game/loot/storage/InventoryBagStorageTest.cpp
  game/loot/storage/OwnCollectionStorageTest.cpp
  game/loot/storage/RaiderLootTest.cpp
  game/loot/storage/StoragePropertyTest.cpp
)
list(APPEND HF_TEST_game_loot_SOURCES game/loot/storage/StorageCallsTest.cpp)
