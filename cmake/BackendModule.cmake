# A part of the engine layer over a heavy third-party library (the physics
# simulation, the navigation backend), compiled once and going two ways: into
# platform_<name>_backend, a static library that test programs and benchmarks
# link whole (platform_<name>_linked), and into the module
# lib/hollowfield/<OUTPUT>, which the game opens on first use, so that a run
# that never uses it never loads the library.
#
#   hf_add_backend(<name> OUTPUT <module file name> SOURCES <files>
#                  LINKED <file handing the table over before main>
#                  ENTRY <file exporting the module's entry function> LIBS <libraries>)
#
# The module leaves the engine's symbols undefined: they resolve against the
# program that opens it, which is linked with -rdynamic (see app/CMakeLists.txt).
# Default visibility, so that the inline functions and template statics it
# shares with the program resolve to the program's copies.
function(hf_add_backend name)
  cmake_parse_arguments(ARG "" "OUTPUT;LINKED;ENTRY" "SOURCES;LIBS" ${ARGN})
  set(objects platform_${name}_objects)
  set(archive platform_${name}_backend)
  set(module hollowfield_${name})
  add_library(${objects} OBJECT ${ARG_SOURCES})
  set_target_properties(${objects} PROPERTIES POSITION_INDEPENDENT_CODE ON)

  add_library(${archive} STATIC ${ARG_LINKED} $<TARGET_OBJECTS:${objects}>)
  target_link_libraries(${archive} PUBLIC platform)
  # The whole archive, so that the file handing over the table is kept
  # although nothing names it.
  add_library(platform_${name}_linked INTERFACE)
  target_link_libraries(platform_${name}_linked INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${archive}>")

  add_library(${module} MODULE ${ARG_ENTRY} $<TARGET_OBJECTS:${objects}>)
  set_target_properties(${module} PROPERTIES PREFIX "" OUTPUT_NAME ${ARG_OUTPUT}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/hollowfield)

  # All compile against the engine layer's headers and definitions.
  foreach(target ${objects} ${archive} ${module})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:platform,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:platform,INTERFACE_COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    hf_target_defaults(${target})
  endforeach()
  # Whatever links the engine layer gets the module built with it.
  add_dependencies(platform ${module})
endfunction()
