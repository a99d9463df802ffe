set(HF_BENCH_prefs_SOURCES
  platform/prefs/SqlitePreferencesBench.cpp
)
