set(HF_BENCH_engine_SOURCES
  platform/engine/EngineBench.cpp
)
