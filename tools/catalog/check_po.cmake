# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks a translation: cmake -DPO=po/en.po -DPOT=po/velmarok.pot [-DCOMPLETE=ON] -P check_po.cmake
# msgfmt --check must pass, and the catalog must hold every entry of the
# template. With COMPLETE, no entry may be untranslated or fuzzy either.
cmake_minimum_required(VERSION 3.25)
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGCMP msgcmp REQUIRED)
execute_process(COMMAND "${MSGFMT}" --check --statistics -o /dev/null "${PO}"
                RESULT_VARIABLE failed ERROR_VARIABLE statistics)
message("${statistics}")
if(failed)
  message(FATAL_ERROR "msgfmt --check fails on ${PO}")
endif()
set(untranslated --use-untranslated)
if(COMPLETE)
  set(untranslated "")
  if(statistics MATCHES "untranslated|fuzzy")
    message(FATAL_ERROR "${PO} still has untranslated or fuzzy entries")
  endif()
endif()
execute_process(COMMAND "${MSGCMP}" ${untranslated} "${PO}" "${POT}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PO} lacks entries of ${POT}: merge it with msgmerge --update ${PO} ${POT}")
endif()
