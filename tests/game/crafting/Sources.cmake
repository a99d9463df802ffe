set(HF_TEST_game_crafting_SOURCES
  game/crafting/BlueprintCatalogTest.cpp
  game/crafting/ItemGrantServiceTest.cpp
)
