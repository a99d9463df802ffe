set(HF_BENCH_codec_SOURCES
  platform/codec/JsonTableBench.cpp
)
