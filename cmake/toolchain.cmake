# Compiler settings, and the functions that make every target.

option(TIDECAST_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(TIDECAST_QUICK "Leave the game above the framework unoptimised, for quicker rebuilds" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A run must be a function of its seed, so no fused multiply-add.
add_compile_options(-g1 -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-braces
                    -Wno-overloaded-virtual -Wno-potentially-evaluated-expression "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)
set(OPTIMISED -O2)
if(TIDECAST_SANITIZE)
    set(OPTIMISED -O1)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
include_directories(src tools)

# Clang instantiates the templates of a precompiled header once, where GCC does so again for every file: with a thousand
# files that makes the build three times as fast. A header serves only targets with the same options, hence flavours.
function(tide_flavour flavour optimisation)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
    add_library(tide_pch_${flavour} OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
    target_compile_options(tide_pch_${flavour} PRIVATE ${optimisation})
    target_precompile_headers(tide_pch_${flavour} PRIVATE
        <algorithm> <array> <cmath> <cstdint> <cstring> <filesystem> <functional> <limits> <map> <memory> <numeric>
        <optional> <ranges> <set> <span> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

function(tide_use_flavour target flavour)
    get_target_property(options tide_pch_${flavour} COMPILE_OPTIONS)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
    target_precompile_headers(${target} REUSE_FROM tide_pch_${flavour})
endfunction()

# A library of every source below a folder, main.cpp aside.
function(tide_library name folder flavour)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} OBJECT ${sources})
        tide_use_flavour(${name} ${flavour})
    endif()
endfunction()

# A program made of one main file and the libraries that follow it.
function(tide_program name main)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
        add_executable(${name} ${main})
        tide_use_flavour(${name} base)
        foreach(library ${ARGN} tide_game_dependencies)
            if(TARGET ${library})
                target_link_libraries(${name} PRIVATE ${library})
            endif()
        endforeach()
    endif()
endfunction()

set(SCENE_HEADERS <engine/assets/assets.h> <engine/core/callback.h> <engine/core/format.h> <engine/core/global.h>
    <engine/core/problems.h> <engine/scene/rect_transform.h> <engine/scene/world.h>)
set(SCRIPT_HEADERS ${SCENE_HEADERS} <framework/data/data_table.h> <framework/media/assets/fw_asset_request_pack.h>
    <framework/script/fw_script_singleton_base.h> <framework/script/fw_state_controller.h>
    <framework/ui/fw_anim_ui_base.h> <framework/ui/fw_ui_manager.h>)
if(TIDECAST_QUICK)
    set(GAME_OPTIMISATION -O0)
else()
    set(GAME_OPTIMISATION ${OPTIMISED})
endif()
