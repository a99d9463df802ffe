set(HF_BENCH_device_SOURCES
  platform/device/SavedGamesFolderBench.cpp
  platform/device/AchievementsStoreBench.cpp
)
