# Test sources of the game folders, each listed in its own Sources.cmake
# (paths relative to tests/).
set(HF_TEST_game_SOURCES game/AnalyticsFirstRunTest.cpp game/GameBootstrapTest.cpp game/GameTypesTest.cpp
  game/ServiceBehaviourCheckTest.cpp)
foreach(folder ${HF_GAME_FOLDERS})
  include(${CMAKE_CURRENT_LIST_DIR}/${folder}/Sources.cmake)
  list(APPEND HF_TEST_game_SOURCES ${HF_TEST_game_${folder}_SOURCES})
endforeach()
