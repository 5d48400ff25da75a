# The Debian package: cpack -G DEB in the build folder makes pelumo_<version>_<arch>.deb.
# Installed under /usr: the program and its stage files in /usr/lib/pelumo/ (the game finds its stages beside
# its executable), the command as a link in /usr/games, the desktop entry, the icons and the AppStream
# metadata in /usr/share. The records of each player go to the per-user place, as /usr/lib/pelumo is not
# theirs to write.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelumo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pelumo developers <pelumo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-placement puzzle with timed games and a puzzle editor")
set(CPACK_PACKAGE_DESCRIPTION "A 9 x 9 number-placement puzzle with ten stages at five levels, best times \
kept per level, and a create mode for puzzle files. Japanese user interface.")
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
