# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack on the staged install tree before it is packed, to give it the
# layout of Debian's games: the programs in /usr/games (the game still finds
# its files in ../share/velmarok), stripped of the compiler's notes as Debian's
# own packages are, and the manual pages and the changelog compressed
# (gzip -9n).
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
