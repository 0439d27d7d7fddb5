# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package of the install tree: `cpack -G DEB` in the build folder
# writes velmarok_<version>_<arch>.deb. Included by the top-level CMakeLists.txt
# after the install rules; tests/package/check.sh builds and checks it.

set(VELMAROK_PACKAGE_MAINTAINER "The El Velmarok developers <velmarok@example.org>"
    CACHE STRING "Maintainer of the Debian package: Name <address>")

# ---- share/doc/velmarok: the copyright and the changelog --------------------
set(VELMAROK_DOC_DIR ${CMAKE_BINARY_DIR}/doc)

# The licence text as a paragraph of a Debian copyright file: every line
# indented by one blank, an empty line written as " .".
function(velmarok_copyright_paragraph file out)
  file(READ ${file} text)
  string(REGEX REPLACE "[ \t\r]+\n" "\n" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  # Twice: of two empty lines in a row, one pass reaches only the first.
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
velmarok_copyright_paragraph(${CMAKE_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt VELMAROK_CC_BY_SA)

file(WRITE ${VELMAROK_DOC_DIR}/copyright.new
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: El Velmarok
Comment: The pictures under /usr/share/velmarok and the application's icons
 are painted from code (tools/painter) when the game is built; as artwork they
 are under the licence of the pictures, CC-BY-SA-4.0.

Files: *
Copyright: 2026 The El Velmarok developers
License: GPL-3+

Files: assets/inicio2.rtf assets/Instrucciones.txt *.png *.bmp *.svg
Copyright: 2026 The El Velmarok developers
License: CC-BY-SA-4.0

Files: data/io.github.velmarok.metainfo.xml
Copyright: 2026 The El Velmarok developers
License: CC0-1.0

License: GPL-3+
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option) any
 later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
 FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in /usr/share/common-licenses/GPL-3.

License: CC0-1.0
 On Debian systems, the complete text of the Creative Commons CC0 1.0
 Universal licence can be found in /usr/share/common-licenses/CC0-1.0.

License: CC-BY-SA-4.0
${VELMAROK_CC_BY_SA}
")
configure_file(${VELMAROK_DOC_DIR}/copyright.new ${VELMAROK_DOC_DIR}/copyright COPYONLY)

# The release of this version, as the metadata dates it.
file(READ ${CMAKE_SOURCE_DIR}/data/io.github.velmarok.metainfo.xml VELMAROK_METAINFO)
if(NOT VELMAROK_METAINFO MATCHES "<release version=\"${PROJECT_VERSION}\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "data/io.github.velmarok.metainfo.xml has no release ${PROJECT_VERSION}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${CMAKE_MATCH_1} 12:00"
                OUTPUT_VARIABLE VELMAROK_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${VELMAROK_DOC_DIR}/changelog.new
"velmarok (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${VELMAROK_PACKAGE_MAINTAINER}  ${VELMAROK_RELEASE_DATE}
")
configure_file(${VELMAROK_DOC_DIR}/changelog.new ${VELMAROK_DOC_DIR}/changelog COPYONLY)

install(FILES ${VELMAROK_DOC_DIR}/copyright ${VELMAROK_DOC_DIR}/changelog
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velmarok)

# ---- The package ------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmarok)
set(CPACK_PACKAGE_VENDOR "The El Velmarok developers")
set(CPACK_PACKAGE_CONTACT "${VELMAROK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The programs are stripped further when the package is laid out.
set(CPACK_VELMAROK_STRIP ${CMAKE_STRIP})
# The package's folders are readable by everyone, whatever the umask of whoever
# builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "adventure game with role-playing dice combat")
if(TARGET velmarok-tty)
  set(VELMAROK_PACKAGE_PROGRAMS "velmarok-tty, which plays the whole game in a terminal
(full-screen, or in plain lines for screen readers), and velmarok-script,
which plays script files against the game without a window.")
else()
  set(VELMAROK_PACKAGE_PROGRAMS "velmarok-script, which plays script files against the
game without a window.")
endif()
set(CPACK_PACKAGE_DESCRIPTION
    "El Velmarok is a single-player adventure game with role-playing dice combat.
Your company is trapped in an underground world of caves, forests, a town, a
desert and a witch's castle. Walk its rooms, type short commands, collect and
wear objects, buy from the shops, fight monsters with six-sided dice, level up,
save and load, and find the way out. All of the game's texts are in Spanish.

The package also holds ${VELMAROK_PACKAGE_PROGRAMS}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Compressed as Debian's own packages are.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMAROK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it needs come from the binaries (dpkg-shlibdeps, in dpkg-dev);
# the window reads the pictures painted at twice the size (WebP) through Qt's
# image-format plugins, which no binary links. CPack adds the libraries to
# these.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-image-formats-plugins)
# Debian's layout for a game: the programs in /usr/games, the manual pages and
# the changelog compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/data/package-layout.cmake)
include(CPack)
