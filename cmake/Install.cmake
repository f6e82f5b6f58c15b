# An installed game finds its files in ../share/soruna, seen from the program.

include(GNUInstallDirs)
set(SORUNA_DATA_DIR share/soruna)

install(TARGETS soruna DESTINATION bin)
install(DIRECTORY assets/ DESTINATION ${SORUNA_DATA_DIR} REGEX "/assets/(art|music|sounds)$" EXCLUDE)
install(DIRECTORY ${SORUNA_BAKED_DIR}/atlases ${SORUNA_BAKED_DIR}/audio DESTINATION ${SORUNA_DATA_DIR}
    PATTERN "*.png" EXCLUDE)
install(FILES packaging/soruna.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/soruna.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
