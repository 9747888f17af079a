# make install and make package: the binary, its assets and the desktop files in the freedesktop
# layout under CMAKE_INSTALL_PREFIX, and a .deb of the same tree (CPack).
include(GNUInstallDirs)
set(GD_APP_ID com.qorvane.GlimmerDash)
set(GD_DESKTOP_DATA ${PROJECT_SOURCE_DIR}/host/desktop/data)
set(GD_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
set(GD_ICON_SIZES 48 64 128 256 512)

# The icon is drawn from the game's art; the man page is gzipped as Debian ships them.
set(icon_outputs ${GD_DESKTOP_OUT}/icons/glimmer-dash.svg)
foreach(size ${GD_ICON_SIZES})
    list(APPEND icon_outputs ${GD_DESKTOP_OUT}/icons/${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/desktop_icons.py --out ${GD_DESKTOP_OUT}/icons ${GD_ICON_SIZES}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/desktop_icons.py ${PROJECT_SOURCE_DIR}/assets/art/figures.py
            ${PROJECT_SOURCE_DIR}/assets/art/style.py
    COMMENT "Drawing the desktop icons"
    VERBATIM)
add_custom_command(OUTPUT ${GD_DESKTOP_OUT}/glimmer-dash.6.gz
    COMMAND sh -c "gzip -9n < '${GD_DESKTOP_DATA}/glimmer-dash.6' > '${GD_DESKTOP_OUT}/glimmer-dash.6.gz'"
    DEPENDS ${GD_DESKTOP_DATA}/glimmer-dash.6
    VERBATIM)
add_custom_target(gd_desktop_files ALL DEPENDS ${icon_outputs} ${GD_DESKTOP_OUT}/glimmer-dash.6.gz)

install(TARGETS glimmer-dash RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Where the binary looks for them (host/desktop/AssetDir.h): <bindir>/../share/glimmer-dash/assets.
install(DIRECTORY ${GD_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/glimmer-dash/assets)
install(FILES ${GD_DESKTOP_DATA}/${GD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GD_DESKTOP_DATA}/${GD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${GD_ICON_SIZES})
    install(FILES ${GD_DESKTOP_OUT}/icons/${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${GD_APP_ID}.png)
endforeach()
install(FILES ${GD_DESKTOP_OUT}/icons/glimmer-dash.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${GD_APP_ID}.svg)
install(FILES ${GD_DESKTOP_OUT}/glimmer-dash.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimmer-dash)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Qorvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maze game: steer the hero past the monsters and collect every target")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Walk the hero through a tile-map maze, dodge the monsters on their patrol paths, pick up\ncoins and stones, collect every target to open the exit and step in. Sixty levels in four\nthemes (sea, desert, forest, snow) sit on one tall scrolling map.")
if(GD_SUPPORT_EMAIL)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Qorvane <${GD_SUPPORT_EMAIL}>")
else()
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Qorvane")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # glimmer-dash_<version>_<arch>.deb
# The libraries from the binary itself; the fonts the assets link to are a package of their own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
