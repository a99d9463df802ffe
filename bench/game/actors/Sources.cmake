# Each concern keeps its own list in <concern>/Sources.cmake, appending paths
# relative to bench/.
set(HF_BENCH_game_actors_SOURCES)
foreach(concern IN ITEMS base ai character effects spawning companions turrets bots)
  include(${CMAKE_CURRENT_LIST_DIR}/${concern}/Sources.cmake OPTIONAL)
endforeach()
