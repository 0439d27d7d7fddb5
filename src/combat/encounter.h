// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the rest of the game tells the fights.
#pragma once

namespace vk {
class Game;
}

namespace vk::combat {

// A monster of `kind` comes at the player: the fight that follows is against
// that kind, whatever the screen shows.
void meetMonster(Game &g, int kind);

} // namespace vk::combat
