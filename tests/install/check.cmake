# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into PREFIX and checks the tree it lays out.
#   cmake -DBUILD=<build> -DPREFIX=<folder> -DGUI=ON|OFF -DPICTURES=ON|OFF -P check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(share ${PREFIX}/share)
set(expected
  bin/velmarok-script
  share/velmarok/inicio2.rtf
  share/velmarok/Instrucciones.txt
  share/applications/velmarok.desktop
  share/metainfo/io.github.velmarok.metainfo.xml
  share/man/man6/velmarok.6
  share/man/man6/velmarok-script.6)
if(GUI)
  list(APPEND expected bin/velmarok)
endif()
if(TTY)
  list(APPEND expected bin/velmarok-tty share/man/man6/velmarok-tty.6)
endif()
if(PICTURES)
  # The strips of the rooms and the ending's two, and their 2x twins as WebP
  # pictures.
  foreach(strip strip01 strip02 03.g 04.g 05g 06g 07g 08g 09g 10g 11g 12g 13g 14g 15g 16g 17g 18g
                final1 final2)
    list(APPEND expected share/velmarok/${strip}.bmp share/velmarok/2x/${strip}.webp)
  endforeach()
  # Every picture and icon the painter wrote beside the program, and their 2x twins.
  file(GLOB_RECURSE painted RELATIVE ${BUILD}/bin ${BUILD}/bin/pictures/*.png ${BUILD}/bin/icons/*.png
       ${BUILD}/bin/2x/pictures/*.webp ${BUILD}/bin/2x/icons/*.png)
  if(NOT painted)
    message(FATAL_ERROR "the build holds no pictures in ${BUILD}/bin")
  endif()
  list(TRANSFORM painted PREPEND share/velmarok/)
  list(APPEND expected ${painted})
  foreach(size 16 32 48 64 128 256 512)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/velmarok.png)
  endforeach()
  list(APPEND expected share/icons/hicolor/scalable/apps/velmarok.svg)
endif()

set(missing "")
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path} OR IS_DIRECTORY ${PREFIX}/${path})
    string(APPEND missing "\n  ${path}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed:${missing}")
endif()

# Each icon is a picture of its own size.
if(PICTURES)
  foreach(size 16 256 512)
    file(READ ${share}/icons/hicolor/${size}x${size}/apps/velmarok.png header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 16 dimensions)
    math(EXPR expected_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${expected_size}" 2 -1 hex)
    string(LENGTH "${hex}" digits)
    math(EXPR pad "8 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    if(NOT dimensions STREQUAL "${zeros}${hex}${zeros}${hex}")
      message(FATAL_ERROR "the ${size}x${size} icon is not ${size} by ${size} (${dimensions})")
    endif()
  endforeach()
  file(STRINGS ${share}/icons/hicolor/scalable/apps/velmarok.svg svg LIMIT_COUNT 20)
  if(NOT svg MATCHES "<svg")
    message(FATAL_ERROR "the scalable icon is not an SVG drawing")
  endif()
endif()

# The validators, when they are installed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${share}/applications/velmarok.desktop
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR out MATCHES "error:")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
  endif()
else()
  message(STATUS "desktop-file-validate is not installed; the desktop entry is not validated")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                          ${share}/metainfo/io.github.velmarok.metainfo.xml
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate:\n${out}")
  endif()
else()
  message(STATUS "appstreamcli is not installed; the metadata is not validated")
endif()
