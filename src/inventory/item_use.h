// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Using objects: what a double-click on an inventory entry does.
#pragma once

namespace vk {
class Game;
namespace inventory {

// The double-click on the game screen's inventory list.
void install(Game &g);

} // namespace inventory
} // namespace vk
