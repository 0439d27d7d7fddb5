# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Copies the painted pictures of one build's bin folder into another's: the
# strips, pictures/, icons/ and 2x/, as the install lays them out.
#   cmake -DFROM=<build>/bin -DTO=<other build>/bin -P copy_pictures.cmake
if(NOT EXISTS ${FROM}/strip01.bmp)
  message(FATAL_ERROR "${FROM} holds no painted pictures: build it first")
endif()
file(COPY ${FROM}/ DESTINATION ${TO} FILES_MATCHING PATTERN "*.bmp" PATTERN "*.png"
     PATTERN "*.webp" PATTERN "preview" EXCLUDE)
