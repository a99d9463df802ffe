# Benchmarks of the screens (paths relative to bench/).
set(HF_BENCH_screens_SOURCES
  screens/cloud/CloudRestoreCheckBench.cpp
  screens/crafting/WorkbenchWindowBench.cpp
  screens/crafting/CraftingStationUseBench.cpp
  screens/hud/TimerTextBench.cpp
  screens/hud/GameHudFrameBench.cpp
  screens/inventory/DragDropBench.cpp
  screens/inventory/HomeStorageBench.cpp
  screens/mail/MailboxFrameBench.cpp
  screens/worldmap/LocationViewsBench.cpp
)
list(APPEND HF_BENCH_screens_SOURCES
  screens/hud/MetaViewsBench.cpp
)
list(APPEND HF_BENCH_screens_SOURCES
  screens/inventory/MechanismRefreshBench.cpp
)
list(APPEND HF_BENCH_screens_SOURCES
  screens/inventory/ItemTooltipBench.cpp
)
list(APPEND HF_BENCH_screens_SOURCES
  screens/crafting/InventoryCraftHintsBench.cpp
)
list(APPEND HF_BENCH_screens_SOURCES screens/shop/ShopWindowBench.cpp)
list(APPEND HF_BENCH_screens_SOURCES screens/hud/DailyRewardWindowBench.cpp)
list(APPEND HF_BENCH_screens_SOURCES screens/inventory/StoragePickerCandidatesBench.cpp)
list(APPEND HF_BENCH_screens_SOURCES screens/shop/OfferPlacementsBench.cpp)
list(APPEND HF_BENCH_screens_SOURCES screens/hud/MiniTutorialDrainBench.cpp)
list(APPEND HF_BENCH_screens_SOURCES screens/shop/OfferPopupTimersBench.cpp)
list(APPEND HF_BENCH_screens_SOURCES screens/hud/BattlePassLevelsBench.cpp)
list(APPEND HF_BENCH_screens_SOURCES screens/hud/QuestWindowTabBench.cpp)
list(APPEND HF_BENCH_screens_SOURCES
  screens/worldmap/AutoGatherBench.cpp
)
list(APPEND HF_BENCH_screens_SOURCES screens/hud/DailyTaskAndQuestBarBench.cpp)
