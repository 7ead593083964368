# The target `assets` fills build/assets/, where the game looks for them: the files of assets/ as they are, its
# art rasterised, and the fonts.

set(BAUBLE_ASSETS ${CMAKE_BINARY_DIR}/assets)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Adds one file, made from `source` by the command that follows, to `built_assets`.
function(bauble_asset source name)
    set(output ${BAUBLE_ASSETS}/${name})
    cmake_path(GET output PARENT_PATH folder)
    add_custom_command(OUTPUT ${output} DEPENDS ${source} COMMENT "Making asset ${name}" VERBATIM
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                       COMMAND ${ARGN} ${output})
    set(built_assets ${built_assets} ${output} PARENT_SCOPE)
endfunction()

set(built_assets)
file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
foreach(name IN LISTS names)
    set(source ${CMAKE_SOURCE_DIR}/assets/${name})
    if(name MATCHES "^(art/.*)\\.svg$")
        bauble_asset(${source} ${CMAKE_MATCH_1}.png ${RSVG_CONVERT} ${source} --output)
    else()
        bauble_asset(${source} ${name} ${CMAKE_COMMAND} -E copy ${source})
    endif()
endforeach()

foreach(family Quicksand DancingScript KaushanScript [Ll]obster)
    file(GLOB_RECURSE fonts /usr/share/fonts/${family}.[ot]tf /usr/share/fonts/${family}-*.[ot]tf)
    if(NOT fonts)
        message(FATAL_ERROR "The font ${family} is not installed; scripts/packages installs it.")
    endif()
    foreach(source IN LISTS fonts)
        cmake_path(GET source FILENAME name)
        if(NOT ${BAUBLE_ASSETS}/fonts/${name} IN_LIST built_assets)
            bauble_asset(${source} fonts/${name} ${CMAKE_COMMAND} -E copy ${source})
        endif()
    endforeach()
endforeach()

include(cmake/pictures.cmake)

add_custom_target(assets ALL DEPENDS ${built_assets})
