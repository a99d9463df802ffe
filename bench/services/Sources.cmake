set(HF_BENCH_services_SOURCES
  services/ads/AdvertisementManagerBench.cpp
)
