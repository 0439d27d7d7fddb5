// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/room_entry.h"

#include "combat/encounter.h"
#include "combat/monsters.h"
#include "world/display.h"

namespace vk::world::rooms {

void openExits(Game &g, unsigned exits) {
  for (int i = 0; i < 6; ++i)
    if (exits & (1u << i)) g.enable(kExits[i]);
}

void applyEncounter(Game &g, int kind) {
  g.encounterBegins();
  combat::meetMonster(g, kind);
  g.setAnswer(monsters::encounterPrompt(kind, g.language()));
  g.st.encuentro = 1;
}

void applyRow(Game &g, const Row &row) {
  // Description.
  if (row.text.op == Text::Set)
    g.setDescription(row.text.s);
  else if (row.text.op == Text::Append)
    g.appendDescription(row.text.s);
  // Picture.
  if (row.picture.strip > 0) g.setRoomPicture(row.picture.strip, row.picture.cell);
  // Exits.
  openExits(g, row.exits);
  // Shown and hidden elements.
  for (int i = 0; i < row.shown.count; ++i) {
    const Fig &f = row.shown.f[i];
    switch (f.op) {
    case Fig::Show:
      g.show(f.element);
      break;
    case Fig::Hide:
      g.hide(f.element);
      break;
    case Fig::ShowWith:
      g.copyPicture(f.holder, f.element);
      g.show(f.element);
      break;
    }
  }
  // Encounter.
  if (row.enc.kind == 0)
    g.st.encuentro = 0;
  else if (row.enc.kind > 0)
    applyEncounter(g, row.enc.kind);
  // What the cells cannot say.
  if (row.then) row.then(g);
}

void runRows(Game &g, const Row *rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Row &row = rows[i];
    // `sala` is read again for every row: a row may change it (the witch's room, 326).
    if (!row.rooms.has(g.st.sala)) continue;
    if (row.when && !row.when(g.st)) continue;
    applyRow(g, row);
  }
}

} // namespace vk::world::rooms
