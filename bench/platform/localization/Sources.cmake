set(HF_BENCH_localization_SOURCES
  platform/localization/LocalizationBench.cpp
)
