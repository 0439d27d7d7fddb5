// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Strips 5 to 8: the quiet town, its houses and shops, the wasteland beyond
// the last path, and a corner of the caves where a white key lies.
#include "catalog.h"
#include "palette.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {
namespace {

// ---------------------------------------------------------------- shared bits

// A row of house fronts across the picture, seen straight on.
void houseRow(QPainter &p, Rng &rng, double groundY, double height, bool lit) {
  // The row starts 20 pixels left of the picture and keeps adding fronts until x passes kCellW, so
  // the first and last houses are cut by the edges. Each step moves on by a width drawn from 70 to
  // 110, so a row holds about kCellW / 90 houses plus one.
  double x = -20;
  while (x < kCellW) {
    const double w = rng.range(70, 110);
    // Every front in a row stands on the same groundY, with its top h above it. With height 70 the
    // tops fall between 56 and 77 pixels above the ground.
    const double h = height * rng.range(0.8, 1.1);
    // Drawing w - 6 wide leaves a 6-pixel gap between neighbours. The wall colour lies somewhere
    // between townWall and plaster. Because && short-circuits, an unlit row never calls
    // rng.chance, so the row draws fewer numbers from rng than a lit one.
    house(p, rng, QRectF(x, groundY - h, w - 6, h), mix(pal::townWall, pal::plaster, rng.unit()),
          shade(pal::townRoof, rng.range(0.8, 1.1)), lit && rng.chance(0.5));
    x += w;
  }
}

void streetAcross(QPainter &p, Rng &rng, double y) {
  // The polygon runs 5 pixels past the left, right and bottom edges, so the cobbles reach every
  // edge of the cell below y.
  const QPainterPath street =
      polygonPath({QPointF(-5, y), QPointF(kCellW + 5, y), QPointF(kCellW + 5, kCellH + 5),
                   QPointF(-5, kCellH + 5)});
  cobbles(p, rng, street, QColor(78, 72, 64));
  // The shading runs from y down to the bottom of the cell: 120-alpha black at the house line,
  // clear at the bottom. It is painted over the cobbles, so the far side of the street is the
  // darkest.
  QLinearGradient g(0, y, 0, kCellH);
  g.setColorAt(0, QColor(0, 0, 0, 120));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  // No pen, so the shade adds no outline around the street.
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(street);
}

// A sign hanging from an iron arm, as shops and trades put up.
void hangingSign(QPainter &p, Rng &rng, QPointF arm, double size) {
  // arm is where the iron meets the wall. The bar runs 1.3 × size to the right, and two chains
  // hang 0.25 × size from it. With size 30 the bar is 39 pixels long, the chains sit 9 and 33
  // pixels out, and the board spans 4.5 to 37.5 across and 7.5 to 25.5 down.
  p.setPen(QPen(QColor(30, 28, 26), 2.5));
  p.drawLine(arm, arm + QPointF(size * 1.3, 0));
  p.setPen(QPen(QColor(30, 28, 26), 1));
  p.drawLine(arm + QPointF(size * 0.3, 0), arm + QPointF(size * 0.3, size * 0.25));
  p.drawLine(arm + QPointF(size * 1.1, 0), arm + QPointF(size * 1.1, size * 0.25));
  QPainterPath board;
  board.addRoundedRect(QRectF(arm.x() + size * 0.15, arm.y() + size * 0.25, size * 1.1, size * 0.6),
                       3, 3);
  // The texture seed is taken from rng, so the grain of the board changes with the stream the
  // strip is drawn from.
  textured(p, board, QColor(96, 70, 44), static_cast<std::uint32_t>(rng.next()), 4, 0.35);
  // The rune box sits 0.1 × size inside the board's left and top edges.
  runes(p, rng, QRectF(arm.x() + size * 0.25, arm.y() + size * 0.35, size * 0.9, size * 0.4),
        QColor(220, 190, 110, 200), 2);
}

// Simple furniture.
void table(QPainter &p, QPointF at, double w, const QColor &wood) {
  // at is the floor point under the middle of the table. The legs are 0.06w wide and 0.35w tall,
  // set at the outer ends.
  p.setPen(Qt::NoPen);
  p.setBrush(shade(wood, 0.6));
  p.drawRect(QRectF(at.x() - w * 0.45, at.y() - w * 0.35, w * 0.06, w * 0.35));
  p.drawRect(QRectF(at.x() + w * 0.39, at.y() - w * 0.35, w * 0.06, w * 0.35));
  p.setBrush(wood);
  // The top is drawn as a trapezoid that narrows toward the back (from 0.5w to 0.42w half-width),
  // so it reads as seen from above. With w = 70 it is 70 wide at the front, 58.8 at the back and
  // 9.1 deep.
  p.drawPath(polygonPath({QPointF(at.x() - w * 0.5, at.y() - w * 0.35),
                          QPointF(at.x() + w * 0.5, at.y() - w * 0.35),
                          QPointF(at.x() + w * 0.42, at.y() - w * 0.48),
                          QPointF(at.x() - w * 0.42, at.y() - w * 0.48)}));
}

// at is the floor point at the middle of the front. The back goes first, so the seat and arms
// overlap it. The 1-pixel pen set here outlines every cushion.
void sofa(QPainter &p, QPointF at, double w) {
  const QColor cloth(104, 54, 48);
  p.setPen(QPen(QColor(20, 10, 8), 1));
  p.setBrush(shade(cloth, 0.7));
  p.drawRoundedRect(QRectF(at.x() - w / 2, at.y() - w * 0.45, w, w * 0.3), 6, 6);
  p.setBrush(cloth);
  p.drawRoundedRect(QRectF(at.x() - w / 2, at.y() - w * 0.22, w, w * 0.2), 4, 4);
  p.setBrush(shade(cloth, 0.85));
  // The arms are always 14 pixels wide whatever w is; only their height, 0.3w, scales.
  p.drawRoundedRect(QRectF(at.x() - w / 2 - 6, at.y() - w * 0.32, 14, w * 0.3), 5, 5);
  p.drawRoundedRect(QRectF(at.x() + w / 2 - 8, at.y() - w * 0.32, 14, w * 0.3), 5, 5);
  // Worn patches and a tear: it is very old.
  p.setPen(QPen(QColor(200, 170, 120, 120), 1));
  p.drawLine(at + QPointF(-w * 0.2, -w * 0.35), at + QPointF(-w * 0.12, -w * 0.28));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(160, 120, 90, 60));
  p.drawEllipse(at + QPointF(w * 0.15, -w * 0.12), w * 0.12, w * 0.04);
}

void fireplace(QPainter &p, Rng &rng, const QRectF &r) {
  QPainterPath stone;
  stone.addRect(r);
  // The whole rectangle is textured as stone first. The mouth is then cut in black over it, taking
  // the middle 60% of the width and the lower 65% of the height, so it opens at the bottom edge of
  // r.
  textured(p, stone, QColor(100, 94, 86), static_cast<std::uint32_t>(rng.next()), 4, 0.4);
  const QRectF mouth(r.left() + r.width() * 0.2, r.top() + r.height() * 0.35, r.width() * 0.6,
                     r.height() * 0.65);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(12, 8, 6));
  p.drawRect(mouth);
  // The fire sits 2 pixels above the hearth line, centred in the mouth.
  campfire(p, rng, QPointF(mouth.center().x(), mouth.bottom() - 2), 0.45, true);
}

void shelf(QPainter &p, Rng &rng, const QRectF &r, int rows, bool goods) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 40, 26));
  p.drawRect(r);
  for (int i = 0; i < rows; ++i) {
    // Dividing by rows + 0.2 keeps the last board clear of the bottom edge. With 3 rows and a
    // height of 90, the boards fall at 28.1, 56.3 and 84.4, leaving 5.6 pixels below.
    const double y = r.top() + r.height() * (i + 1) / (rows + 0.2);
    p.setBrush(QColor(92, 64, 40));
    p.drawRect(QRectF(r.left(), y, r.width(), 3));
    // A shelf without goods stops here and draws nothing from rng.
    if (!goods) continue;
    double x = r.left() + 3;
    // Goods stand on the board, drawn upward from y. Their tallest limit is the gap to the board
    // above, less 3 pixels.
    while (x < r.right() - 8) {
      const double w = rng.range(5, 11);
      const double h = rng.range(8, r.height() / (rows + 0.2) - 3);
      // The hue can be anywhere on the wheel, but saturation and value never go below 90.
      const QColor c = QColor::fromHsv(rng.below(360), 90 + rng.below(80), 90 + rng.below(90));
      p.setBrush(c);
      // Each item is either an upright rounded box or a flat ellipse 0.7h tall, on an even chance.
      if (rng.chance(0.5))
        p.drawRoundedRect(QRectF(x, y - h, w, h), 2, 2);
      else
        p.drawEllipse(QRectF(x, y - h * 0.7, w * 1.2, h * 0.7));
      x += w + rng.range(1, 4);
    }
  }
}

void wardrobe(QPainter &p, Rng &rng, const QRectF &r, bool open) {
  const QColor wood(88, 58, 34);
  QPainterPath body;
  body.addRect(r);
  // Open or closed, the body is textured and outlined first, and a cornice is drawn 4 pixels wider
  // on each side and 8 pixels above the top.
  textured(p, body, wood, static_cast<std::uint32_t>(rng.next()), 3, 0.4);
  p.setPen(QPen(QColor(30, 18, 10), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(shade(wood, 0.7));
  p.drawRect(QRectF(r.left() - 4, r.top() - 8, r.width() + 8, 10));
  if (!open) {
    p.setPen(QPen(QColor(30, 18, 10), 1.5));
    // Closed: a seam down the middle and two brass knobs 5 pixels either side of it.
    p.drawLine(QPointF(r.center().x(), r.top() + 4), QPointF(r.center().x(), r.bottom() - 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 170, 90));
    p.drawEllipse(QPointF(r.center().x() - 5, r.center().y()), 2.2, 2.2);
    p.drawEllipse(QPointF(r.center().x() + 5, r.center().y()), 2.2, 2.2);
  } else {
    // Dark inside, a rail and a few empty hangers; both doors swung wide.
    p.setBrush(QColor(16, 10, 8));
    // The pen is still NoPen from the cornice, so the dark inside has no outline. The 5-pixel
    // border left around it reads as the frame.
    p.drawRect(r.adjusted(5, 5, -5, -5));
    p.setPen(QPen(QColor(120, 110, 90), 1.5));
    p.drawLine(QPointF(r.left() + 8, r.top() + 16), QPointF(r.right() - 8, r.top() + 16));
    for (int i = 0; i < 3; ++i) {
      // The hangers sit at 30%, 50% and 70% of the width. Each is a V hanging 10 pixels below the
      // rail, which is 16 pixels under the top.
      const double x = r.left() + r.width() * (0.3 + 0.2 * i);
      p.drawLine(QPointF(x, r.top() + 16), QPointF(x - 8, r.top() + 26));
      p.drawLine(QPointF(x, r.top() + 16), QPointF(x + 8, r.top() + 26));
    }
    p.setPen(QPen(QColor(30, 18, 10), 1));
    p.setBrush(shade(wood, 1.1));
    // Each door is a parallelogram 0.35 of the body width, sticking out to its side. It drops 8
    // pixels at the top and 6 pixels at the bottom. The left door is lighter than the right.
    p.drawPath(polygonPath({r.topLeft(), QPointF(r.left() - r.width() * 0.35, r.top() + 8),
                            QPointF(r.left() - r.width() * 0.35, r.bottom() + 6), r.bottomLeft()}));
    p.setBrush(shade(wood, 0.8));
    p.drawPath(
        polygonPath({r.topRight(), QPointF(r.right() + r.width() * 0.35, r.top() + 8),
                     QPointF(r.right() + r.width() * 0.35, r.bottom() + 6), r.bottomRight()}));
  }
}

// ---------------------------------------------------------------- strip 5

void quietStreet(QPainter &p, Rng &rng) {
  // The three perspective streets differ only in the point and flag passed, and in what is painted
  // on top. The mist comes after the lantern, so it veils it.
  streetPerspective(p, rng, QPointF(182, 96), false);
  lantern(p, QPointF(250, 190), 1.6);
  mist(p, 118, 30, withAlpha(pal::haze, 60));
}

void streetWithHouses(QPainter &p, Rng &rng) {
  streetPerspective(p, rng, QPointF(182, 84), true);
  hangingSign(p, rng, QPointF(40, 70), 30);
  lantern(p, QPointF(110, 196), 1.5);
  lantern(p, QPointF(262, 196), 1.5);
}

void streetToSignedHouse(QPainter &p, Rng &rng) {
  streetPerspective(p, rng, QPointF(182, 110), true);
  // At the end of the street, a house facing us with a sign beside it.
  house(p, rng, QRectF(150, 70, 64, 56), pal::plaster, pal::townRoof, true);
  signpost(p, rng, QPointF(228, 128), 0.7, 0);
  mist(p, 120, 20, withAlpha(pal::haze, 40));
}

} // namespace

// This function sits outside the unnamed namespace, so other files can link to it. In this file,
// only fountain calls it, with dry false.
void fountainSquare(QPainter &p, Rng &rng, bool dry) {
  caveSky(p, rng, pal::vault, pal::haze, 80);
  // The house fronts stand on y = 120 and the square starts at 118, so the 2-pixel overlap leaves
  // no seam.
  houseRow(p, rng, 120, 70, true);
  const QPainterPath square =
      polygonPath({QPointF(-5, 118), QPointF(kCellW + 5, 118), QPointF(kCellW + 5, kCellH + 5),
                   QPointF(-5, kCellH + 5)});
  cobbles(p, rng, square, QColor(84, 78, 70));
  // The fountain: a round basin, a column and an upper bowl.
  const QPointF c(182, 168);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  // The shadow lies 26 pixels below the centre, slightly wider (96) than the basin (88).
  p.drawEllipse(c + QPointF(0, 26), 96, 14);
  QPainterPath basin;
  basin.addRect(QRectF(c.x() - 88, c.y() - 6, 176, 28));
  textured(p, basin, QColor(128, 124, 118), static_cast<std::uint32_t>(rng.next()), 5, 0.3);
  p.setBrush(QColor(140, 136, 128));
  // The rim ellipse has the same 88 half-width as the basin wall, and its centre is the wall's top
  // edge, so wall and rim meet. The inner 80 × 12 ellipse is the water, or the dry bed.
  p.drawEllipse(c + QPointF(0, -6), 88, 16);
  p.setBrush(dry ? QColor(58, 52, 44) : QColor(40, 70, 90));
  p.drawEllipse(c + QPointF(0, -6), 80, 12);
  // Dry basins get 8 cracks and 5 specks, scattered 60 pixels either side of the centre and just
  // above the rim line. Wet ones get 4 ripples of growing size. Nothing after this branch uses
  // rng, so only the caller sees the different number of draws.
  if (dry) {
    p.setPen(QPen(QColor(30, 26, 22), 1));
    for (int i = 0; i < 8; ++i) {
      const QPointF a = c + QPointF(rng.range(-60, 60), rng.range(-10, -2));
      p.drawLine(a, a + QPointF(rng.range(-12, 12), rng.range(-3, 3)));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
      p.setBrush(QColor(90, 70, 40));
      p.drawEllipse(c + QPointF(rng.range(-60, 60), rng.range(-10, -2)), 3, 1.5);
    }
  } else {
    p.setPen(QPen(QColor(160, 200, 220, 120), 1));
    for (int i = 0; i < 4; ++i)
      p.drawEllipse(c + QPointF(rng.range(-30, 30), -6), 10 + i * 6, 2 + i);
  }
  p.setPen(Qt::NoPen);
  // The gradient runs across the column's 14-pixel width, with its bright stop at 0.4, so the
  // column looks rounded and lit from the left.
  QLinearGradient col(c.x() - 8, 0, c.x() + 8, 0);
  col.setColorAt(0, QColor(90, 86, 80));
  col.setColorAt(0.4, QColor(160, 154, 146));
  col.setColorAt(1, QColor(70, 66, 62));
  p.setBrush(col);
  // The column runs from 62 to 6 pixels above c, ending at the water line in the middle of the
  // rim.
  p.drawRect(QRectF(c.x() - 7, c.y() - 62, 14, 56));
  p.setBrush(QColor(140, 136, 128));
  // The upper bowl is 68 wide at its lip, 66 pixels above c, and narrows to 28 wide 12 pixels
  // lower. The finial above spans 94 to 66 pixels up, so it rests on the lip.
  p.drawPath(polygonPath({QPointF(c.x() - 34, c.y() - 66), QPointF(c.x() + 34, c.y() - 66),
                          QPointF(c.x() + 14, c.y() - 54), QPointF(c.x() - 14, c.y() - 54)}));
  p.drawEllipse(QPointF(c.x(), c.y() - 80), 5, 14);
  if (!dry) {
    p.setPen(QPen(QColor(170, 210, 235, 170), 1.5));
    p.setBrush(Qt::NoBrush);
    // s takes only -1 and +1, mirroring each jet. The outer jets leave the bowl lip 30 pixels out
    // and land 56 pixels out, inside the 80-pixel water. The inner jets fall from the finial's top
    // onto the bowl.
    for (int s = -1; s <= 1; s += 2) {
      QPainterPath jet(QPointF(c.x() + s * 30, c.y() - 66));
      jet.quadTo(QPointF(c.x() + s * 50, c.y() - 60), QPointF(c.x() + s * 56, c.y() - 10));
      p.drawPath(jet);
      QPainterPath jet2(QPointF(c.x(), c.y() - 92));
      jet2.quadTo(QPointF(c.x() + s * 18, c.y() - 104), QPointF(c.x() + s * 28, c.y() - 68));
      p.drawPath(jet2);
    }
    glow(p, c + QPointF(0, -30), 70, QColor(120, 180, 220, 40));
  }
  lantern(p, QPointF(40, 180), 1.4);
  lantern(p, QPointF(325, 180), 1.4);
}

namespace {

// Wraps fountainSquare in the two-argument form that a cell of a strip takes.
void fountain(QPainter &p, Rng &rng) { fountainSquare(p, rng, false); }

// ---------------------------------------------------------------- strip 6

void streetAcrossQuiet(QPainter &p, Rng &rng) {
  caveSky(p, rng, pal::vault, pal::haze, 70);
  // As in the square, the fronts stand on 140 and the street starts at 138, so they overlap by 2
  // pixels.
  houseRow(p, rng, 140, 90, true);
  streetAcross(p, rng, 138);
  lantern(p, QPointF(300, 200), 1.7);
}

void houseToTheNorth(QPainter &p, Rng &rng) {
  caveSky(p, rng, pal::vault, pal::haze, 70);
  // A low, unlit row goes first and the mist lies over it, so it reads as distant. The main house
  // is drawn after the mist and stays sharp. Its bottom, 80 + 80, meets the street at 160.
  houseRow(p, rng, 112, 50, false);
  mist(p, 100, 30, withAlpha(pal::haze, 100));
  house(p, rng, QRectF(115, 80, 135, 80), pal::plaster, pal::townRoof, true);
  streetAcross(p, rng, 160);
  lantern(p, QPointF(70, 205), 1.6);
}

void houseWithSign(QPainter &p, Rng &rng) {
  caveSky(p, rng, pal::vault, pal::haze, 70);
  houseRow(p, rng, 112, 50, false);
  mist(p, 100, 30, withAlpha(pal::haze, 100));
  // The bottom edge, 78 + 82, is again 160, the top of the street.
  house(p, rng, QRectF(80, 78, 130, 82), shade(pal::plaster, 0.9), QColor(60, 50, 80), true);
  // The sign beside the door, on a post.
  signpost(p, rng, QPointF(262, 166), 1.6, 2);
  streetAcross(p, rng, 160);
  // A couple of stars and moons painted over the door: someone here reads fortunes.
  p.setPen(Qt::NoPen);
  // The crescent is made by covering a yellow disc with a wall-coloured disc offset 2 pixels up
  // and right. That disc must keep the same shade(pal::plaster, 0.9) as the house wall, or the
  // bite will show.
  p.setBrush(QColor(230, 210, 120));
  p.drawEllipse(QPointF(128, 104), 4, 4);
  p.setBrush(shade(pal::plaster, 0.9));
  p.drawEllipse(QPointF(130, 102), 4, 4);
  p.setBrush(QColor(230, 210, 120));
  p.drawEllipse(QPointF(162, 104), 2, 2);
}

void armoury(QPainter &p, Rng &rng) {
  const QRectF back = roomBox(p, rng, QColor(90, 80, 70), pal::floorboards);
  // Racks of blades and spears, and shields hung on the back wall.
  for (int i = 0; i < 7; ++i) {
    // Seven blades 28 pixels apart span from 20 to 188 pixels into the back wall. Each has a
    // 62-pixel blade, an 18-pixel hilt and a 14-pixel guard where the two meet.
    const double x = back.left() + 20 + i * 28;
    p.setPen(QPen(QColor(170, 175, 185), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, back.top() + 16), QPointF(x, back.top() + 78));
    p.setPen(QPen(QColor(90, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, back.top() + 78), QPointF(x, back.top() + 96));
    p.setPen(QPen(QColor(140, 120, 60), 2));
    p.drawLine(QPointF(x - 7, back.top() + 78), QPointF(x + 7, back.top() + 78));
  }
  for (int i = 0; i < 3; ++i) {
    const QPointF c(back.left() + 40 + i * 72, back.top() + 112);
    // The gradient's centre is moved 5 pixels up and left of the shield's middle, which puts the
    // highlight on that side.
    QRadialGradient g(c + QPointF(-5, -5), 18);
    g.setColorAt(0, QColor(170, 150, 110));
    g.setColorAt(1, QColor(80, 60, 40));
    p.setPen(QPen(QColor(40, 30, 20), 1.5));
    p.setBrush(g);
    p.drawEllipse(c, 14, 14);
  }
  // Spears leaning on the side walls.
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(QColor(90, 64, 38), 2));
    // Five spear shafts 9 pixels apart lean right, from near the floor up to y = 30. Their points
    // add 12 more pixels.
    const double x = 14 + i * 9;
    p.drawLine(QPointF(x, kCellH - 10), QPointF(x + 18, 30));
    p.setPen(QPen(QColor(180, 185, 190), 2));
    p.drawLine(QPointF(x + 18, 30), QPointF(x + 21, 18));
  }
  // An anvil and a lamp.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 44));
  p.drawPath(polygonPath({QPointF(240, 180), QPointF(300, 180), QPointF(292, 168),
                          QPointF(310, 160), QPointF(230, 160), QPointF(248, 168)}));
  p.drawRect(QRectF(258, 180, 24, 22));
  // The glow is painted before the lantern, so the lantern stays on top of its own light.
  glow(p, QPointF(182, 20), 120, QColor(255, 170, 80, 60));
  lantern(p, QPointF(182, 70), 0.9);
}

// ---------------------------------------------------------------- strip 7

void houseInterior(QPainter &p, Rng &rng, bool sofaMoved) {
  // Both variants make the same calls in the same order before the branch. Given equal rng states,
  // they paint the same room, fire and furniture, and differ only from the sofa on.
  const QRectF back = roomBox(p, rng, pal::plaster, pal::floorboards);
  fireplace(p, rng, QRectF(back.left() + 12, back.top() + 45, 60, 80));
  window(p, QRectF(back.right() - 60, back.top() + 30, 34, 34), false);
  table(p, QPointF(275, 190), 70, QColor(96, 66, 40));
  if (sofaMoved) {
    // The sofa pushed aside, and a dark hole in the boards where it stood.
    sofa(p, QPointF(70, 206), 90);
    p.setPen(QPen(QColor(30, 20, 12), 1.5));
    p.setBrush(QColor(6, 4, 3));
    // The hole is at x = 175, where the unmoved sofa stands, so the moved picture shows the boards
    // under it.
    p.drawPath(blob(rng, QPointF(175, 182), 34, 12, 0.12, 12));
    p.setPen(QPen(QColor(100, 70, 40), 3));
    p.drawLine(QPointF(152, 180), QPointF(152, 196));
    p.drawLine(QPointF(166, 176), QPointF(166, 194));
    p.setPen(QPen(QColor(110, 80, 50, 160), 1.2));
    p.drawLine(QPointF(120, 196), QPointF(145, 190)); // scrape marks on the floor
    p.drawLine(QPointF(118, 202), QPointF(148, 195));
  } else {
    sofa(p, QPointF(175, 198), 110);
  }
  // The fireplace mouth is centred on back.left() + 42 and spans back.top() + 73 to + 125. This
  // glow therefore sits inside the fire.
  glow(p, QPointF(back.left() + 42, back.top() + 110), 110, QColor(255, 130, 50, 50));
}

void sofaHouse(QPainter &p, Rng &rng) { houseInterior(p, rng, false); }

void bedroom(QPainter &p, Rng &rng) {
  const QRectF back = roomBox(p, rng, shade(pal::plaster, 0.9), shade(pal::floorboards, 0.9));
  window(p, QRectF(back.left() + 30, back.top() + 25, 34, 40), true);
  shelf(p, rng, QRectF(back.right() - 70, back.top() + 20, 56, 90), 3, false);
  // A bed with a rough blanket.
  p.setPen(QPen(QColor(30, 20, 12), 1));
  p.setBrush(QColor(80, 54, 32));
  // The frame goes first. The blanket overhangs it by 4 pixels on each side, and the pillow lies
  // on the blanket's right end.
  p.drawRect(QRectF(150, 150, 130, 40));
  p.setBrush(QColor(70, 80, 100));
  p.drawRoundedRect(QRectF(146, 140, 138, 28), 6, 6);
  p.setBrush(QColor(190, 180, 160));
  p.drawRoundedRect(QRectF(250, 134, 30, 14), 5, 5);
  table(p, QPointF(70, 196), 56, QColor(90, 60, 36));
  lantern(p, QPointF(70, 150), 0.8);
}

void sofaMovedHouse(QPainter &p, Rng &rng) { houseInterior(p, rng, true); }

void shop(QPainter &p, Rng &rng) {
  const QRectF back = roomBox(p, rng, QColor(108, 92, 72), pal::floorboards);
  // The shelves fill the back wall, with 8-pixel margins and 30 pixels left free at the bottom.
  shelf(p, rng, QRectF(back.left() + 8, back.top() + 8, back.width() - 16, back.height() - 30), 4,
        true);
  // The shopkeeper behind the counter: the biggest head in the world.
  Person keeper;
  keeper.headScale = 1.9;
  keeper.cloth = QColor(90, 110, 70);
  keeper.skin = QColor(210, 160, 120);
  keeper.smile = true;
  keeper.hair = QColor(120, 60, 30);
  // The keeper is drawn after the shelves and before the counter. The counter, from y = 144, hides
  // the figure's lower part.
  person(p, keeper, QRectF(140, 36, 90, 150));
  // The counter.
  QPainterPath counter;
  counter.addRect(QRectF(60, 150, 250, 60));
  textured(p, counter, QColor(100, 68, 40), static_cast<std::uint32_t>(rng.next()), 4, 0.35);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(130, 90, 56));
  // The counter top overhangs the counter by 6 pixels each side. The coins and lantern are placed
  // on its upper edge.
  p.drawRect(QRectF(54, 144, 262, 8));
  coins(p, rng, QPointF(260, 146), 3, 3);
  lantern(p, QPointF(90, 146), 0.9);
}

// ---------------------------------------------------------------- strip 8

void wardrobeRoom(QPainter &p, Rng &rng, bool open) {
  const QRectF back = roomBox(p, rng, shade(pal::plaster, 0.85), shade(pal::floorboards, 0.85));
  // The wardrobe runs from 18 pixels below the top of the back wall to 2 pixels below its bottom,
  // so it stands on the floor.
  wardrobe(p, rng, QRectF(back.center().x() - 36, back.top() + 18, 72, back.height() - 16), open);
  window(p, QRectF(back.left() + 18, back.top() + 30, 28, 32), false);
  // A stool and a bare floor: a poor house like all the others.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(76, 52, 32));
  // The stool seat is an ellipse, and its two legs hang 20 pixels below it.
  p.drawEllipse(QPointF(290, 186), 18, 5);
  p.drawRect(QRectF(278, 186, 4, 20));
  p.drawRect(QRectF(298, 186, 4, 20));
  glow(p, QPointF(back.left() + 32, back.top() + 46), 80, QColor(150, 170, 200, 30));
}

void wardrobeClosed(QPainter &p, Rng &rng) { wardrobeRoom(p, rng, false); }
void wardrobeOpen(QPainter &p, Rng &rng) { wardrobeRoom(p, rng, true); }

void wasteland(QPainter &p, Rng &rng) {
  caveSky(p, rng, QColor(36, 30, 40), QColor(96, 84, 76), 100);
  ridge(p, rng, 96, 8, 22, QColor(60, 54, 52));
  ground(p, rng, 110, QColor(70, 58, 44), QColor(92, 80, 64), 3);
  // The path that ends in the middle of nothing.
  QPainterPath path;
  // The closed shape enters from the left edge along its upper curve, turns back around x ≈ 180,
  // and returns along its lower curve to the left edge. The path therefore stops partway across
  // the picture.
  path.moveTo(-5, 180);
  path.cubicTo(60, 170, 120, 150, 170, 146);
  path.cubicTo(180, 148, 176, 156, 160, 160);
  path.cubicTo(110, 176, 60, 200, -5, 212);
  path.closeSubpath();
  textured(p, path, pal::path, static_cast<std::uint32_t>(rng.next()), 6, 0.4);
  // Stones and tufts share the band from y = 120 to 210, which is the ground below the ridge.
  stones(p, rng, QRectF(0, 120, kCellW, 90), 30, QColor(110, 100, 88));
  grassTufts(p, rng, QRectF(0, 120, kCellW, 90), 30, QColor(90, 84, 50));
  bareTree(p, rng, QPointF(310, 170), 120, 6, QColor(24, 20, 18));
  // Scorch marks: something big has been here.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 14, 10, 120));
  // The scorch is semi-transparent black, so the ground shows through it.
  p.drawPath(blob(rng, QPointF(250, 190), 50, 10, 0.3, 12));
}

void whiteKeyCave(QPainter &p, Rng &rng) {
  torchCave(p, rng, QPointF(200, 88), true);
  // A white key on the floor, and five gold coins beside it.
  glow(p, QPointF(170, 178), 30, QColor(220, 230, 255, 60));
  keyShape(p, QPointF(168, 180), 34, QColor(236, 236, 228), -12);
  coins(p, rng, QPointF(214, 184), 5, 4);
}

} // namespace

std::vector<Strip> townStrips() {
  // Each strip pairs a file name with four cells, in the order listed. Each cell is a painter plus
  // a caption. Changing the order changes which painter each caption belongs to.
  return {
      {"05g.bmp",
       {{{quietStreet, "calle tranquila del pueblo, sin nadie"},
         {streetWithHouses, "calle con casas a cada lado"},
         {streetToSignedHouse, "calle; al norte una casa con cartel"},
         {fountain, "plaza con una fuente hermosa"}}}              },
      {"06g.bmp",
       {{{streetAcrossQuiet, "calle de este a oeste; el camino se corta"},
         {houseToTheNorth, "una casa al norte"},
         {houseWithSign, "casa al norte con un cartel al lado"},
         {armoury, "armería llena de armas"}}}                    },
      {"07g.bmp",
       {{{sofaHouse, "interior de una casa, con un sofá viejo"},
         {bedroom, "interior de otra casa"},
         {sofaMovedHouse, "el sofá movido deja ver un agujero"},
         {shop, "tienda con el dependiente cabezón"}}}            },
      {"08g.bmp",
       {{{wardrobeClosed, "casa pobre con un armario cerrado"},
         {wardrobeOpen, "la misma casa con el armario abierto"},
         {wasteland, "descampado donde acaba el camino"},
         {whiteKeyCave, "cueva con una llave blanca y 5 monedas"}}}},
  };
}

} // namespace art
