set(HF_BENCH_animation_SOURCES
  platform/animation/AnimatorBench.cpp
)
