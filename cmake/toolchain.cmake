# Compiler settings, and the two functions that make every target.

option(TIDECAST_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A run must be a function of its seed, so no fused multiply-add. -Wrestrict misfires inside GCC 12's std::string.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)
if(TIDECAST_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-O2)
endif()
include_directories(src tools)

# One precompiled header serves every target, so all of them must be compiled with the same definitions.
function(tide_precompiled_header)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
    add_library(tide_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
    target_precompile_headers(tide_pch PRIVATE
        <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits> <map> <memory> <numeric> <optional> <set>
        <span> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endfunction()

# A library of every source below a folder, main.cpp aside.
function(tide_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_precompile_headers(${name} REUSE_FROM tide_pch)
    endif()
endfunction()

# A program made of one main file and the libraries that follow it.
function(tide_program name main)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
        add_executable(${name} ${main})
        target_precompile_headers(${name} REUSE_FROM tide_pch)
        foreach(library ${ARGN} tide_game_dependencies)
            if(TARGET ${library})
                target_link_libraries(${name} PRIVATE ${library})
            endif()
        endforeach()
    endif()
endfunction()
