# Each concern keeps its own list in <concern>/Sources.cmake, appending paths
# relative to tests/.
set(HF_TEST_game_actors_SOURCES)
foreach(concern IN ITEMS base ai character effects spawning companions boss turrets)
  include(${CMAKE_CURRENT_LIST_DIR}/${concern}/Sources.cmake OPTIONAL)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/mechanisms/Sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/bots/Sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/passive/Sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/special/Sources.cmake OPTIONAL)
