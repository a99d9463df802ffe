# What a program exports to the modules it opens (cmake/BackendModule.cmake).
#
# A program linking the module loaders exports all its symbols (-rdynamic)
# unless it names its exports with hf_list_module_exports: the game exports
# some 30,000 symbols otherwise, and its start pays for the size of that table.

# For the link options of the module loaders: -rdynamic unless the program
# lists its exports.
set(HF_EXPORT_TO_MODULES "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:HF_LISTS_MODULE_EXPORTS>>>:-rdynamic>")

# Every module file the build makes (hf_add_backend and the others).
function(hf_register_module target)
  set_property(GLOBAL APPEND PROPERTY HF_MODULE_TARGETS ${target})
endfunction()

# The program exports what the modules define or use and the global symbols of
# the archives linked into it (ARCHIVES), instead of everything.
function(hf_list_module_exports target)
  cmake_parse_arguments(ARG "" "" "ARCHIVES" ${ARGN})
  get_property(modules GLOBAL PROPERTY HF_MODULE_TARGETS)
  set(files)
  foreach(module ${modules})
    list(APPEND files $<TARGET_FILE:${module}>)
  endforeach()
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}-exports.list)
  set(script ${PROJECT_SOURCE_DIR}/cmake/module-exports.sh)
  add_custom_command(OUTPUT ${list}
    COMMAND sh ${script} ${CMAKE_NM} ${list} ${files} ${ARG_ARCHIVES}
    DEPENDS ${script} ${modules} ${ARG_ARCHIVES}
    COMMENT "Listing the symbols ${target} exports to the modules" VERBATIM)
  add_custom_target(${target}_module_exports DEPENDS ${list})
  add_dependencies(${target} ${target}_module_exports)
  set_target_properties(${target} PROPERTIES HF_LISTS_MODULE_EXPORTS ON)
  target_link_options(${target} PRIVATE -Wl,--dynamic-list=${list})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
endfunction()
