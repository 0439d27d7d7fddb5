// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Big two-legged creatures share one body plan: trolls, orcs, dwarves,
// demons, troglodytes.
#pragma once

#include "art.h"

namespace art {

// A big two-legged brute (trolls, orcs, dwarves, demons): body parts in a
// 200 x 240 frame, scaled into the picture.
struct Brute {
  QColor skin;
  QColor cloth;
  double headSize = 1.0;
  double bulk = 1.0;
  double height = 1.0; // 1 = fills the frame; less = shorter (dwarves)
  bool tusks = false;
  bool horns = false;
  bool armour = false;
  bool beard = false;
  bool helmet = false;
  QColor eyeColour{255, 200, 60};
  int weapon = 0; // 0 none, 1 club, 2 axe, 3 trident
};

// Paints the creature filling a w x h frame (feet at the bottom).
void brute(QPainter &p, Rng &rng, const Brute &b, double w, double h);

} // namespace art
