// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Movement: the six exit buttons and the go operation.
#include "core/catalog.h"
#include "core/game.h"
#include "world/display.h"
#include "world/room_graph.h"

namespace vk::world {

namespace {

// A click on an exit button.
void go(Game &g, Dir d) {
  GameState &s = g.st;
  // Look the room up under the direction; a condition that does not hold now
  // refuses the move: its message replaces the answer box, and nothing else
  // happens.
  const Move m = resolveMove(s, s.sala, d);
  if (m.kind == Move::Refused) {
    g.setAnswer(m.refusal);
    return;
  }
  // The new room and the side of the precipice that the move records; an
  // empty cell keeps the room (maze and desert).
  if (m.kind == Move::To) {
    s.sala = static_cast<int16_t>(m.room);
    if (m.rule && m.rule->record) m.rule->record(s);
  }
  // The room display, whose stages run on later turns of the loop.
  g.startDisplay();
  // The prompt, before the display's stages: a waiting monster's prompt
  // replaces it.
  g.setAnswer(N_("¿Qué vas a hacer ahora? >>>>"));
}

} // namespace

void installMovement(Game &g) {
  for (int i = 0; i < kDirCount; ++i) {
    const Dir d = static_cast<Dir>(i);
    g.onClick(W::GameScreen, kExits[i], [&g, d] { go(g, d); });
  }
}

} // namespace vk::world
