# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns a gettext catalog into the table that core/catalog.cpp looks texts up
# in: cmake -DPO=po/en.po -DOUT=catalog_en.cpp -P catalog_table.cmake
#
# A PO file quotes its texts the way C++ does (\" \\ \n \t), so each quoted
# line goes into the table as it is written. Untranslated and fuzzy entries,
# the header and obsolete entries (#~) are left out.
cmake_minimum_required(VERSION 3.25)
# CMake lists split at ";" and treat "[" and "]" specially: they stand in as
# control characters while the lines are read, and come back in the table.
file(READ "${PO}" content)
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(REPLACE ";" "${semicolon}" content "${content}")
string(REPLACE "[" "${open_bracket}" content "${content}")
string(REPLACE "]" "${close_bracket}" content "${content}")
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(rows "")
set(context "")
set(id "")
set(str "")
set(part "")
set(fuzzy FALSE)

function(flush)
  if(NOT id STREQUAL "" AND NOT id STREQUAL "\"\"" AND NOT str STREQUAL "\"\"" AND NOT str STREQUAL "" AND NOT fuzzy)
    if(context STREQUAL "")
      set(context "\"\"")
    endif()
    set(rows "${rows}  {${context}, ${id}, ${str}},\n" PARENT_SCOPE)
  endif()
endfunction()

foreach(line IN LISTS lines)
  if(line MATCHES "^#,.*fuzzy")
    set(fuzzy TRUE)
  elseif(line MATCHES "^msgctxt (\".*\")$")
    flush()
    set(context "${CMAKE_MATCH_1}")
    set(id "")
    set(str "")
    set(part context)
  elseif(line MATCHES "^msgid (\".*\")$")
    if(NOT part STREQUAL "context")
      flush()
      set(context "")
    endif()
    set(id "${CMAKE_MATCH_1}")
    set(str "")
    set(part id)
  elseif(line MATCHES "^msgstr (\".*\")$")
    set(str "${CMAKE_MATCH_1}")
    set(part str)
  elseif(line MATCHES "^(\".*\")$")
    if(part STREQUAL "context")
      string(APPEND context " ${CMAKE_MATCH_1}")
    elseif(part STREQUAL "id")
      string(APPEND id " ${CMAKE_MATCH_1}")
    elseif(part STREQUAL "str")
      string(APPEND str " ${CMAKE_MATCH_1}")
    endif()
  elseif(line STREQUAL "")
    flush()
    set(context "")
    set(id "")
    set(str "")
    set(part "")
    set(fuzzy FALSE)
  endif()
endforeach()
flush()

string(REPLACE "${semicolon}" ";" rows "${rows}")
string(REPLACE "${open_bracket}" "[" rows "${rows}")
string(REPLACE "${close_bracket}" "]" rows "${rows}")

# The header's msgid is "": it is never looked up, and an empty text stays empty.
file(WRITE "${OUT}.new"
"// Generated from ${PO} by catalog_table.cmake: do not edit.
#include <cstddef>

#include \"core/catalog.h\"

namespace vk::catalog {
extern const Entry kEnglishTable[];
extern const std::size_t kEnglishTableSize;
const Entry kEnglishTable[] = {
  {\"\", \"\", \"\"},
${rows}};
const std::size_t kEnglishTableSize = sizeof(kEnglishTable) / sizeof(kEnglishTable[0]);
} // namespace vk::catalog
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
