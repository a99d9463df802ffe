# Every third-party library comes from a Debian package installed by scripts/setup.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Bullet REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

find_path(HF_RECAST_INCLUDE recastnavigation/DetourNavMesh.h REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(HF_${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
add_library(hf_recast INTERFACE)
target_include_directories(hf_recast SYSTEM INTERFACE ${HF_RECAST_INCLUDE}/recastnavigation)
target_link_libraries(hf_recast INTERFACE ${HF_DetourTileCache_LIBRARY} ${HF_DetourCrowd_LIBRARY}
  ${HF_Detour_LIBRARY} ${HF_Recast_LIBRARY})

add_library(hf_bullet INTERFACE)
target_include_directories(hf_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(hf_bullet INTERFACE ${BULLET_LIBRARIES})

# The window front end is optional: the game and every test run without it.
find_package(SDL2 QUIET)
find_package(SDL2_ttf QUIET)
find_package(SDL2_image QUIET)
pkg_check_modules(IMGUI QUIET IMPORTED_TARGET imgui)
if(SDL2_FOUND AND SDL2_ttf_FOUND AND SDL2_image_FOUND AND IMGUI_FOUND)
  set(HF_HAVE_SDL ON)
else()
  set(HF_HAVE_SDL OFF)
endif()

# The desktop notifications over the session bus are optional too: without
# libdbus-1 the notification centre records what is due and shows nothing.
pkg_check_modules(DBUS QUIET IMPORTED_TARGET dbus-1)
if(DBUS_FOUND)
  set(HF_HAVE_DBUS ON)
else()
  set(HF_HAVE_DBUS OFF)
endif()

if(HF_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(HF_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
