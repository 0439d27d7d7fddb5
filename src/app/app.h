// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows around the game: their elements, and the small rules the front
// ends and tests share with them.
#pragma once

#include <cstdint>

#include "core/screen.h"

namespace vk {
class Game;
}

namespace vk::app {

// The loading window, main menu, help, about boxes, options and the ending.
void install(Game &g);

// Elements of the loading window (Formpre).
namespace loader {
enum E : int { Title, Subtitle, Status, Progress, Count };
}
// Elements of the main menu (Form1).
namespace mainmenu {
enum E : int { Introduction, NewGame, LoadGame, Help, About, Quit, Count };
}
// Elements of the instruction windows (Form7, Form8).
namespace instructions {
enum E : int { Text, Back, Count };
}
// Elements of the about boxes (Form9, Form4).
namespace about {
enum E : int { Title, Text, Back, Count };
}

// The start-up check of the screen height, measured in twips (1/1440 inch).
enum class ScreenSize { TooSmall, Right, TooLarge };
ScreenSize screenSize(int heightPixels, double dpi);

// The two cosmetic options of the game screen.
uint32_t nextBackground(uint32_t rgb); // 0xRRGGBB
Pointer nextPointer(Pointer p);

} // namespace vk::app
