# `make package`: a Debian package of what `cmake --install` installs, under /usr.
# Its dependencies are the packages dpkg-shlibdeps finds for the libraries the
# program links, never a list kept by hand.
execute_process(COMMAND dpkg --print-architecture
                OUTPUT_VARIABLE DRAVELO_DEB_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(DRAVELO_DEB_FILE_NAME dravelo_${PROJECT_VERSION}_${DRAVELO_DEB_ARCHITECTURE}.deb)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravelo)
set(CPACK_PACKAGE_DESCRIPTION ${DRAVELO_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME ${DRAVELO_DEB_FILE_NAME})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DRAVELO_DEB_ARCHITECTURE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DRAVELO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not a library: the font that draws the emoji and symbols typed into notes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-symbola)
include(CPack)
