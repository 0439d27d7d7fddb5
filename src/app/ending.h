// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ending: the window that opens over the game screen once the witch is
// dead, tells the rest of the story on six timed pages and then "FIN", and lets
// the player watch it again, go back to the main menu or leave.
#pragma once

namespace vk {
class Game;
namespace app::ending {

// Elements of the ending window (Form3).
//
// `Image1` shows the page's picture: cell 0 to 3 of the ending's own strip 1
// or 2 (the files "final1.bmp" and "final2.bmp" beside the program), held as
// Picture::ofStrip(strip, cell) of this window. These strips are not the game
// screen's strips 1 and 2.
enum E : int { PagePicture, PageText, Again, BackToMenu, Quit, Count };

// Defines the window, its timers (Timer::Ending*) and its buttons.
void install(Game &g);

} // namespace app::ending
} // namespace vk
