# Precompiled headers: the standard library, glm and the scene headers that nearly every source
# of the engine, the game and the players includes make up most of what each source's compile
# parses (a small component's file is 120 000 lines once preprocessed, its own code a few
# hundred). Parsing them once per library instead of once per file is the largest single cut
# in the build's time. The headers are only added in front of each source: every file still
# includes what it uses, and builds without them (-DESCAPE_PCH=OFF).
option(ESCAPE_PCH "Precompile the common headers of the engine, the game and the tests" ON)

set(ESCAPE_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>
  [["engine/scene/TypeInfo.h"]] [["engine/scene/GameObject.h"]] [["engine/scene/World.h"]])

# The libraries share one precompiled header: they are compiled with the same options. A target
# with options of its own (definitions, another language level) needs its own: the compiler
# does not use a precompiled header made with other options.
function(escape_precompile_libraries first)
  if(NOT ESCAPE_PCH)
    return()
  endif()
  target_precompile_headers(${first} PRIVATE ${ESCAPE_PCH_HEADERS})
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${first})
  endforeach()
endfunction()

# A library defined later that shares the libraries' precompiled header.
function(escape_reuse_precompiled target from)
  if(ESCAPE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# A target with its own precompiled header: the common headers and the ones given.
function(escape_precompile target)
  if(NOT ESCAPE_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ESCAPE_PCH_HEADERS} ${ARGN})
endfunction()

# GCC 12 warns of bounds it imagines in the standard library's own string concatenation once
# that code is inlined at -O2 (the same false positive as the -Wrestrict one named in the top
# CMakeLists.txt). Inside a system header the warning is hidden; from a precompiled header the
# compiler no longer knows that the code came from one, and reports it in every file that joins
# strings. Later compilers, and clang in the sanitised and web builds, keep the check.
if(ESCAPE_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
