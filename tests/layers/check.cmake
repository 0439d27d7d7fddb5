# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks which folders a library sees: a header of each folder is looked up
# (__has_include) with the library's include path, and it must be found
# exactly in the folders the library is meant to see. The front ends are
# folders too: none sees another.
#
#   cmake -DCXX=<compiler> -DSOURCE=<repository> -DWORK=<scratch folder>
#         -DINCLUDES=<dir|dir|...> -DSEES=<folder|folder|...> -P check.cmake
set(folders core inventory combat commands world persistence app assembly script tty shell)
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" sees "${SEES}")
set(flags -std=c++20 -E)
foreach(dir ${includes})
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK})
set(wrong "")
foreach(folder ${folders})
  file(GLOB headers RELATIVE ${SOURCE}/src ${SOURCE}/src/${folder}/*.h)
  list(SORT headers)
  list(GET headers 0 header)
  file(WRITE ${WORK}/${folder}.cpp "#if !__has_include(\"${header}\")\n#error not found\n#endif\n")
  execute_process(COMMAND ${CXX} ${flags} ${WORK}/${folder}.cpp -o ${WORK}/${folder}.i
                  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE errors)
  list(FIND sees ${folder} at)
  if(at GREATER -1 AND failed)
    string(APPEND wrong "  ${header} should be found:\n${errors}\n")
  elseif(at EQUAL -1 AND NOT failed)
    string(APPEND wrong "  ${header} should not be found\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "The library sees the wrong folders:\n${wrong}")
endif()
