// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assembly/assemble.h"

#include "app/app.h"
#include "combat/fight.h"
#include "commands/interpreter.h"
#include "core/game.h"
#include "inventory/item_use.h"
#include "persistence/savegame.h"
#include "world/display.h"
#include "world/stages.h"

namespace vk {

void assembleGame(Game &g) {
  world::install(g);
  // The commands take the world's reaction tables, and combat takes its lairs, so world::install
  // must come first.
  commands::install(g, world::reactionTables());
  combat::install(g, world::lairs());
  inventory::install(g);
  persistence::install(g);
  app::install(g);
}

// The returned Game owns its installed rules; its clock, dice and host stay with the caller.
std::unique_ptr<Game> assembledGame(Scheduler &scheduler, Random &random, Host &host) {
  auto g = std::make_unique<Game>(scheduler, random, host);
  assembleGame(*g);
  return g;
}

} // namespace vk
