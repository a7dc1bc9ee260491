# The same layout as in the build folder, so the installed game finds its files from any prefix.
install(TARGETS tumbleduel DESTINATION bin)
install(DIRECTORY assets ${BUILT_ASSETS_DIR} DESTINATION share/tumbleduel PATTERN README.md EXCLUDE)
install(FILES assets/desktop/tumbleduel.desktop DESTINATION share/applications)
install(FILES assets/desktop/tumbleduel.svg DESTINATION share/icons/hicolor/scalable/apps)
