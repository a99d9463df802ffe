set(HF_BENCH_assets_SOURCES
  platform/assets/ResourcesBench.cpp
)
