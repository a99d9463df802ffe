# Benchmarks of the UI foundation (paths relative to bench/).
set(HF_BENCH_ui_SOURCES
  ui/audio/SoundOnClickBench.cpp
  ui/settings/SettingsWindowBench.cpp
  ui/general/ManagerBaseBench.cpp
  ui/general/TriggerPromptFollowBench.cpp
  ui/general/TriggerSelectionBench.cpp
  ui/layout/LayoutBench.cpp
  ui/markers/ScreenMarkerLayerBench.cpp
  ui/windows/WindowShowHideBench.cpp
)
list(APPEND HF_BENCH_ui_SOURCES ui/scrolling/HorizontalElementScrollingBench.cpp)
list(APPEND HF_BENCH_ui_SOURCES ui/layout/FlowLayoutBench.cpp)
