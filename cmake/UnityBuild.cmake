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
#
# A target may set HF_UNITY_BATCH to put fewer sources to a unit: a unit's
# memory is mostly its headers' parse, so the test programs' units, whose
# sources each include much of the game, take four (see tests/CMakeLists.txt).
option(HF_UNITY "Compile each target's sources eight to a translation unit" OFF)

set(HF_UNITY_ALONE_FILE ${CMAKE_CURRENT_LIST_DIR}/UnityAlone.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HF_UNITY_ALONE_FILE})
file(STRINGS ${HF_UNITY_ALONE_FILE} HF_UNITY_ALONE REGEX "^[^#]")
list(TRANSFORM HF_UNITY_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)

# The units are written here rather than by CMake's own unity build, which
# includes each source by its absolute path: a clone in another folder would
# then compile different text and miss the compiler cache for every unit.
# Here each is included by its path in the source tree (the tree's root is on
# the include path), so the units are the same in every clone. The batching
# follows CMake's: the target's sources in order, eight to a unit (or the
# target's HF_UNITY_BATCH), leaving alone those listed and those with compile
# settings of their own.
function(hf_unity_build target)
  if(NOT HF_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batched)
  foreach(source ${sources})
    if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    string(FIND "${path}" "${PROJECT_SOURCE_DIR}/" in_tree)
    string(FIND "${path}" "${PROJECT_BINARY_DIR}/" in_build)
    if(NOT in_tree EQUAL 0 OR in_build EQUAL 0 OR path IN_LIST HF_UNITY_ALONE)
      continue()
    endif()
    set(own_settings OFF)
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
      if(value)
        set(own_settings ON)
      endif()
    endforeach()
    if(NOT own_settings)
      list(APPEND batched ${path})
    endif()
  endforeach()
  list(LENGTH batched count)
  if(count LESS 2)
    return()
  endif()
  # A class of one source that uses another's file-local type is, to GCC, a
  # header's class once both are included into one unit; alone it never warns.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  get_target_property(batch ${target} HF_UNITY_BATCH)
  if(NOT batch)
    set(batch 8)
  endif()
  set(units)
  set(index 0)
  foreach(start RANGE 0 ${count} ${batch})
    if(start EQUAL count)
      break()
    endif()
    list(SUBLIST batched ${start} ${batch} members)
    set(content "")
    foreach(path ${members})
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(unit ${binary_dir}/CMakeFiles/${target}.dir/Unity/unity_${index}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${content}" @ONLY)
    list(APPEND units ${unit})
    math(EXPR index "${index} + 1")
  endforeach()
  set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${units})
endfunction()
