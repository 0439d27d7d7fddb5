# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the driver on small scripts and checks its exit status and message.
function(expect_run script status pattern)
  execute_process(COMMAND ${DRIVER} ${DIR}/${script} RESULT_VARIABLE rc
                  ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT rc EQUAL ${status})
    message(FATAL_ERROR "${script}: exit ${rc}, expected ${status}; stderr: ${err}")
  endif()
  if(NOT "${pattern}" STREQUAL "" AND NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${script}: stderr '${err}' does not match '${pattern}'")
  endif()
endfunction()

expect_run(pass.vks 0 "")
expect_run(fail.vks 1 "fail\\.vks:5: expected room 3, got room 0")
expect_run(malformed.vks 2 "malformed\\.vks:3: error: unknown verb 'jump'")
expect_run(bad_dice.vks 2 "bad_dice\\.vks:2: error: queued value 11 is outside 1\\.\\.10")
