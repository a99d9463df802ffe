set(HF_BENCH_render_SOURCES
  platform/render/CanvasDrawBench.cpp
)
