# Applied to our own targets only; dependency headers are system includes.
# Also precompiles the common headers of a target with a few sources or more
# (cmake/Precompiled.cmake); for one or two the precompiling costs more than it saves.
function(hf_target_defaults target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count GREATER_EQUAL 4)
    hf_precompile_common(${target})
  endif()
  hf_unity_build(${target})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(HF_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Every finding stops the program: undefined behaviour too, not only memory errors.
  if(HF_FUZZ)
    # libFuzzer's coverage on all of our code; the fuzz targets link its driver.
    # Clang 14's function check misreads coroutine frames, so it is left out.
    # Line tables only, as in the sanitized build: a finding still names each
    # function, file and line.
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
      -fno-sanitize-recover=all -fno-omit-frame-pointer -gline-tables-only)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  elseif(HF_SANITIZE)
    # Line tables only (-g1): a finding still names every function, file and
    # line, while the test programs stay a fraction of their size with full
    # debug info (the game tests' 2.9 GB took 12 GB of memory to link).
    # Optimised a little (-O1): the sanitized tests take half the time they take
    # without, for about a third more compile time. Two of the flow warnings
    # that only optimisation enables misfire here on the standard library's
    # own code (std::function in <regex>, a member-function pointer call) and
    # stay warnings; without optimisation they are never given at all.
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer -g1 -O1)
    if(HF_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized -Wno-error=stringop-overflow)
    endif()
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
