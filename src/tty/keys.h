// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The escape sequences terminals send for their keys, read by the terminal
// front end itself, whatever the terminal type's description says: the CSI
// ("ESC [") and SS3 ("ESC O") forms of xterm, tmux, screen, rxvt and the Linux
// console, with their modifiers (";3" Alt, ";5" Ctrl...), and a key pressed
// with Alt sent as ESC before it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vk::tty {

// How many bytes of `afterEsc` (what followed an ESC) make one sequence; 0
// while it is still incomplete. A byte that cannot go on a CSI sequence ends
// it there.
std::size_t escapeLength(std::string_view afterEsc);

// The key combination one whole sequence stands for, as the game writes them
// ("Alt+Up", "End", "Ctrl+Left", "F5", "Alt+N"); empty for a sequence that is
// none of them, which is then dropped and never typed.
std::string escapeChord(std::string_view afterEsc);

} // namespace vk::tty
