// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenery.h"

#include "palette.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {

// The floor of a cave seen in perspective, narrowing towards the vanishing
// point and fading into the dark.
void caveFloor(QPainter &p, Rng &rng, QPointF vanish, const QColor &lit) {
  // The floor's far edge lies 22 below the vanishing point. Its outline rises from past the bottom
  // left corner to a 60 wide lip centred on vanish.x() and comes back down mirrored.
  const double top = vanish.y() + 22;
  QPainterPath floor;
  floor.moveTo(-5, kCellH + 5);
  floor.cubicTo(20, kCellH - 30, vanish.x() - 60, top + 6, vanish.x() - 30, top);
  floor.lineTo(vanish.x() + 30, top);
  floor.cubicTo(vanish.x() + 60, top + 6, kCellW - 20, kCellH - 30, kCellW + 5, kCellH + 5);
  floor.closeSubpath();
  // Each textured call takes its seed from one draw of `rng`, so adding or removing one shifts
  // every later random choice in the scene.
  textured(p, floor, shade(lit, 0.75), static_cast<std::uint32_t>(rng.next()), 7, 0.45);
  // Nearly opaque black at the far edge fades to faint near the viewer, so the floor sinks into
  // the dark where it meets the tunnel.
  QLinearGradient dark(0, top, 0, kCellH);
  dark.setColorAt(0, QColor(0, 0, 0, 230));
  dark.setColorAt(0.6, QColor(0, 0, 0, 90));
  dark.setColorAt(1, QColor(0, 0, 0, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawPath(floor);
  p.save();
  // The clip keeps stones inside the floor's curved outline; restore removes it for later drawing.
  p.setClipPath(floor);
  stones(p, rng, QRectF(10, top + 30, kCellW - 20, kCellH - top - 30), 18, shade(lit, 0.55));
  p.restore();
}

// Glowing fungus on rocks: the only light of the deep places.
void fungi(QPainter &p, Rng &rng, QPointF at, int count, const QColor &c) {
  for (int i = 0; i < count; ++i) {
    // Each cap lands within 14 either side of `at` and 4 above or below it, using three draws of
    // `rng` per fungus.
    const QPointF q = at + QPointF(rng.range(-14, 14), rng.range(-4, 4));
    const double s = rng.range(1.5, 3.5);
    glow(p, q, s * 6, withAlpha(c, 70));
    p.setPen(QPen(shade(c, 0.5), 0.8));
    // The stem hangs 1.5 times the cap size below its centre; the cap is 0.6 as tall as it is
    // wide.
    p.drawLine(q, q + QPointF(0, s * 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(q, s, s * 0.6);
  }
}

// The gloomy forest in three layers with mist between them.
void forestBackdrop(QPainter &p, Rng &rng, double horizon, double density) {
  // Painted back to front: each later ground, tree row and mist covers what came before, so the
  // order of these calls sets the depth.
  caveSky(p, rng, pal::vault, pal::haze, horizon);
  ground(p, rng, horizon + 4, mix(pal::farTrees, pal::haze, 0.2),
         mix(pal::farTrees, pal::haze, 0.4), 2);
  // `density` divides the fourth argument of both tree rows: density 2 turns 26 and 34 into 13 and
  // 17.
  forestRow(p, rng, horizon + 8, 120, 26 / density, pal::farTrees, pal::farTrees, false);
  mist(p, horizon + 5, 44, withAlpha(pal::haze, 140));
  ground(p, rng, horizon + 26, pal::earthFar, mix(pal::earthFar, pal::haze, 0.3), 2);
  forestRow(p, rng, horizon + 30, 150, 34 / density, pal::midTrees, pal::midLeaves,
            rng.chance(0.5));
  mist(p, horizon + 30, 34, withAlpha(pal::haze, 80));
}

void forestFloor(QPainter &p, Rng &rng, double y) {
  ground(p, rng, y, pal::earthNear, pal::earthFar, 3);
  // The tufts fill the band from 5 below `y` to the bottom of the cell.
  grassTufts(p, rng, QRectF(0, y + 5, kCellW, kCellH - y - 5), 60, pal::grass);
}

// A path running away from the viewer towards the north.
void pathNorth(QPainter &p, Rng &rng, double horizon, double topX) {
  QPainterPath path;
  // The path is 150 wide at the bottom (x 110 to 260) and only 8 wide at its far end, 4 below the
  // horizon around topX.
  path.moveTo(110, kCellH + 2);
  path.cubicTo(140, kCellH - 40, topX - 30, horizon + 30, topX - 4, horizon + 4);
  path.lineTo(topX + 4, horizon + 4);
  path.cubicTo(topX + 30, horizon + 30, 230, kCellH - 40, 260, kCellH + 2);
  path.closeSubpath();
  QLinearGradient g(0, horizon, 0, kCellH);
  g.setColorAt(0, shade(pal::path, 0.4));
  g.setColorAt(1, pal::path);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  textured(p, path, QColor(128, 128, 128, 40), static_cast<std::uint32_t>(rng.next()), 5, 1.0);
  stones(p, rng, QRectF(130, horizon + 50, 110, kCellH - horizon - 55), 10, pal::path);
}

void torchCave(QPainter &p, Rng &rng, QPointF vanish, bool torchLeft) {
  tunnel(p, rng, vanish, pal::caveRock, pal::caveDeep, 7);
  caveFloor(p, rng, vanish, pal::caveRock);
  stalactites(p, rng, 0, 0, kCellW, 7, 22, pal::caveRock);
  // The torch and its glow come last so they sit over the rock. It stands at x 58 or 308, at the
  // same height either way.
  const QPointF at = torchLeft ? QPointF(58, 92) : QPointF(308, 92);
  glow(p, at, 160, QColor(255, 120, 40, 45));
  torch(p, at, 1.0);
}

QRectF roomBox(QPainter &p, Rng &rng, const QColor &wall, const QColor &floor) {
  // Every piece is drawn towards this 225 by 125 back wall at (70, 28). The whole cell is filled
  // dark first, so any gap between the pieces reads as shadow.
  const QRectF back(70, 28, 225, 125);
  // Ceiling beams.
  p.fillRect(QRectF(0, 0, kCellW, kCellH), shade(wall, 0.35));
  const QPainterPath ceiling =
      polygonPath({QPointF(0, 0), QPointF(kCellW, 0), back.topRight(), back.topLeft()});
  textured(p, ceiling, shade(floor, 0.5), static_cast<std::uint32_t>(rng.next()), 6, 0.4);
  // Side walls, darker.
  const QPainterPath left =
      polygonPath({QPointF(0, 0), back.topLeft(), back.bottomLeft(), QPointF(0, kCellH)});
  const QPainterPath right = polygonPath(
      {QPointF(kCellW, 0), back.topRight(), back.bottomRight(), QPointF(kCellW, kCellH)});
  textured(p, left, shade(wall, 0.6), static_cast<std::uint32_t>(rng.next()), 8, 0.3);
  textured(p, right, shade(wall, 0.5), static_cast<std::uint32_t>(rng.next()), 8, 0.3);
  QPainterPath backPath;
  backPath.addRect(back);
  textured(p, backPath, wall, static_cast<std::uint32_t>(rng.next()), 14, 0.16);
  // Floorboards converging to the back wall.
  const QPainterPath floorPath = polygonPath(
      {back.bottomLeft(), back.bottomRight(), QPointF(kCellW, kCellH), QPointF(0, kCellH)});
  textured(p, floorPath, floor, static_cast<std::uint32_t>(rng.next()), 5, 0.3);
  p.setPen(QPen(shade(floor, 0.5), 1));
  // Thirteen boards fan out from evenly spaced points on the back wall's bottom to points from -60
  // to kCellW + 60 on the cell's bottom edge. t = 0.5 joins x = 182.5 to the middle of the bottom.
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    p.drawLine(QPointF(back.left() + back.width() * t, back.bottom()),
               QPointF(-60 + (kCellW + 120) * t, kCellH));
  }
  p.setPen(QPen(shade(floor, 0.4), 4));
  // Three beams sit at t = 1/6, 1/2 and 5/6. Each is level and spans the ceiling where the lines
  // from the cell's top corners to the back wall reach; t = 0.5 gives y = 14, starting at x = 35.
  for (int i = 0; i < 3; ++i) {
    const double t = (i + 0.5) / 3.0;
    p.drawLine(QPointF(back.left() * (1 - t), back.top() * (1 - t)),
               QPointF(kCellW - (kCellW - back.right()) * (1 - t), back.top() * (1 - t)));
  }
  p.setPen(QPen(QColor(0, 0, 0, 90), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(back);
  return back;
}

void cobbles(QPainter &p, Rng &rng, const QPainterPath &area, const QColor &c) {
  textured(p, area, c, static_cast<std::uint32_t>(rng.next()), 6, 0.3);
  p.save();
  p.setClipPath(area);
  const QRectF box = area.boundingRect();
  p.setPen(QPen(shade(c, 0.5), 0.8));
  p.setBrush(Qt::NoBrush);
  // Both the row step and the stone size start at 4 and grow by 0.08 and 0.12 per pixel down the
  // area. So 100 below the top the step is 12 and the stones are 16. Each row starts at a random
  // offset within one stone, so the rows don't line up.
  for (double y = box.top(); y < box.bottom(); y += 4 + (y - box.top()) * 0.08) {
    const double size = 4 + (y - box.top()) * 0.12;
    for (double x = box.left() + rng.range(0, size); x < box.right(); x += size)
      p.drawEllipse(QPointF(x, y), size * 0.45, size * 0.22);
  }
  p.restore();
}

void streetPerspective(QPainter &p, Rng &rng, QPointF vanish, bool doorsOnSides) {
  caveSky(p, rng, pal::vault, pal::haze, vanish.y());
  const double vx = vanish.x();
  const double vy = vanish.y();
  // The street.
  const QPainterPath street =
      polygonPath({QPointF(vx - 12, vy + 20), QPointF(vx + 12, vy + 20),
                   QPointF(kCellW + 40, kCellH + 2), QPointF(-40, kCellH + 2)});
  // The street is 24 wide at 20 below the vanishing point and spills 40 past each side of the cell
  // at the bottom.
  cobbles(p, rng, street, QColor(80, 74, 66));
  QLinearGradient fade(0, vy, 0, kCellH);
  fade.setColorAt(0, QColor(0, 0, 0, 160));
  fade.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(fade);
  p.drawPath(street);
  // House fronts on both sides, each a slice of the perspective.
  for (int side = 0; side < 2; ++side) {
    const double sign = side == 0 ? -1.0 : 1.0;
    double t0 = 0.0;
    // Fronts run from the picture edge (t = 0) towards the vanishing point, each taking 0.22 to
    // 0.35 of the way. t1 is capped at 0.95, so no front reaches the vanishing point, and t0 then
    // reaches 0.95, which ends the loop.
    while (t0 < 0.92) {
      const double t1 = std::min(0.95, t0 + rng.range(0.22, 0.35));
      // Blends the cell-edge corner with the street's far corner and shrinks heights by 1 - t: at
      // t = 0.5, a front 200 high stands 100 above the ground point halfway along.
      auto at = [&](double t, double h) {
        // t = 0 at the picture edge, 1 at the vanishing point.
        const double x = (side == 0 ? -40.0 : kCellW + 40.0) * (1 - t) + (vx + sign * 12) * t;
        const double ground = (kCellH + 2) * (1 - t) + (vy + 20) * t;
        return QPointF(x, ground - h * (1 - t));
      };
      const double h = rng.range(150, 210);
      const QPainterPath front = polygonPath({at(t0, 0), at(t0, h), at(t1, h), at(t1, 0)});
      // A random blend of the two wall colours, shaded by 0.85 at the picture edge down towards
      // 0.55 farther in.
      const QColor wall =
          shade(mix(pal::townWall, pal::plaster, rng.unit()), 0.55 + 0.3 * (1 - t0));
      textured(p, front, wall, static_cast<std::uint32_t>(rng.next()), 6, 0.3);
      // Roof edge.
      p.setBrush(shade(pal::townRoof, 0.6));
      p.drawPath(polygonPath({at(t0, h), at(t0, h + 14), at(t1, h + 14), at(t1, h)}));
      p.setPen(QPen(QColor(0, 0, 0, 120), 1));
      p.setBrush(Qt::NoBrush);
      p.drawPath(front);
      p.setPen(Qt::NoPen);
      // Windows and a door on each front.
      auto quad = [&](double ta, double tb, double ha, double hb) {
        return polygonPath({at(ta, ha), at(tb, ha), at(tb, hb), at(ta, hb)});
      };
      const double span = t1 - t0;
      // The left window is lit with chance 0.4 and only it gets a glow, whose size 30 × (1 - t0)
      // falls with distance. The right window is lit with chance 0.3, independently.
      const bool lit = rng.chance(0.4);
      p.setBrush(lit ? QColor(255, 180, 80) : QColor(20, 22, 30));
      p.drawPath(quad(t0 + span * 0.15, t0 + span * 0.35, h * 0.55, h * 0.72));
      p.setBrush(rng.chance(0.3) ? QColor(255, 180, 80) : QColor(20, 22, 30));
      p.drawPath(quad(t0 + span * 0.65, t0 + span * 0.85, h * 0.55, h * 0.72));
      if (lit) glow(p, at(t0 + span * 0.25, h * 0.63), 30 * (1 - t0), QColor(255, 150, 60, 70));
      // The door draws nothing from `rng`, so switching doorsOnSides leaves every other random
      // choice the same.
      if (doorsOnSides) {
        p.setBrush(QColor(50, 32, 20));
        p.drawPath(quad(t0 + span * 0.42, t0 + span * 0.58, 0, h * 0.4));
      }
      t0 = t1;
    }
  }
}

} // namespace art
