# The library headers that nearly every file needs, compiled once per target.
set(BAUBLE_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# bauble_layer(<name> [ON <layer below>] [WHOLE])
#
# Makes a library of everything in src/<name> but a main.cpp. Its include path holds a link to that folder alone, so a file
# can include its own layer and those below it, and nothing else. WHOLE links every object file into whatever
# links the layer directly.
function(bauble_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "WHOLE" "ON" "")
    set(folder ${CMAKE_SOURCE_DIR}/src/${name})
    set(view ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${view})
        target_link_libraries(${name} INTERFACE ${layer_ON})
        return()
    endif()

    if(layer_WHOLE)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${layer_ON})
    target_precompile_headers(${name} PRIVATE ${BAUBLE_COMMON_HEADERS})
endfunction()
