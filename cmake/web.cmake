# The browser build's libraries: built by scripts/build-web-deps into GD_WEB_DEPS (a prefix of
# static archives), presented under the same target names the desktop build gets from pkg-config,
# so engine/ and src/ link the same way on both. Archives are linked by path: a bare
# -lSDL2_mixer would quietly become emscripten's own download-at-build-time port.
set(GD_WEB_DEPS "" CACHE PATH "Prefix of the browser build's libraries (scripts/build-web-deps)")
if(NOT EXISTS "${GD_WEB_DEPS}/lib/libSDL2.a")
    message(FATAL_ERROR "GD_WEB_DEPS (${GD_WEB_DEPS}) holds no libSDL2.a: run scripts/build-web-deps")
endif()

function(gd_web_target name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set(libs "")
    foreach(lib ${ARGN})
        list(APPEND libs "${GD_WEB_DEPS}/lib/${lib}")
    endforeach()
    # Without the SDL2 folder first, <SDL.h> would be emscripten's bundled SDL 1 header.
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${GD_WEB_DEPS}/include/SDL2;${GD_WEB_DEPS}/include"
        INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# Order matters for static archives: the users before what they use.
gd_web_target(PkgConfig::SDL2 libSDL2_mixer.a libSDL2_image.a libSDL2_ttf.a libfreetype.a libSDL2.a libz.a)
gd_web_target(PkgConfig::LUAJIT liblua5.1.a)
gd_web_target(PkgConfig::SQLITE3 libsqlite3.a)
gd_web_target(PkgConfig::EXPAT libexpat.a)
gd_web_target(PkgConfig::ZLIB libz.a)
# The remote parameters go through the browser's fetch (host/web), not libcurl.
add_library(PkgConfig::CURL INTERFACE IMPORTED GLOBAL)
# Header-only libraries from Debian, seen through a folder of their own (all of /usr/include
# would bring the host's C library headers into the browser build).
set(GD_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${GD_WEB_HEADERS})
if(NOT EXISTS ${GD_WEB_HEADERS}/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${GD_WEB_HEADERS}/nlohmann SYMBOLIC)
endif()
include_directories(SYSTEM ${GD_WEB_HEADERS})
