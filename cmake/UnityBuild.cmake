# Unity builds: each target's sources compiled eight to a translation unit.
# The release, sanitized and fuzz builds compile every source from nothing on a
# fresh machine, and most of a source's compile goes into the headers it
# includes and the (instrumented) code of their inline functions; eight
# together parse and compile them once, which about halves the sanitized and
# fuzz builds. The dev build compiles each source alone, so a source that only
# compiles beside another (a missing include) still fails there.
#
# Sources compiled together share one anonymous namespace, so a file-local
# name that two of them define clashes. A source listed in
# cmake/UnityAlone.txt is compiled on its own instead; a new clash is mended by
# renaming the file-local name or by listing the source there.
option(HF_UNITY "Compile each target's sources eight to a translation unit" OFF)

set(HF_UNITY_ALONE_FILE ${CMAKE_CURRENT_LIST_DIR}/UnityAlone.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HF_UNITY_ALONE_FILE})
file(STRINGS ${HF_UNITY_ALONE_FILE} HF_UNITY_ALONE REGEX "^[^#]")
list(TRANSFORM HF_UNITY_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)

function(hf_unity_build target)
  if(NOT HF_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # A class of one source that uses another's file-local type is, to GCC, a
  # header's class once both are included into one unit; alone it never warns.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(alone)
  foreach(source ${sources})
    if(source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(path IN_LIST HF_UNITY_ALONE)
      list(APPEND alone ${path})
    endif()
  endforeach()
  if(alone)
    set_source_files_properties(${alone} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
