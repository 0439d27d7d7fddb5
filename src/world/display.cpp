// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/display.h"

#include "combat/monsters.h"
#include "core/game.h"
#include "world/map.h"
#include "world/regions/regions.h"
#include "world/room_graph.h"
#include "world/stages.h"

namespace vk::world {

void stage1(Game &g) {
  GameState &s = g.st;
  // The player has arrived: the room goes on the map.
  s.visitedRooms.insert(s.sala);
  // Without an encounter the controls are in exploring mode.
  if (s.encuentro == 0) g.exploringMode();
  // Every monster but the dragon and the witch is back at full life.
  monsters::refillLife(s);
  // The guard of the town gate forgets the password.
  s.pasoguarda = 0;
  // Pictures bound to other rooms disappear.
  for (const rooms::BoundPictures &b : boundPictures()) {
    bool here = false;
    for (int r : b.rooms)
      here = here || r == s.sala;
    if (!here)
      for (int e : b.elements)
        g.hide(e);
  }
  // No exit is open until a room entry opens it.
  for (int e : kExits)
    g.disable(e);
  // No monster has had its turn yet.
  s.enlucha = 0;
  // The command box takes typing again.
  g.enable(el::CommandBox);
  // The rooms of the first stage, then the next stage.
  stage1Rooms(g);
  g.timers.arm(Timer::DisplayStage2);
  g.timers.disarm(Timer::DisplayStage1);
}

void stage2(Game &g) {
  stage2Rooms(g);
  g.timers.arm(Timer::DisplayStage3);
  g.timers.disarm(Timer::DisplayStage2);
}

void stage3(Game &g) {
  stage3Rooms(g);
  g.timers.arm(Timer::DisplayStage4);
  g.timers.disarm(Timer::DisplayStage3);
}

void stage4(Game &g) {
  stage4Rooms(g);
  if (g.st.encuentro == 1)
    g.encounterMode();
  else if (g.st.encuentro == 0)
    g.exploringMode();
  g.setCommand("");
  g.focusCommandBox();
  g.timers.disarm(Timer::DisplayStage4);
}

void install(Game &g) {
  g.lastRoom = troglodytes_and_castle::kLastRoom;
  g.roomExists = [](int room) { return graphRow(room) != nullptr; };
  g.timers.define(Timer::DisplayStage1, 0, [&g] { stage1(g); });
  g.timers.define(Timer::DisplayStage2, 0, [&g] { stage2(g); });
  g.timers.define(Timer::DisplayStage3, 0, [&g] { stage3(g); });
  g.timers.define(Timer::DisplayStage4, 0, [&g] { stage4(g); });
  installMovement(g);
  map::install(g);
}

} // namespace vk::world
