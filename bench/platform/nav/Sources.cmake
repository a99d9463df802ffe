set(HF_BENCH_nav_SOURCES
  platform/nav/NavBench.cpp
)
