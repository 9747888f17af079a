# Builds the game's assets from the sources in assets/ into GD_ASSET_DIR.
# tools/build_assets.py regenerates only what changed, so the target always runs.
if(GD_BUILD_ASSETS)
    add_custom_target(gd_assets ALL
        COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/build_assets.py
                --src ${PROJECT_SOURCE_DIR}/assets --out ${GD_ASSET_DIR}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Building assets"
        VERBATIM)
endif()
