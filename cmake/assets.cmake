# The programs look for their files in ../share/tumbleduel, beside bin/: assets/ as written, built/ as generated.
set(SHARE_DIR ${PROJECT_BINARY_DIR}/share/tumbleduel)
set(BUILT_ASSETS_DIR ${SHARE_DIR}/built)
file(MAKE_DIRECTORY ${BUILT_ASSETS_DIR}/fonts)
file(RELATIVE_PATH assets ${SHARE_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets} ${SHARE_DIR}/assets SYMBOLIC)

foreach(weight Black Bold)
    find_file(FONT_${weight} NAMES LeagueSpartan-${weight}.otf LeagueSpartan-${weight}.ttf REQUIRED
        PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
        PATH_SUFFIXES share/fonts/opentype/league-spartan share/fonts/truetype/league-spartan share/fonts/OTF)
    string(TOLOWER ${weight} name)
    file(COPY_FILE ${FONT_${weight}} ${BUILT_ASSETS_DIR}/fonts/${name}.otf ONLY_IF_DIFFERENT)
endforeach()

# The version code is written down once, among the build's constants.
set(constants ${PROJECT_SOURCE_DIR}/src/core/config/constants.hpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${constants})
file(READ ${constants} constants_text)
if(NOT constants_text MATCHES "APP_VERSION_CODE = ([0-9]+)")
    message(FATAL_ERROR "${constants} has no APP_VERSION_CODE.")
endif()
file(CONFIGURE OUTPUT ${BUILT_ASSETS_DIR}/bundle_version_code_utility.txt CONTENT "${CMAKE_MATCH_1}")

# Every asset builder adds its target to this one, and every program that runs the game depends on it.
add_custom_target(built_assets ALL)
