// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows around the game: their elements, and the small rules the front
// ends and tests share with them.
#pragma once

#include <optional>

#include "core/language.h"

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
enum E : int { Introduction, NewGame, LoadGame, Help, About, Quit, Continue, Count };
// The buttons as the window shows them, first to last: "Continuar partida"
// stands above the row of the other five.
inline constexpr E kButtonsShown[] = {Continue, NewGame, LoadGame, Help, About, Quit};
} // namespace mainmenu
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

// The game screen is, or is no longer, full screen as the window system has
// made it (it may refuse, or the player may leave full screen through it):
// "Pantalla completa" is ticked as the window really is. The player's choice
// for the next start stays as it was.
void fullScreenIs(Game &g, bool on);

// The language the game starts in: `option` (--lang) when given, else the one
// chosen under "Opciones" in an earlier run (the setting "idioma"), else
// `locale` (the locale's, languageOfEnvironment(); the script driver, which
// ignores the locale, passes Spanish).
void startLanguage(Game &g, std::optional<Language> option, Language locale);

// The two cosmetic options of the game screen.
uint32_t nextBackground(uint32_t rgb); // 0xRRGGBB
Pointer nextPointer(Pointer p);

// Readable text on the game screen's background: the contrast ratio of two
// 0xRRGGBB colours by their relative luminance (1 to 21), and the text colour
// to use on `background`: `preferred` when it stands out at least 4.5 to 1,
// otherwise black or white, whichever stands out more.
double contrastRatio(uint32_t a, uint32_t b);
uint32_t readableText(uint32_t background, uint32_t preferred);

} // namespace vk::app
