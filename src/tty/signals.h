// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The signals the terminal front end answers: the terminal going away (SIGHUP,
// and SIGTERM and SIGINT alike: the game in progress is kept and the program
// ends) and the terminal's size changing (SIGWINCH, which the
// full-screen front end leaves to ncurses).
#pragma once

namespace vk::tty {

// Installs the handlers; blocking calls are interrupted by them.
void watchSignals();
// True once the terminal has gone away.
bool hungUp();

} // namespace vk::tty
