// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The full-screen terminal front end (ncurses): the game screen laid out like
// the window, and a screen of its own for the main menu, the instructions, the
// about boxes, the save and load dialogs, the ending and the message boxes.
#pragma once

#include "tty/session.h"

namespace vk::tty {

// Plays until the program ends; the exit status.
int runFullScreen(Session &session);

} // namespace vk::tty
