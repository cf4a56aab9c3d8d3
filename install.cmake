# Installation as a desktop program, and the Debian package that CPack makes from it.
#
# The program and its sounds go into the folders that CMakeLists.txt chose (TILEWARP_BIN_DIR,
# TILEWARP_DATA_DIR): the sound service searches that data folder, so a program installed under
# the prefix it was configured with finds them. The package keeps that same prefix: configure
# with -DCMAKE_INSTALL_PREFIX=/usr for a Debian package, which then lays the game out as
# Debian's games (/usr/games, /usr/share/games/tilewarp).

install(TARGETS tilewarp RUNTIME DESTINATION ${TILEWARP_INSTALL_BINDIR})

install(FILES assets/slide.wav assets/tada.wav DESTINATION ${TILEWARP_INSTALL_DATADIR})

# The desktop entry starts the program by its full path: /usr/games, where the package puts
# it, is not on every session's PATH.
configure_file(packaging/tilewarp.desktop.in tilewarp.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tilewarp.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/tilewarp.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME io.github.tilewarp.tilewarp.metainfo.xml)
install(FILES packaging/tilewarp.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The licence, where a Debian package keeps its copyright file.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

foreach(size 16 32 48 64 128 256)
  install(FILES assets/icons/tilewarp-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tilewarp.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilewarp)
set(CPACK_PACKAGE_VENDOR "Tilewarp developers")
set(CPACK_PACKAGE_CONTACT "Tilewarp developers <tilewarp@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-tile puzzle against the clock")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tilewarp is a sliding-tile puzzle on a 4 x 4 or 5 x 5 board, with numbered, lettered or "
    "picture tiles. A clock runs from the first move, and the five best solving times of each "
    "face are kept with the solvers' names.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tilewarp/tilewarp")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt 6 runtime libraries the program links against. SDL2 is loaded
# only when the first sound plays, so it cannot see that one: it is named here, from the
# first version with SDL_GetTicks64.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces and captions are drawn in these fonts: on a machine without any font the number
# and letter tiles would show empty boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.18), fonts-liberation2, fonts-dejavu-core")
include(CPack)
