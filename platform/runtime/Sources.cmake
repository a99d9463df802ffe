set(HF_runtime_SOURCES
  runtime/Log.cpp
  runtime/Object.cpp
)
