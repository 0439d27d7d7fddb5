// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Strips 9 to 12: the torch-lit caves under the forest, their inscriptions,
// the coloured rocks and secret doors, and the altar of the buttons.
#include "catalog.h"
#include "palette.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {
namespace {

// ---------------------------------------------------------------- shared bits

// A closed chamber: a curved back wall, a floor, stalactites and a torch.
// Returns the rectangle of the back wall where things can be carved or opened.
QRectF chamber(QPainter &p, Rng &rng, bool torchLeft, const QColor &rock = pal::caveRock) {
  // Paints the whole cell in the deepest cave colour first, so every later layer sits on it. The
  // rectangle returned is a fixed constant, running from (40, 18) to (325, 158). It is not
  // measured from the random back wall, so callers can place carvings and doorways at the same
  // spots in every chamber.
  p.fillRect(QRectF(0, 0, kCellW, kCellH), pal::caveDeep);
  const QRectF back(40, 18, 285, 140);
  QPainterPath wall;
  // The outer wall path runs 5 px past the left, top and right edges of the cell, so no border of
  // its texture shows inside the picture.
  wall.moveTo(-5, kCellH);
  wall.lineTo(-5, 0);
  wall.lineTo(kCellW + 5, 0);
  wall.lineTo(kCellW + 5, kCellH);
  // Each rng.next() taken as a texture seed advances the shared generator. Moving or removing one
  // of these calls changes the random values of every later draw in the cell.
  textured(p, wall, shade(rock, 0.55), static_cast<std::uint32_t>(rng.next()), 16, 0.45);
  QPainterPath backWall = blob(rng, QPointF(182, 100), 150, 98, 0.06, 20);
  textured(p, backWall, rock, static_cast<std::uint32_t>(rng.next()), 12, 0.4);
  // The save/restore pair limits the clip to the darkening pass, so the floor and the columns
  // drawn afterwards are not cut to the back wall's outline.
  p.save();
  p.setClipPath(backWall);
  // Fully transparent at (182, 80) and black at alpha 200 at radius 190, so the back wall darkens
  // towards its rim and stays lit near the torch height.
  QRadialGradient shadeIn(QPointF(182, 80), 190);
  shadeIn.setColorAt(0, QColor(0, 0, 0, 0));
  shadeIn.setColorAt(1, QColor(0, 0, 0, 200));
  p.fillRect(QRectF(0, 0, kCellW, kCellH), shadeIn);
  p.restore();
  // Floor, lit near the wall's foot and dark towards us.
  const QPainterPath floor = ridgePath(rng, -5, kCellW + 5, 160, 3, 24, kCellH + 5);
  textured(p, floor, shade(rock, 0.7), static_cast<std::uint32_t>(rng.next()), 7, 0.45);
  QLinearGradient floorShade(0, 156, 0, kCellH);
  floorShade.setColorAt(0, QColor(255, 200, 140, 30));
  floorShade.setColorAt(0.2, QColor(0, 0, 0, 30));
  floorShade.setColorAt(1, QColor(0, 0, 0, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(floorShade);
  p.drawPath(floor);
  p.setPen(QPen(QColor(20, 14, 10, 200), 2));
  p.setBrush(Qt::NoBrush);
  // A second ridge along the same y = 160 baseline, stroked with a dark pen and no brush, gives
  // the floor its far edge.
  p.drawPath(ridgePath(rng, -5, kCellW + 5, 160, 2, 24, 160).translated(0, 0));
  stones(p, rng, QRectF(0, 170, kCellW, 40), 14, shade(rock, 0.8));
  // Stalagmites and dark columns at the sides give the room its depth.
  for (int side = 0; side < 2; ++side) {
    // Side 0 puts a column at x between -10 and 10, and side 1 at x between 355 and 375. Each
    // column is a trapezoid 52 px wide at the bottom and 20 px wide at the top, running past the
    // bottom of the cell.
    const double x = side == 0 ? rng.range(-10, 10) : rng.range(355, 375);
    QPainterPath column = polygonPath({QPointF(x - 26, kCellH + 5), QPointF(x - 10, 0),
                                       QPointF(x + 10, 0), QPointF(x + 26, kCellH + 5)});
    textured(p, column, shade(rock, 0.35), static_cast<std::uint32_t>(rng.next()), 6, 0.5);
    // Each stalagmite stands inboard of its column: x from 40 to 70 on the left or 295 to 325 on
    // the right, 24 to 40 px tall, on a base line at y = 200.
    const double sx = side == 0 ? rng.range(40, 70) : rng.range(295, 325);
    const double h = rng.range(24, 40);
    // The gradient runs 16 px across the spike, dark, then light at 40 %, then dark again, so the
    // cone looks round and lit from the left.
    QLinearGradient g(sx - 8, 0, sx + 8, 0);
    g.setColorAt(0, shade(rock, 0.3));
    g.setColorAt(0.4, shade(rock, 0.8));
    g.setColorAt(1, shade(rock, 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(polygonPath({QPointF(sx - 9, 200), QPointF(sx + 1, 200 - h), QPointF(sx + 9, 200)}));
  }
  stalactites(p, rng, 0, 0, kCellW, 8, 24, rock);
  // The torch sits at y = 92, on the left (x = 62) or mirrored on the right (x = 304). Its glow is
  // painted before the torch so the flame stays on top.
  const QPointF at = torchLeft ? QPointF(62, 92) : QPointF(304, 92);
  glow(p, at, 130, QColor(255, 120, 40, 40));
  torch(p, at, 1.0);
  return back;
}

// A doorway opened in the rock, its stone slab slid aside, cold air beyond.
void secretOpening(QPainter &p, Rng &rng, const QRectF &r) {
  p.setPen(Qt::NoPen);
  QPainterPath slab;
  // The slab is the opening's own rectangle, moved right by 85 % of its width and down by 4 px.
  // Its left 15 % is then covered by the hole drawn after it, so the stone looks slid aside behind
  // the doorway.
  slab.addRect(r.translated(r.width() * 0.85, 4));
  textured(p, slab, QColor(80, 70, 62), static_cast<std::uint32_t>(rng.next()), 6, 0.4);
  p.setPen(QPen(QColor(20, 16, 14), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(slab);
  QPainterPath hole;
  hole.moveTo(r.bottomLeft());
  // The straight sides rise to 0.4 of the width below r.top(), and the arch's control point sits
  // 0.1 of the width above it. For r = (156.5, 70, 52, 92), the sides end at y = 90.8 and the
  // control point is at y = 64.8, so the arch peaks at y = 0.25·90.8 + 0.5·64.8 + 0.25·90.8 =
  // 77.8.
  hole.lineTo(r.left(), r.top() + r.width() * 0.4);
  hole.quadTo(r.center().x(), r.top() - r.width() * 0.1, r.right(), r.top() + r.width() * 0.4);
  hole.lineTo(r.bottomRight());
  hole.closeSubpath();
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, QColor(2, 2, 3));
  g.setColorAt(1, QColor(16, 16, 20));
  p.setPen(QPen(QColor(140, 120, 100, 120), 1.2));
  p.setBrush(g);
  p.drawPath(hole);
  // A faint blue glow 10 px above the doorway's foot, with a radius of 0.8 of its width, suggests
  // cold air seeping out.
  glow(p, QPointF(r.center().x(), r.bottom() - 10), r.width() * 0.8, QColor(110, 140, 200, 22));
  // Dust still settling.
  motes(p, rng, r.adjusted(-10, 0, 10, 0), 8, QColor(200, 190, 170, 90), 0.9);
}

// The ground shadow is drawn before the rock so the rock covers its upper half. For size 60 at
// base (120, 196), the blob is centred at (120, 163) with radii 45 × 36, and the shadow is 51 ×
// 8.4.
void coloredRock(QPainter &p, Rng &rng, QPointF base, double size, const QColor &c) {
  const QPainterPath rock =
      blob(rng, base - QPointF(0, size * 0.55), size * 0.75, size * 0.6, 0.22, 9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawEllipse(base, size * 0.85, size * 0.14);
  textured(p, rock, c, static_cast<std::uint32_t>(rng.next()), 8, 0.35);
  // The light's centre sits up and to the left of the rock, pale at the centre and black at alpha
  // 140 at radius 1.2·size. Painted over the texture, it shades the rock's lower right.
  QRadialGradient light(base - QPointF(size * 0.3, size * 0.9), size * 1.2);
  light.setColorAt(0, QColor(255, 230, 200, 70));
  light.setColorAt(1, QColor(0, 0, 0, 140));
  p.setBrush(light);
  p.drawPath(rock);
}

// The important flag switches the runes from dark to gold, raises the last runes argument from 4
// to 5 and adds a warm glow. The rune area is inset 8 px from the rounded frame.
void tablet(QPainter &p, Rng &rng, const QRectF &r, bool important) {
  QPainterPath face;
  face.addRoundedRect(r, 4, 4);
  textured(p, face, QColor(110, 100, 88), static_cast<std::uint32_t>(rng.next()), 5, 0.25);
  p.setPen(QPen(QColor(40, 32, 26), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r, 4, 4);
  runes(p, rng, r.adjusted(8, 8, -8, -8),
        important ? QColor(255, 210, 120, 230) : QColor(40, 30, 22, 230), important ? 5 : 4);
  if (important) glow(p, r.center(), r.width() * 0.8, QColor(255, 180, 80, 45));
}

void bread(QPainter &p, QPointF c, double s) {
  // The gradient's centre is offset up and to the left, so the loaf (width s, height 0.55·s) is
  // lit from the upper left. Two short dark strokes score the crust.
  QRadialGradient g(c + QPointF(-s * 0.2, -s * 0.3), s);
  g.setColorAt(0, QColor(226, 170, 96));
  g.setColorAt(1, QColor(140, 84, 36));
  p.setPen(QPen(QColor(80, 44, 18), 0.8));
  p.setBrush(g);
  p.drawEllipse(c, s, s * 0.55);
  p.setPen(QPen(QColor(110, 60, 26), 1));
  p.drawLine(c + QPointF(-s * 0.4, -s * 0.2), c + QPointF(-s * 0.2, s * 0.1));
  p.drawLine(c + QPointF(0, -s * 0.3), c + QPointF(s * 0.2, s * 0.05));
}

// ---------------------------------------------------------------- strip 9

void caveNorthSouth(QPainter &p, Rng &rng) {
  // Reuses the shared torch-lit cave and adds only a cluster of fungi at the lower right.
  torchCave(p, rng, QPointF(184, 86), true);
  fungi(p, rng, QPointF(300, 180), 4, pal::fungus);
}

void caveEastWest(QPainter &p, Rng &rng) {
  // The passage bends away to the side: its far end lies off to the right.
  tunnel(p, rng, QPointF(300, 96), pal::caveRock, pal::caveDeep, 7, 1.05, 0.9);
  caveFloor(p, rng, QPointF(290, 96), pal::caveRock);
  stalactites(p, rng, 0, 0, kCellW, 8, 22, pal::caveRock);
  // The glow and the torch share the point (80, 90), with the glow painted first so the flame
  // stays visible.
  glow(p, QPointF(80, 90), 170, QColor(255, 120, 40, 45));
  torch(p, QPointF(80, 90), 1.0);
}

void caveFork(QPainter &p, Rng &rng) {
  // The torch goes on the right (torchLeft false), leaving the left and middle of the back wall
  // free for the two mouths.
  const QRectF back = chamber(p, rng, false);
  // Two dark mouths lead on.
  for (const QPointF c : {QPointF(back.left() + 70, 118), QPointF(back.left() + 190, 112)}) {
    QPainterPath mouth = blob(rng, c, 34, 46, 0.12, 12);
    QRadialGradient g(c, 46);
    g.setColorAt(0, QColor(0, 0, 0));
    g.setColorAt(1, QColor(30, 24, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(mouth);
  }
}

void caveChamber(QPainter &p, Rng &rng) {
  // The returned back-wall rectangle is discarded here because nothing is carved into this
  // chamber.
  chamber(p, rng, true);
  fungi(p, rng, QPointF(290, 160), 5, pal::fungus);
}

// ---------------------------------------------------------------- strip 10

void inscriptionWall(QPainter &p, Rng &rng) {
  const QRectF back = chamber(p, rng, true);
  runes(p, rng, QRectF(back.left() + 90, back.top() + 30, 150, 80), QColor(30, 22, 16, 230), 6);
  // A second pass of runes, 1 px right and down, in pale colour at alpha 60, acts as a lit edge on
  // the dark carving drawn just before it.
  runes(p, rng, QRectF(back.left() + 91, back.top() + 31, 150, 80), QColor(200, 170, 130, 60), 6);
}

void rockWithHollow(QPainter &p, Rng &rng, bool stickIn) {
  const QRectF back = chamber(p, rng, false);
  // With back.center().x() at 182.5, the doorway spans x 156.5 to 208.5 and y 70 to 162. It is
  // drawn before the rock so the rock stands in front of it.
  if (stickIn) secretOpening(p, rng, QRectF(back.center().x() - 26, 70, 52, 92));
  // A waist-high rock with a round hollow on top.
  const QPointF base(110, 196);
  const QPainterPath rock = blob(rng, base - QPointF(0, 34), 46, 36, 0.12, 14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 120));
  p.drawEllipse(base, 52, 8);
  textured(p, rock, QColor(104, 94, 84), static_cast<std::uint32_t>(rng.next()), 9, 0.4);
  QRadialGradient light(base - QPointF(20, 60), 90);
  light.setColorAt(0, QColor(255, 220, 180, 50));
  light.setColorAt(1, QColor(0, 0, 0, 150));
  p.setBrush(light);
  p.drawPath(rock);
  p.setBrush(QColor(8, 6, 5));
  // The hollow is a small dark ellipse 64 px above the base, at (110, 132), on top of the rock.
  p.drawEllipse(base - QPointF(0, 64), 6, 3);
  if (stickIn) {
    p.setPen(QPen(QColor(110, 76, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base - QPointF(0, 64), base - QPointF(-8, 110));
    p.setPen(QPen(QColor(150, 110, 70), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base - QPointF(1, 66), base - QPointF(-7, 108));
  }
}

void rockRoom(QPainter &p, Rng &rng) { rockWithHollow(p, rng, false); }
void rockRoomOpened(QPainter &p, Rng &rng) { rockWithHollow(p, rng, true); }

void redKeyAndBread(QPainter &p, Rng &rng) {
  chamber(p, rng, true);
  // The red glow and the key share (160, 186), so the key sits in its own halo. The bread lies 70
  // px to the right, on the same floor line.
  glow(p, QPointF(160, 186), 30, QColor(255, 60, 40, 60));
  keyShape(p, QPointF(160, 186), 34, QColor(200, 40, 30), 8);
  bread(p, QPointF(230, 188), 16);
}

// ---------------------------------------------------------------- strip 11

void redWhiteRocks(QPainter &p, Rng &rng, bool open) {
  const QRectF back = chamber(p, rng, true);
  // When open, the doorway spans x 202.5 to 258.5, right of centre. The white rock at x = 270,
  // drawn afterwards with radius 42, overlaps its right side and stands in front of it.
  if (open) secretOpening(p, rng, QRectF(back.center().x() + 20, 64, 56, 98));
  coloredRock(p, rng, QPointF(120, 196), 60, QColor(150, 40, 32));
  coloredRock(p, rng, QPointF(270, 198), 56, QColor(210, 206, 196));
}

void rocksClosed(QPainter &p, Rng &rng) { redWhiteRocks(p, rng, false); }
void rocksOpen(QPainter &p, Rng &rng) { redWhiteRocks(p, rng, true); }

void chestAndInscription(QPainter &p, Rng &rng) {
  const QRectF back = chamber(p, rng, false);
  // A plain, non-glowing tablet at (70, 42), 110 × 70, in the upper left of the back wall.
  tablet(p, rng, QRectF(back.left() + 30, back.top() + 24, 110, 70), false);
  // A worn patch of floor where something heavy has stood for years.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QPointF(220, 190), 60, 10);
}

void blueStone(QPainter &p, Rng &rng, bool open) {
  const QRectF back = chamber(p, rng, true);
  // The doorway is centred (x 154.5 to 210.5) and the stone lies to its right, at (250, 192). The
  // blue glow goes down first, then a gradient lit from 5 px up and to the left.
  if (open) secretOpening(p, rng, QRectF(back.center().x() - 28, 62, 56, 100));
  const QPointF c(250, 192);
  glow(p, c, 40, QColor(60, 120, 255, 70));
  QRadialGradient g(c + QPointF(-5, -5), 18);
  g.setColorAt(0, QColor(140, 190, 255));
  g.setColorAt(1, QColor(20, 50, 140));
  p.setPen(QPen(QColor(10, 20, 60), 1));
  p.setBrush(g);
  p.drawPath(blob(rng, c, 16, 10, 0.15, 10));
}

void blueStoneClosed(QPainter &p, Rng &rng) { blueStone(p, rng, false); }

// ---------------------------------------------------------------- strip 12

void blueStoneOpen(QPainter &p, Rng &rng) { blueStone(p, rng, true); }

void importantInscription(QPainter &p, Rng &rng, bool open) {
  const QRectF back = chamber(p, rng, false);
  // When open, the tablet shrinks to 86 × 70 and moves to the far left (x 54 to 140), clearing the
  // centred doorway (x 152.5 to 212.5). When closed, a larger 140 × 96 tablet fills the centre
  // where the doorway would be.
  if (open) {
    secretOpening(p, rng, QRectF(back.center().x() - 30, 66, 60, 96));
    tablet(p, rng, QRectF(back.left() + 14, back.top() + 30, 86, 70), true);
  } else {
    tablet(p, rng, QRectF(back.center().x() - 70, back.top() + 22, 140, 96), true);
  }
}

void inscriptionClosed(QPainter &p, Rng &rng) { importantInscription(p, rng, false); }
void inscriptionOpen(QPainter &p, Rng &rng) { importantInscription(p, rng, true); }

void altarRoom(QPainter &p, Rng &rng) {
  // Passes a violet-grey rock colour instead of the default cave rock, so this chamber's walls
  // differ from the others.
  const QRectF back = chamber(p, rng, true, QColor(86, 80, 92));
  // A pale light falls on the altar from above.
  QLinearGradient beam(0, 0, 0, 160);
  beam.setColorAt(0, QColor(200, 210, 255, 60));
  beam.setColorAt(1, QColor(200, 210, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(beam);
  // The beam is a trapezoid 45 px wide at the top of the cell and 155 px wide at y = 160, fading
  // to transparent downward.
  p.drawPath(polygonPath({QPointF(160, 0), QPointF(205, 0), QPointF(260, 160), QPointF(105, 160)}));
  // The altar: a long stone table with a slab for the buttons.
  QPainterPath altar;
  altar.addRect(QRectF(95, 128, 175, 62));
  textured(p, altar, QColor(130, 124, 132), static_cast<std::uint32_t>(rng.next()), 6, 0.25);
  QPainterPath top =
      polygonPath({QPointF(85, 128), QPointF(280, 128), QPointF(264, 112), QPointF(101, 112)});
  textured(p, top, QColor(160, 154, 162), static_cast<std::uint32_t>(rng.next()), 6, 0.2);
  p.setPen(QPen(QColor(40, 36, 44), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(top);
  p.drawRect(QRectF(95, 128, 175, 62));
  p.setPen(QPen(QColor(60, 56, 66), 1));
  // An inset panel on the altar's face, 15 px in from each side, frames the area for the buttons.
  p.drawRect(QRectF(110, 140, 145, 40));
  runes(p, rng, QRectF(back.left() + 90, back.top() + 10, 110, 14), QColor(190, 200, 255, 140), 1);
  // Candles at both ends.
  for (double x : {100.0, 265.0}) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 210, 180));
    // Each candle is a 6 × 14 stick standing on the slab's back edge, at y 98 to 112. Its flame
    // ellipse and glow are centred at y = 94.
    p.drawRect(QRectF(x - 3, 98, 6, 14));
    glow(p, QPointF(x, 94), 24, QColor(255, 200, 110, 140));
    p.setBrush(QColor(255, 220, 140));
    p.drawEllipse(QPointF(x, 94), 2, 4);
  }
}

} // namespace

// Groups the cell painters four to a strip, each paired with a caption, under the strip's bitmap
// file name. These entries give no colour mode, so they use whatever the Strip type defaults to.
std::vector<Strip> caveStrips() {
  return {
      {"09g.bmp",
       {{{caveNorthSouth, "cueva con antorcha, de norte a sur"},
         {caveEastWest, "cueva con antorcha, pasillo a un lado"},
         {caveFork, "cueva con antorcha, varios caminos"},
         {caveChamber, "sala cerrada de la cueva"}}}           },
      {"10g.bmp",
       {{{inscriptionWall, "inscripción en la pared"},
         {rockRoom, "sala con una roca"},
         {rockRoomOpened, "la roca con el palo; puerta secreta al norte"},
         {redKeyAndBread, "una llave roja y un trozo de pan"}}}},
      {"11g.bmp",
       {{{rocksClosed, "una roca roja y otra blanca"},
         {rocksOpen, "las rocas; se ha abierto una puerta secreta"},
         {chestAndInscription, "sala del cofre con una inscripción"},
         {blueStoneClosed, "una piedra azul en el suelo"}}}    },
      {"12g.bmp",
       {{{blueStoneOpen, "la piedra azul; entrada secreta al norte"},
         {inscriptionClosed, "inscripción importante"},
         {inscriptionOpen, "la inscripción; pasadizo secreto al norte"},
         {altarRoom, "altar con muchos botones"}}}             },
  };
}

} // namespace art
