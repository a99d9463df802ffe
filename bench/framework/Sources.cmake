set(HF_BENCH_framework_SOURCES
  framework/EventManagerBench.cpp
  framework/SheetImportBench.cpp
  framework/StateBench.cpp
  framework/UtilityBench.cpp
)
