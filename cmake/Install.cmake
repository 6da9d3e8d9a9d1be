# What `cmake --install` puts under the prefix: the program, its desktop entry and
# metainfo, its icon in the hicolor theme (the SVG and PNGs rasterised from it for
# desktops that want fixed sizes) and the licence.
include(GNUInstallDirs)

install(TARGETS dravelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(DRAVELO_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/packaging/${DRAVELO_APP_ID}.desktop)
set(DRAVELO_METAINFO ${CMAKE_BINARY_DIR}/packaging/${DRAVELO_APP_ID}.metainfo.xml)
configure_file(packaging/desktop-entry.in ${DRAVELO_DESKTOP_ENTRY} @ONLY)
configure_file(packaging/metainfo.xml.in ${DRAVELO_METAINFO} @ONLY)
install(FILES ${DRAVELO_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DRAVELO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES assets/icon.svg DESTINATION ${icon_theme}/scalable/apps RENAME ${DRAVELO_APP_ID}.svg)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/icons)
set(icon_pngs)
foreach(side 16 24 32 48 64 128 256 512)
    set(png ${CMAKE_BINARY_DIR}/icons/${side}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND make_icon ${CMAKE_SOURCE_DIR}/assets/icon.svg ${png} ${side}
        DEPENDS make_icon ${CMAKE_SOURCE_DIR}/assets/icon.svg
        COMMENT "Rasterising the ${side} px icon"
        VERBATIM)
    install(FILES ${png} DESTINATION ${icon_theme}/${side}x${side}/apps RENAME ${DRAVELO_APP_ID}.png)
    list(APPEND icon_pngs ${png})
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pngs})

# The licences of all the binary carries, the changelog and the manual page, the last
# two compressed as Debian keeps them, without a name or date in the header so that
# two builds give the same bytes.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/dravelo)
install(FILES packaging/copyright DESTINATION ${doc_dir})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dravelo)
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
set(manual_gz ${CMAKE_BINARY_DIR}/packaging/dravelo.1.gz)
add_custom_command(OUTPUT ${changelog_gz}
                   COMMAND sh -c "gzip -9n -c packaging/changelog > packaging/changelog.gz"
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR} VERBATIM)
add_custom_command(OUTPUT ${manual_gz}
                   COMMAND sh -c "gzip -9n -c '${CMAKE_SOURCE_DIR}/packaging/dravelo.1' > packaging/dravelo.1.gz"
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/dravelo.1
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR} VERBATIM)
add_custom_target(compressed_documents ALL DEPENDS ${changelog_gz} ${manual_gz})
install(FILES ${changelog_gz} DESTINATION ${doc_dir})
install(FILES ${manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
