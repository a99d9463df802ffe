# Benchmarks of the game folders, each listed in its own Sources.cmake
# (paths relative to bench/).
set(HF_BENCH_game_SOURCES)
foreach(folder ${HF_GAME_FOLDERS})
  include(${CMAKE_CURRENT_LIST_DIR}/${folder}/Sources.cmake)
  list(APPEND HF_BENCH_game_SOURCES ${HF_BENCH_game_${folder}_SOURCES})
endforeach()
