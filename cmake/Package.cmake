# The Debian package: cpack -G DEB in the build folder makes pelumo_<version>_<arch>.deb.
# Installed under /usr: the program and its stage files in /usr/lib/pelumo/ (the game finds its stages beside
# its executable), the command as a link in /usr/games, the desktop entry, the icons and the AppStream
# metadata in /usr/share. The records of each player go to the per-user place, as /usr/lib/pelumo is not
# theirs to write.

# Whoever builds a package for others names themselves; the placeholder keeps a local package well-formed
# and says what it is.
set(PELUMO_PACKAGE_MAINTAINER "" CACHE STRING "The package's maintainer, as 'Name <address>'")
if(PELUMO_PACKAGE_MAINTAINER STREQUAL "")
    set(PELUMO_MAINTAINER "Maintainer Not Set <set-PELUMO_PACKAGE_MAINTAINER@maintainer.invalid>")
    message(STATUS "Packaging: no maintainer set. Before building a package for others, configure with "
                   "-DPELUMO_PACKAGE_MAINTAINER=\"Your Name <you@example.org>\"; until then the package names "
                   "the placeholder ${PELUMO_MAINTAINER}")
else()
    set(PELUMO_MAINTAINER "${PELUMO_PACKAGE_MAINTAINER}")
endif()

# The package's documents: the copyright, the changelog and the manual pages, compressed as Debian wants them
# (gzip -9n: no name, no time stamp).
configure_file(${PROJECT_SOURCE_DIR}/res/package/copyright.in ${CMAKE_BINARY_DIR}/doc/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/res/package/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
set(PELUMO_COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
    COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/doc/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
    DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
    COMMENT "Compressing the changelog")
foreach(page pelumo pelumo_puzzle)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/${page}.6.gz
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/res/man/${page}.6 > ${CMAKE_BINARY_DIR}/doc/${page}.6.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/res/man/${page}.6
        COMMENT "Compressing the manual page ${page}(6)")
    list(APPEND PELUMO_COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/doc/${page}.6.gz)
    install(FILES ${CMAKE_BINARY_DIR}/doc/${page}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
add_custom_target(pelumo_docs ALL DEPENDS ${PELUMO_COMPRESSED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelumo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelumo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${PELUMO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-placement puzzle with timed games and a puzzle editor")
# Debian's control file wants description lines of at most 80 characters: CPack keeps the line breaks.
set(CPACK_PACKAGE_DESCRIPTION "A 9 x 9 number-placement puzzle with ten stages at five levels, best
times kept per level, and a create mode for puzzle files. Puzzles print on
paper or go to PDF. Japanese user interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries found by dpkg-shlibdeps: Qt's window-system plugins and a Japanese font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-gtk-platformtheme | qt6-xdgdesktopportal-platformtheme")
include(CPack)
