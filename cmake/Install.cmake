# The installed game is relocatable: the program finds its assets by a path relative to itself.

include(GNUInstallDirs)

set(application_id org.bannerhold.Bannerhold)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR} OUTPUT_VARIABLE data_path)
target_compile_definitions(bannerhold PRIVATE BANNERHOLD_INSTALLED_ASSETS="${data_path}/bannerhold")

# Before it is installed, the program finds them through a link beside it.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

install(TARGETS bannerhold)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bannerhold)
install(FILES packaging/${application_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${application_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/bannerhold.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES assets/icons/bannerhold.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${application_id}.svg)
foreach(size 48 128 256)
    install(FILES packaging/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${application_id}.png)
endforeach()
