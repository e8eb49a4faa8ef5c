# The compiler, its flags and the compile cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Quorvane needs clang 19 or later: g++ 12 destroys a temporary in a co_await expression twice. "
        "Use a preset, such as `cmake --preset release`.")
endif()

set(QUORVANE_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
option(QUORVANE_FUZZ "Build the fuzz target" OFF)
option(QUORVANE_UNITY "Compile the files of a folder in batches" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(
    -Wall -Wextra -Werror
    -Wno-missing-field-initializers # designated initialisers leave out what has a default
    -Wno-invalid-offsetof           # type descriptions locate fields by offset
    -Wno-deprecated-declarations    # std::stable_sort of libstdc++ 12 trips over itself
    -ffp-contract=off               # formulas are float32, left to right, on every machine
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=lld-19)
include_directories(${CMAKE_SOURCE_DIR})

if(QUORVANE_SANITIZERS)
    add_compile_options(-fsanitize=${QUORVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORVANE_SANITIZERS})
endif()
if(QUORVANE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/cached-compile.sh ${CMAKE_SOURCE_DIR})
endif()
