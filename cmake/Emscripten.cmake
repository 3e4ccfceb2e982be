# The engine built with emscripten: every program of this build is a generator or a
# unit test that node runs (the toolchain's CROSSCOMPILING_EMULATOR), at build time
# or under CTest.

# Plain node: emcmake's default emulator adds a flag for threads that node 20
# refuses, and these programs use no threads.
find_program(NODE_JS_EXECUTABLE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE_JS_EXECUTABLE})

# The programs read and write the host's files like their native builds
# (NODERAWFS), the walk's heap grows as it needs, and the module compiles at once
# rather than through node's fetch, which cannot load a file path.
add_link_options(-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)

# Each program runs for seconds at most: the compiler's optimisation pays, the
# whole-module one at link time does not (and its JavaScript pass would need
# Debian's acorn on NODE_PATH). The last -O on the link line wins.
add_link_options(-O1)

# The site's build (MinSizeRel, scripts/web.sh) is what the pupils download:
# link-time optimisation across the libraries drops what no page calls, and the
# compiler's -Oz, which wins over the build type's -Os, saves a little more.
if(CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
  add_compile_options(-flto -Oz)
  add_link_options(-flto)
endif()
