# Precompiled headers. Most of a translation unit's compile time goes into
# parsing the standard library, which nearly every source reaches through the
# engine's headers; each target parses it once into a precompiled header that
# every one of its sources then loads (CMake puts it first, with -include).
# The compiler cache keeps working (its sloppiness allows precompiled headers).
#
#   hf_precompile_common(<target>)   the standard headers below (hf_target_defaults
#                                    applies it to a target of four sources or more)
#   hf_precompile_tests(<target>)    adds GoogleTest, for test programs
#
# The list holds what most sources include anyway. The JSON library is not in
# it: only about one source in eight includes it, and loading the larger header
# cost the other seven more than it saved the one.
#
# On in the release and asan presets, which CI builds from nothing on a fresh
# machine. A clone in another folder still hits the compiler cache: the
# precompiling compile is cached like any other, so each build gets the same
# precompiled header back and every source that loads it the same hash. Off in
# dev, so that a source that forgets a standard include still fails there, and
# in fuzz: clang writes the build folder into its precompiled header, so there
# another clone missed the cache for every compile.
option(HF_PRECOMPILE "Precompile the common standard and test headers" OFF)

set(HF_COMMON_PRECOMPILED_HEADERS
  <algorithm> <any> <array> <atomic> <chrono> <compare> <concepts> <coroutine>
  <cstddef> <cstdint> <cstring> <deque> <exception> <filesystem> <functional>
  <iomanip> <iterator> <limits> <map> <memory> <mutex> <numeric> <optional>
  <set> <span> <sstream> <stdexcept> <string> <string_view> <tuple>
  <type_traits> <typeindex> <unordered_map> <unordered_set> <utility>
  <variant> <vector>)

function(hf_precompile_common target)
  if(HF_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${HF_COMMON_PRECOMPILED_HEADERS})
  endif()
endfunction()

function(hf_precompile_tests target)
  if(HF_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${HF_COMMON_PRECOMPILED_HEADERS} <gtest/gtest.h>)
  endif()
endfunction()

# The compiler cache keeps a compile that loads a precompiled header only when
# told that the header's macros and time stamps may be trusted; said here, so
# that a machine without that in its ccache.conf (a fresh CI machine) still
# caches every compile instead of none.
if(HF_PRECOMPILE AND HF_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${HF_CCACHE})
endif()
