// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Putting a game together: the Game holds the state, the screen model and the
// clock; the parts of the game install their rules into it here. Every front
// end (the windows, the script driver, the benchmarks, the fuzzers, the tests)
// builds its game through these.
#pragma once

#include <memory>

namespace vk {
class Game;
class Host;
class Random;
class Scheduler;

// Installs every part of the game into a freshly constructed Game, in the
// order their rules run: the world, the commands, combat, the inventory,
// saved games, and the windows around the game.
void assembleGame(Game &g);

// A new Game on the given clock, dice and host, with every part installed.
std::unique_ptr<Game> assembledGame(Scheduler &scheduler, Random &random, Host &host);

} // namespace vk
