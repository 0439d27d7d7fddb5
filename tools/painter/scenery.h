// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pieces of scenery that several strips share: forests, cave floors and
// tunnels, the insides of houses, town streets.
#pragma once

#include "art.h"

namespace art {

void caveFloor(QPainter &p, Rng &rng, QPointF vanish, const QColor &lit);
void fungi(QPainter &p, Rng &rng, QPointF at, int count, const QColor &c);
void forestBackdrop(QPainter &p, Rng &rng, double horizon, double density);
void forestFloor(QPainter &p, Rng &rng, double y);
void pathNorth(QPainter &p, Rng &rng, double horizon, double topX);

// A torch-lit passage of the caves under the forest: a tunnel towards the
// vanishing point, its floor and a torch on the wall.
void torchCave(QPainter &p, Rng &rng, QPointF vanish, bool torchLeft);
// A room of a house seen from its doorway: back wall, side walls, floor, ceiling.
// Returns the rectangle of the back wall.
QRectF roomBox(QPainter &p, Rng &rng, const QColor &wall, const QColor &floor);
// Cobbles on a street surface.
void cobbles(QPainter &p, Rng &rng, const QPainterPath &area, const QColor &c);
// A street running away from the viewer between two rows of house fronts.
void streetPerspective(QPainter &p, Rng &rng, QPointF vanish, bool doorsOnSides);

// The town square with its fountain, running or dry.
void fountainSquare(QPainter &p, Rng &rng, bool dry);

} // namespace art
