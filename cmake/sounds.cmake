# Builds the sound maker and runs it whenever it has changed. Its WAV files are part of `assets`.

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sounds/*.cpp)
add_executable(make_sounds ${sound_sources})
target_include_directories(make_sounds PRIVATE ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/src)

set(sounds_stamp ${CMAKE_BINARY_DIR}/sounds.stamp)
add_custom_command(
    OUTPUT ${sounds_stamp}
    # A sound whose recipe is gone must not linger.
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${BAUBLE_ASSETS}/sounds
    COMMAND make_sounds ${BAUBLE_ASSETS}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${sounds_stamp}
    DEPENDS make_sounds
    COMMENT "Making the sounds"
    VERBATIM)
add_custom_target(sounds ALL DEPENDS ${sounds_stamp})
add_dependencies(assets sounds)
