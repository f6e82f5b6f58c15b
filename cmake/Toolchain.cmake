# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_compile_options(-Wall -Wextra -pipe)

find_program(CCACHE ccache)
if(CCACHE)
    # Without this sloppiness ccache refuses precompiled headers. With the source folder as the base, paths below it
    # are hashed as relative ones, so every clone and worktree of a commit hits the same cache entries; the debug
    # information names the source folder as "." for the same reason.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true ${CCACHE})
    add_compile_options(-fpch-preprocess -fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives only point at their objects, so relinking after one edit stays quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Sets RESULT to every .cpp file below the given folders.
function(soruna_sources RESULT)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE FILES CONFIGURE_DEPENDS ${ARGN})
    set(${RESULT} ${FILES} PARENT_SCOPE)
endfunction()
