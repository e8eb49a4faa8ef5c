# How a folder of sources becomes a target.

set(UNITY_BATCH_SIZE 8)
set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Joins the sources of each folder into batches, so that the headers they share are parsed once.
function(make_unity_batches result)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} folder)
        list(APPEND sources_of_${folder} ${source})
        list(LENGTH sources_of_${folder} count)
        math(EXPR index "(${count} - 1) / ${UNITY_BATCH_SIZE}")
        list(APPEND batches ${folder}_${index})
        string(APPEND text_of_${folder}_${index} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch ${batches})
        file(CONFIGURE OUTPUT unity/${batch}.cpp CONTENT "${text_of_${batch}}")
        list(APPEND files ${CMAKE_BINARY_DIR}/unity/${batch}.cpp)
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${patterns})
    if(QUORVANE_UNITY AND sources)
        make_unity_batches(sources ${sources})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# An object library, so that the linker never drops a type that only registers itself.
function(add_layer name)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders ${name})
    endif()
    find_sources(sources ${folders})
    add_library(${name} OBJECT ${sources})
    target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
endfunction()

# A program made of the given folders and all three layers.
function(add_program name)
    find_sources(sources ${ARGN})
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE game framework engine)
        target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
    endif()
endfunction()
