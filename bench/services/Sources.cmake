set(HF_BENCH_services_SOURCES
  services/ads/AdRequestBench.cpp
  services/ads/AdvertisementManagerBench.cpp
  services/ads/MediationRequestBench.cpp
  services/cloud/CloudStartupSyncBench.cpp
  services/analytics/AnalyticsPushBench.cpp
  services/device/StartupGatesBench.cpp
)
