# Compiler settings shared by every target.

option(BAUBLE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")

# Designated initialisers leave fields at their defaults on purpose, and GCC 12 reports overlaps in
# std::string's operator+ that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Vectors start at zero and rotations at the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

if(BAUBLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
    # The runtimes' settings and the leaks that are not ours, linked into each program by bauble_sanitized().
    add_library(sanitizer_settings OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizers/settings.cpp)
    target_compile_definitions(sanitizer_settings
                               PRIVATE BAUBLE_LEAK_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/sanitizers/leaks.supp")
endif()

# Gives the programs named the sanitizers' settings, in the build that has them.
function(bauble_sanitized)
    if(BAUBLE_SANITIZE)
        foreach(program ${ARGN})
            target_link_libraries(${program} PRIVATE sanitizer_settings)
            target_link_options(${program} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
        endforeach()
    endif()
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
