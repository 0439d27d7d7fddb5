# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on the staged install tree before it is packed, to give it the
# layout of Debian's games: the programs in /usr/games (the game still finds
# its files in ../share/velmarok), stripped of the compiler's notes as Debian's
# own packages are, the manual pages and the changelog compressed (gzip -9n),
# and the game's own copies of its icon links to the same pictures in the
# desktop's icon theme.
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE staged ${CPACK_TEMPORARY_DIRECTORY}/*)
set(programs ${staged})
list(FILTER programs INCLUDE REGEX "/usr/bin/[^/]+$")
set(compressed ${staged})
list(FILTER compressed INCLUDE REGEX "/share/man/man[1-9]/[^/]+\\.[1-9]$|/share/doc/velmarok/changelog$")
if(NOT programs OR NOT compressed)
  message(FATAL_ERROR "no programs, manual pages or changelog staged in ${CPACK_TEMPORARY_DIRECTORY}")
endif()

foreach(program ${programs})
  execute_process(COMMAND ${CPACK_VELMAROK_STRIP} --remove-section=.comment --remove-section=.note
                          ${program} COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(name ${program} NAME)
  get_filename_component(usr ${program} DIRECTORY)
  get_filename_component(usr ${usr} DIRECTORY)
  file(MAKE_DIRECTORY ${usr}/games)
  file(RENAME ${program} ${usr}/games/${name})
endforeach()
file(GLOB left ${usr}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${usr}/bin)
endif()

foreach(file ${compressed})
  execute_process(COMMAND ${GZIP} -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The application's icon at its drawn size and at twice it is the same picture
# in the game's folder as in the icon theme: it is packed once.
set(theme_icons ${staged})
list(FILTER theme_icons INCLUDE REGEX "/share/icons/hicolor/[0-9]+x[0-9]+/apps/[^/]+\\.png$")
set(game_icons ${staged})
list(FILTER game_icons INCLUDE REGEX "/share/velmarok/(2x/)?icons/[^/]+\\.png$")
foreach(theme_icon ${theme_icons})
  file(SHA256 ${theme_icon} theme_sum)
  foreach(game_icon ${game_icons})
    file(SHA256 ${game_icon} game_sum)
    if(game_sum STREQUAL theme_sum)
      get_filename_component(folder ${game_icon} DIRECTORY)
      file(RELATIVE_PATH target ${folder} ${theme_icon})
      file(REMOVE ${game_icon})
      file(CREATE_LINK ${target} ${game_icon} SYMBOLIC)
    endif()
  endforeach()
endforeach()
