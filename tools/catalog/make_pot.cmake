# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the template of every Spanish text of the game:
#   cmake -DCATALOG=velmarok-catalog -DSOURCE=<source dir> -DWORK=<dir> -DOUT=velmarok.pot -P make_pot.cmake
# The tables' texts come from velmarok-catalog, which walks the game's own
# tables; the texts marked N_() and NC_() in the code come from xgettext; msgcat
# joins the two, the tables' entries first. The game formats no text with
# printf, so a "%" in a marked text is only a per cent sign (no-c-format).
cmake_minimum_required(VERSION 3.25)
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGCAT msgcat REQUIRED)
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CATALOG}" OUTPUT_FILE "${WORK}/tables.pot" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/src/*.cpp" "${SOURCE}/src/*.h")
list(SORT sources)
execute_process(
  COMMAND "${XGETTEXT}" --language=C++ --from-code=UTF-8 --no-wrap --add-location=file
          --sort-by-file -k -kN_ -kNC_:1c,2 --flag=N_:1:no-c-format
          --flag=NC_:2:no-c-format --package-name=velmarok
          -o "${WORK}/marked.pot" ${sources}
  WORKING_DIRECTORY "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)
set(inputs "${WORK}/tables.pot")
if(EXISTS "${WORK}/marked.pot")
  list(APPEND inputs "${WORK}/marked.pot")
endif()
execute_process(COMMAND "${MSGCAT}" --no-wrap --use-first -o "${OUT}" ${inputs}
                COMMAND_ERROR_IS_FATAL ANY)

# With -DCOMMITTED=po/velmarok.pot: the template just written must be the
# committed one, or a text of the code has no entry there (or an entry no text).
if(DEFINED COMMITTED)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${COMMITTED}"
                  RESULT_VARIABLE differ)
  if(differ)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND "${DIFF}" -u "${COMMITTED}" "${OUT}")
    endif()
    message(FATAL_ERROR "po/velmarok.pot is not what the code gives; "
                        "write it again with: cmake --build <build> --target velmarok-pot")
  endif()
endif()
