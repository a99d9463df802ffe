set(HF_BENCH_app_SOURCES
  app/StartupBench.cpp
  app/MainRoadBench.cpp
)
