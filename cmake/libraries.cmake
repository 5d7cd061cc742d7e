# The system libraries; packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(GAME REQUIRED sdl2 glesv2 egl freetype2 libunibreak openal sndfile theoradec ogg physfs libcurl
                  libcrypto fmt zlib)
pkg_check_modules(BAKE REQUIRED librsvg-2.0 libxml-2.0 cairo libzip fluidsynth theoraenc)
include_directories(SYSTEM ${GAME_INCLUDE_DIRS} ${BAKE_INCLUDE_DIRS})

add_library(tide_game_dependencies INTERFACE)
target_link_libraries(tide_game_dependencies INTERFACE ${GAME_LINK_LIBRARIES} tinygltf stb litehtml gumbo pthread)
add_library(tide_bake_dependencies INTERFACE)
target_link_libraries(tide_bake_dependencies INTERFACE ${BAKE_LINK_LIBRARIES})

tide_flavour(base ${OPTIMISED} ${SCENE_HEADERS})
tide_flavour(game ${GAME_OPTIMISATION} ${SCRIPT_HEADERS})
tide_flavour(test -O0 ${SCRIPT_HEADERS} <gmock/gmock.h>)
