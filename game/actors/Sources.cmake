# Creatures, their behaviour and their spawning. Each concern keeps its own
# list in <concern>/Sources.cmake, appending paths relative to game/.
set(HF_game_actors_SOURCES)
foreach(concern IN ITEMS base ai character effects spawning companions boss turrets)
  include(${CMAKE_CURRENT_LIST_DIR}/${concern}/Sources.cmake OPTIONAL)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/mechanisms/Sources.cmake OPTIONAL)
# The raid location's hunters, as the location noise uses them.
include(${CMAKE_CURRENT_LIST_DIR}/raid/Sources.cmake OPTIONAL)
# The armed human bots.
include(${CMAKE_CURRENT_LIST_DIR}/bots/Sources.cmake OPTIONAL)
# The animals that run from the player.
include(${CMAKE_CURRENT_LIST_DIR}/passive/Sources.cmake OPTIONAL)
# The special creatures: self-healing, plain-hit, the Halloween boss.
include(${CMAKE_CURRENT_LIST_DIR}/special/Sources.cmake OPTIONAL)
