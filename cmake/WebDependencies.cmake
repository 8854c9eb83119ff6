# The web build compiles with emscripten, whose sysroot holds no third-party headers. The
# header-only libraries the engine and the headless player use (glm, nlohmann-json, CLI11, stb)
# come from the same Debian packages as the native build's; only their own folders are put on the
# include path (a link farm in the build tree), never /usr/include itself, whose C library
# headers are the host's, not the web's.
set(ESCAPE_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-headers")
file(MAKE_DIRECTORY ${ESCAPE_WEB_HEADERS})
foreach(folder nlohmann glm CLI stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${ESCAPE_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()

add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${ESCAPE_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)
add_library(glm::glm ALIAS web_headers)
# The stb headers are included by their own names, as Debian's pkg-config file has it.
add_library(web_stb INTERFACE)
target_include_directories(web_stb SYSTEM INTERFACE ${ESCAPE_WEB_HEADERS}/stb)

# The game reports failures as exceptions (a save that cannot be written, damaged content), so
# they must be caught in the web build too: emscripten's default aborts on the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The compiler warns that it finds the coroutine types in std::experimental (where this C++
# library has them, see engine/time/StdCoroutine.h); that is the one place they are.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Debian's emscripten runs its JavaScript optimiser on Debian's acorn module, which node finds
# only on this module path; the link step gets it whatever the shell's environment holds.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Sources silence GCC's own warnings around third-party headers by name; clang does not know
# some of those names (-Wuseless-cast), which is no fault of the code.
add_compile_options(-Wno-unknown-warning-option)

# Sources are compiled by emscripten's clang directly, with the options em++ would hand it, and
# only the links and archives go through em++ and emar. em++ is a Python program that spends a
# third of a second starting on every call, which over the build's 230 sources is as much CPU
# time as a tenth of the build; the objects are byte for byte those em++ makes. em++ prints the
# options (--cflags, given the options that change them: -fexceptions) and, with -v, the clang
# it runs (here on an empty source). -DESCAPE_WEB_DIRECT_COMPILE=OFF compiles through em++ again.
option(ESCAPE_WEB_DIRECT_COMPILE "Compile the web build's sources with emscripten's clang directly" ON)
if(ESCAPE_WEB_DIRECT_COMPILE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} --cflags -fexceptions
    OUTPUT_VARIABLE web_cflags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE web_cflags_rc)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -v -E -x c++ /dev/null -o /dev/null
    OUTPUT_VARIABLE web_clang_out ERROR_VARIABLE web_clang_out RESULT_VARIABLE web_clang_rc)
  # The first line of `em++ -v` is its clang's command line: "/usr/bin/clang++-14" -target ...
  string(REGEX MATCH "^[ ]*\"([^\"]+)\"" web_clang_line "${web_clang_out}")
  set(web_clang "${CMAKE_MATCH_1}")
  if(NOT web_cflags_rc EQUAL 0 OR NOT web_clang_rc EQUAL 0 OR web_cflags STREQUAL ""
     OR NOT EXISTS "${web_clang}")
    message(FATAL_ERROR "cannot read em++'s clang and its options (em++ --cflags, em++ -v); "
                        "configure with -DESCAPE_WEB_DIRECT_COMPILE=OFF to compile through em++")
  endif()
  set(CMAKE_CXX_COMPILE_OBJECT
      "\"${web_clang}\" ${web_cflags} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")
endif()
