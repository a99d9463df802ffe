set(HF_BENCH_runtime_SOURCES
  platform/runtime/EventBench.cpp
  platform/runtime/FrameSchedulerBench.cpp
)
