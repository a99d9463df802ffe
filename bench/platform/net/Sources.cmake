set(HF_BENCH_net_SOURCES
  platform/net/UriBench.cpp
)
