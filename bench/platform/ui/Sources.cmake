set(HF_BENCH_ui_SOURCES
  platform/ui/UiBench.cpp
)
