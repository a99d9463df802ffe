set(HF_BENCH_game_items_SOURCES
  game/items/InventoryOperationsBench.cpp
  game/items/ItemsBench.cpp
  game/items/EquipBagBench.cpp
  game/items/CollectionSortBench.cpp
  game/items/StackLimitBench.cpp
)
