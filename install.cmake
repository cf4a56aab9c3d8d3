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
# it, is not on every session's PATH. It and the software centre's description take the
# translations of po/<language>.po (the languages of po/LINGUAS), through gettext's msgfmt.
configure_file(packaging/tilewarp.desktop.in tilewarp.desktop.untranslated @ONLY)
set(tilewarp_desktop_entry ${CMAKE_CURRENT_BINARY_DIR}/tilewarp.desktop)
set(tilewarp_metainfo ${CMAKE_CURRENT_BINARY_DIR}/io.github.tilewarp.tilewarp.metainfo.xml)
find_program(TILEWARP_MSGFMT msgfmt)
file(GLOB tilewarp_po_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/po/*.po)
if(TILEWARP_MSGFMT)
  set(tilewarp_po_folder ${CMAKE_CURRENT_SOURCE_DIR}/po)
  add_custom_command(
    OUTPUT ${tilewarp_desktop_entry}
    COMMAND ${TILEWARP_MSGFMT} --desktop --template=${CMAKE_CURRENT_BINARY_DIR}/tilewarp.desktop.untranslated
            -d ${tilewarp_po_folder} -o ${tilewarp_desktop_entry}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/tilewarp.desktop.untranslated ${tilewarp_po_files}
            ${tilewarp_po_folder}/LINGUAS
    VERBATIM)
  add_custom_command(
    OUTPUT ${tilewarp_metainfo}
    COMMAND ${TILEWARP_MSGFMT} --xml --template=${CMAKE_CURRENT_SOURCE_DIR}/packaging/tilewarp.metainfo.xml
            -d ${tilewarp_po_folder} -o ${tilewarp_metainfo}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/tilewarp.metainfo.xml ${tilewarp_po_files}
            ${tilewarp_po_folder}/LINGUAS
    VERBATIM)
else()
  message(WARNING "msgfmt (gettext) not found: the desktop entry and the description stay in English")
  configure_file(packaging/tilewarp.desktop.in tilewarp.desktop @ONLY)
  configure_file(packaging/tilewarp.metainfo.xml ${tilewarp_metainfo} COPYONLY)
endif()
add_custom_target(tilewarp_desktop_metadata ALL DEPENDS ${tilewarp_desktop_entry} ${tilewarp_metainfo})
install(FILES ${tilewarp_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tilewarp_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog are installed compressed, as Debian keeps them (gzip -9n:
# no name or time stamp in the file, so the same source makes the same package).
find_program(TILEWARP_GZIP gzip)
function(tilewarp_install_compressed source destination)
  get_filename_component(name ${source} NAME)
  if(NOT TILEWARP_GZIP)
    install(FILES ${source} DESTINATION ${destination})
    return()
  endif()
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}
    COMMAND ${TILEWARP_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(tilewarp_compress_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
tilewarp_install_compressed(${CMAKE_CURRENT_SOURCE_DIR}/packaging/tilewarp.6
                            ${CMAKE_INSTALL_MANDIR}/man6)
tilewarp_install_compressed(${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})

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
# The long description, under the summary, in lines of at most 80 characters as Debian's
# tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tilewarp is a sliding-tile puzzle on a 4 x 4 or 5 x 5 board, with numbered,\n"
    "lettered or picture tiles. Click a tile next to the empty cell, or press an\n"
    "arrow key, to slide it there, and bring every tile back into reading order.\n"
    "A clock runs from the first move, and the five best solving times of each\n"
    "face are kept with the solvers' names. A right click offers a hint or plays\n"
    "the solution move by move.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tilewarp/tilewarp")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
if(CMAKE_STRIP)
  set(CPACK_TILEWARP_STRIP "${CMAKE_STRIP}")
  set(CPACK_TILEWARP_PROGRAM "${TILEWARP_BIN_DIR}/tilewarp")
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/strip_sections.cmake)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt 6 runtime libraries the program links against. SDL2 is loaded
# only when the first sound plays, so it cannot see that one: it is named here, at a version
# that has every function platform/sdl_sound.cpp loads (Debian 12 ships 2.26).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces and captions are drawn in these fonts: on a machine without any font the number
# and letter tiles would show empty boxes. Liberation 2 is fonts-liberation2 on Debian 12 and
# fonts-liberation itself from Debian 13 on (where fonts-liberation2 is only a transitional
# package); Debian 12's fonts-liberation holds Liberation 1.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.0.18), fonts-liberation (>= 1:2) | fonts-liberation2, fonts-dejavu-core")
# Qt's Wayland platform plugin, with which the game runs natively on a Wayland desktop; Qt's
# own texts (a text box's menu, a screen reader's actions) in the player's language; and the
# font that draws the Japanese and Chinese texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk")
include(CPack)
