set(HF_BENCH_services_billing_SOURCES
  services/billing/BillingServiceBench.cpp
  services/billing/StoreConnectBench.cpp
)
