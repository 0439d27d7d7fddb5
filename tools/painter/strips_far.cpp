// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Strips 13 to 18: the town's cemetery, the dragon's mountain and treasure,
// the strange tree, the sect's house, the Desierto Tenebroso with its river
// and troglodytes, and the witch's castle.
#include "catalog.h"
#include "palette.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace art {
namespace {

// ---------------------------------------------------------------- shared bits

void gravestone(QPainter &p, Rng &rng, QPointF base, double h, bool cross) {
  // A random shade from 0.7 to 1.0 varies each stone's colour. The rotation of up to ±8° is
  // applied about the base, so the stone leans as if settled. The shape is drawn around the origin
  // after translating.
  const QColor stone = shade(QColor(112, 112, 118), rng.range(0.7, 1.0));
  p.save();
  p.translate(base);
  p.rotate(rng.range(-8, 8));
  p.setPen(QPen(QColor(20, 20, 24), 1));
  if (cross) {
    p.setBrush(stone);
    // The cross is an upright 0.14·h wide over the full height, with a bar 0.6·h wide whose top
    // sits 0.78·h up.
    p.drawRect(QRectF(-h * 0.07, -h, h * 0.14, h));
    p.drawRect(QRectF(-h * 0.3, -h * 0.78, h * 0.6, h * 0.13));
  } else {
    QPainterPath s;
    s.moveTo(-h * 0.3, 0);
    s.lineTo(-h * 0.3, -h * 0.7);
    // The sides rise to 0.7·h and the control point is at 1.1·h, so the rounded top peaks at
    // 0.25·0.7 + 0.5·1.1 + 0.25·0.7 = 0.9·h.
    s.quadTo(0, -h * 1.1, h * 0.3, -h * 0.7);
    s.lineTo(h * 0.3, 0);
    s.closeSubpath();
    QLinearGradient g(-h * 0.3, 0, h * 0.3, 0);
    g.setColorAt(0, shade(stone, 1.2));
    g.setColorAt(1, shade(stone, 0.6));
    p.setBrush(g);
    p.drawPath(s);
    p.setPen(QPen(shade(stone, 0.5), 1));
    // Two short lines of unequal length stand for an inscription.
    p.drawLine(QPointF(-h * 0.15, -h * 0.55), QPointF(h * 0.15, -h * 0.55));
    p.drawLine(QPointF(-h * 0.15, -h * 0.42), QPointF(h * 0.1, -h * 0.42));
  }
  p.restore();
}

void graveyardBase(QPainter &p, Rng &rng, double horizon) {
  // The horizon value sets every layer's height: the trees 4 px below it, the ground 10 px below
  // and the grass 16 px below.
  caveSky(p, rng, QColor(22, 24, 34), QColor(70, 80, 86), horizon);
  forestRow(p, rng, horizon + 4, 80, 30, pal::farTrees, pal::farTrees, false);
  mist(p, horizon, 40, QColor(120, 130, 140, 110));
  ground(p, rng, horizon + 10, QColor(24, 26, 22), QColor(40, 44, 40), 2);
  grassTufts(p, rng, QRectF(0, horizon + 16, kCellW, kCellH - horizon - 16), 50,
             QColor(60, 70, 56));
}

void ironFence(QPainter &p, double y, double x0, double x1, double h) {
  p.setPen(QPen(QColor(16, 16, 18), 2));
  // The two rails are at 0.85·h and 0.2·h above y. The posts repeat every 0.22·h from x0 up to and
  // including x1. For h = 60 from -5 to 120, the spacing is 13.2 and there are ten posts, the last
  // at 113.8.
  p.drawLine(QPointF(x0, y - h * 0.85), QPointF(x1, y - h * 0.85));
  p.drawLine(QPointF(x0, y - h * 0.2), QPointF(x1, y - h * 0.2));
  for (double x = x0; x <= x1; x += h * 0.22) {
    p.drawLine(QPointF(x, y), QPointF(x, y - h));
    // The pen is dropped for each spike triangle and then put back, so the next post and the rails
    // keep the 2 px stroke. The fill brush is left set to the fence colour when the function
    // returns.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    p.drawPath(
        polygonPath({QPointF(x - 2.5, y - h), QPointF(x, y - h - 6), QPointF(x + 2.5, y - h)}));
    p.setPen(QPen(QColor(16, 16, 18), 2));
  }
}

void desertBase(QPainter &p, Rng &rng, const QColor &skyTop, const QColor &skyLow, double horizon,
                double heat) {
  caveSky(p, rng, skyTop, skyLow, horizon);
  // A red-hot glow in the vault: the heat of the Desierto Tenebroso.
  glow(p, QPointF(rng.range(80, 290), horizon - 20), 180,
       QColor(255, 120, 50, static_cast<int>(60 * heat)));
  // Far mesas, violet in the dusty air.
  for (int i = 0; i < 4; ++i) {
    const double x = rng.range(-20, 330);
    const double w = rng.range(40, 90);
    const double h = rng.range(8, 22);
    p.setPen(Qt::NoPen);
    // The mesas are the low sky colour mixed 45 % toward a dark violet, so they fade into the haze
    // near the horizon.
    p.setBrush(mix(skyLow, QColor(60, 40, 50), 0.45));
    p.drawPath(polygonPath({QPointF(x, horizon + 2), QPointF(x + w * 0.12, horizon - h),
                            QPointF(x + w * 0.88, horizon - h), QPointF(x + w, horizon + 2)}));
  }
  mist(p, horizon, 16, withAlpha(skyLow, 160));
  // Dunes, from far to near: each has a sunlit slope and a shadowed lee side.
  for (int i = 0; i < 4; ++i) {
    // The dune baselines are horizon + 4, +30, +64 and +106 for i = 0 to 3. The i·i term spreads
    // the nearer dunes apart.
    const double y = horizon + 4 + i * 22 + i * i * 4;
    // The sky weight falls 0.35, 0.25, 0.15, 0.05 and the near-sand weight rises 0, 1/3, 2/3, 1,
    // so the far dunes take on the sky's tint and the nearest is pure near-sand.
    const QColor c = mix(mix(pal::sandFar, skyLow, 0.35 - i * 0.1), pal::sandNear, i / 3.0);
    QPainterPath dune;
    dune.moveTo(-5, kCellH + 5);
    // The outline starts up to 60 px left of the cell, so the first crest does not always begin at
    // the left edge.
    double x = -5 - rng.range(0, 60);
    dune.lineTo(x, y);
    std::vector<std::pair<QPointF, QPointF>> crests;
    // Each step adds a segment 90 to 170 px wide until the outline passes the right edge. The
    // crest is near the segment's middle, jittered by ±20 px, and raised 6 to 18 px times 1 +
    // 0.3·i, so nearer dunes rise higher.
    while (x < kCellW + 5) {
      const double nx = x + rng.range(90, 170);
      const QPointF crest((x + nx) / 2 + rng.range(-20, 20), y - rng.range(6, 18) * (1 + i * 0.3));
      dune.quadTo(crest, QPointF(nx, y + rng.range(-3, 6)));
      crests.push_back({crest, QPointF(nx, y)});
      x = nx;
    }
    dune.lineTo(kCellW + 5, kCellH + 5);
    dune.closeSubpath();
    QLinearGradient g(0, y - 20, 0, kCellH);
    g.setColorAt(0, shade(c, 1.15));
    g.setColorAt(0.5, c);
    g.setColorAt(1, shade(c, 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(dune);
    // A texture at alpha 70 is laid over the gradient, so the grain shows without hiding the
    // shading.
    textured(p, dune, withAlpha(shade(c, 0.9), 70), static_cast<std::uint32_t>(rng.next()), 5, 0.6);
    // The crests catch the light.
    p.save();
    // Clipping to the current dune keeps the crest glows and ripples inside it. The restore below
    // lifts the clip before the next, nearer dune is drawn.
    p.setClipPath(dune);
    for (const auto &[crest, foot] : crests) {
      (void)foot;
      glow(p, crest + QPointF(0, 6), 40 + i * 10, withAlpha(QColor(255, 190, 120), 22));
    }
    // Ripples on the nearer dunes.
    if (i >= 2) {
      p.setPen(QPen(withAlpha(shade(c, 0.6), 90), 1));
      p.setBrush(Qt::NoBrush);
      for (int r = 0; r < 10; ++r) {
        const double ry = y + rng.range(4, 40);
        const double rx = rng.range(0, kCellW);
        QPainterPath ripple(QPointF(rx, ry));
        ripple.quadTo(QPointF(rx + 14, ry - 3), QPointF(rx + 30, ry));
        p.drawPath(ripple);
      }
    }
    p.restore();
  }
  grassTufts(p, rng, QRectF(0, horizon + 40, kCellW, kCellH - horizon - 45), 10,
             QColor(90, 80, 40));
  // Only heats above 0.5 add shimmer. Of the callers, that is 0.8, 1.0 and 0.6, but not 0.3, 0.4
  // or 0.5.
  if (heat > 0.5) {
    // Heat shimmer over the far sand.
    for (int i = 0; i < 6; ++i) {
      p.setPen(QPen(QColor(255, 200, 150, 30), 1.5));
      const double y = horizon + rng.range(-4, 10);
      QPainterPath wave(QPointF(0, y));
      // Each quadTo adds a 2 px bump ending 10 px past the loop's x, starting from wherever the
      // previous bump ended, so the line stays continuous across the cell.
      for (double x = 0; x < kCellW; x += 20)
        wave.quadTo(QPointF(x + 5, y - 2), QPointF(x + 10, y));
      p.setBrush(Qt::NoBrush);
      p.drawPath(wave);
    }
  }
}

void bones(QPainter &p, Rng &rng, QPointF at, double s) {
  p.setPen(QPen(QColor(220, 210, 190), s * 0.18, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) {
    // Three bone strokes are scattered within ±s horizontally and ±0.3·s vertically of the point.
    // Each has a random length and direction in the same ranges.
    const QPointF a = at + QPointF(rng.range(-s, s), rng.range(-s * 0.3, s * 0.3));
    p.drawLine(a, a + QPointF(rng.range(-s, s), rng.range(-s * 0.3, s * 0.3)));
  }
  // A horned skull.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(226, 216, 196));
  // The skull sits 1.2·s right of the point, with two dark sockets 0.24·s apart.
  p.drawEllipse(at + QPointF(s * 1.2, -s * 0.2), s * 0.4, s * 0.32);
  p.setBrush(QColor(20, 16, 12));
  p.drawEllipse(at + QPointF(s * 1.08, -s * 0.24), s * 0.08, s * 0.08);
  p.drawEllipse(at + QPointF(s * 1.32, -s * 0.24), s * 0.08, s * 0.08);
}

void castleWall(QPainter &p, Rng &rng, double top, const QColor &stone) {
  QPainterPath wall;
  wall.addRect(QRectF(-5, top, kCellW + 10, kCellH - top + 5));
  textured(p, wall, stone, static_cast<std::uint32_t>(rng.next()), 8, 0.4);
  p.setPen(QPen(shade(stone, 0.5), 1));
  // The mortar courses are 12 px high. For the course ending at top + 12 the index is 1, which is
  // odd, so the joints start at 0. The next course has index 2 and starts at 12. Joints every 24
  // px then alternate between courses, like laid brick.
  for (double y = top + 12; y < kCellH; y += 12) {
    p.drawLine(QPointF(0, y), QPointF(kCellW, y));
    const double off = static_cast<int>((y - top) / 12) % 2 ? 0 : 12;
    for (double x = off; x < kCellW; x += 24)
      p.drawLine(QPointF(x, y - 12), QPointF(x, y));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(shade(stone, 0.8));
  // The battlements are 18 × 14 blocks every 30 px, sitting just above the wall's top edge, which
  // leaves 12 px gaps.
  for (double x = -5; x < kCellW; x += 30)
    p.drawRect(QRectF(x, top - 14, 18, 14));
}

void castleGate(QPainter &p, Rng &rng, bool open) {
  caveSky(p, rng, QColor(30, 18, 34), QColor(90, 60, 70), 60);
  castleWall(p, rng, 40, QColor(70, 64, 72));
  // Towers.
  for (double tx : {70.0, 295.0}) {
    QPainterPath tower;
    tower.addRect(QRectF(tx - 32, 10, 64, 210));
    textured(p, tower, QColor(78, 70, 80), static_cast<std::uint32_t>(rng.next()), 8, 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 44));
    p.drawPath(polygonPath({QPointF(tx - 38, 12), QPointF(tx, -40), QPointF(tx + 38, 12)}));
    window(p, QRectF(tx - 6, 50, 12, 18), true);
  }
  // The great door.
  QPainterPath arch;
  // The arch's quad runs from (128, 110) to (236, 110) with its control point at (182, 50), so the
  // top of the opening is at y = 80.
  arch.moveTo(128, 212);
  arch.lineTo(128, 110);
  arch.quadTo(182, 50, 236, 110);
  arch.lineTo(236, 212);
  arch.closeSubpath();
  // This pen is set once and outlines the arch in both branches.
  p.setPen(QPen(QColor(20, 16, 20), 3));
  if (open) {
    QLinearGradient inside(0, 80, 0, 212);
    inside.setColorAt(0, QColor(20, 30, 20));
    inside.setColorAt(1, QColor(50, 90, 50));
    p.setBrush(inside);
    p.drawPath(arch);
    glow(p, QPointF(182, 180), 60, QColor(110, 255, 120, 60)); // green witch-light within
    // The two leaves swung inwards.
    p.setBrush(QColor(60, 36, 22));
    // Each leaf is 18 px wide along its hinge side, with its inner edge shorter at both ends, so
    // the doors look swung inward.
    p.drawPath(
        polygonPath({QPointF(128, 212), QPointF(128, 110), QPointF(146, 104), QPointF(146, 200)}));
    p.drawPath(
        polygonPath({QPointF(236, 212), QPointF(236, 110), QPointF(218, 104), QPointF(218, 200)}));
  } else {
    // The closed door is a textured copy of the arch, then outlined and crossed by a central seam
    // and two iron bands at y = 120 and 170.
    QPainterPath wood = arch;
    textured(p, wood, QColor(72, 44, 26), static_cast<std::uint32_t>(rng.next()), 3, 0.35);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    p.setPen(QPen(QColor(30, 30, 34), 4));
    p.drawLine(QPointF(182, 76), QPointF(182, 212));
    for (double y : {120.0, 170.0})
      p.drawLine(QPointF(130, y), QPointF(234, y));
  }
  // The four locks in the wall, two on each side of the door.
  for (int i = 0; i < 4; ++i) {
    // Locks 0 and 1 are on the left at x = 106, locks 2 and 3 on the right at x = 258. Within each
    // side, i % 2 puts one at y = 120 and one at y = 166, so i = 3 lands at (258, 166). Only open
    // gates make them glow.
    const QPointF c(i < 2 ? 106.0 : 258.0, 120.0 + (i % 2) * 46);
    p.setPen(QPen(QColor(20, 16, 10), 1));
    p.setBrush(QColor(150, 120, 60));
    p.drawEllipse(c, 8, 10);
    p.setBrush(QColor(10, 8, 6));
    p.drawEllipse(c + QPointF(0, -2), 2, 2.5);
    p.drawRect(QRectF(c.x() - 1, c.y(), 2, 5));
    if (open) glow(p, c, 14, QColor(255, 210, 120, 90));
  }
  torch(p, QPointF(106, 80), 0.8);
  torch(p, QPointF(258, 80), 0.8);
}

// ---------------------------------------------------------------- strip 13

void graves(QPainter &p, Rng &rng) {
  graveyardBase(p, rng, 80);
  // Three rows of six stones sit at y = 110, 146 and 182. Each row shifts 14 px right, and heights
  // grow 20, 32, 44, so nearer rows are larger. About 35 % of the stones are crosses.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 6; ++i) {
      const double y = 110 + row * 36;
      gravestone(p, rng, QPointF(20 + i * 62 + row * 14 + rng.range(-8, 8), y), 20 + row * 12,
                 rng.chance(0.35));
    }
  // The bare tree and the low mist are drawn after the stones, so they lie in front of them.
  bareTree(p, rng, QPointF(320, 120), 140, 7, QColor(14, 14, 16));
  mist(p, 190, 50, QColor(140, 150, 160, 70));
}

void cemeteryPath(QPainter &p, Rng &rng) {
  graveyardBase(p, rng, 90);
  // A mausoleum at the end of the path.
  QPainterPath tomb;
  tomb.addRect(QRectF(160, 60, 50, 44));
  textured(p, tomb, QColor(100, 100, 108), static_cast<std::uint32_t>(rng.next()), 5, 0.3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 70, 78));
  p.drawPath(polygonPath({QPointF(154, 62), QPointF(185, 42), QPointF(216, 62)}));
  p.setBrush(QColor(12, 12, 14));
  p.drawRect(QRectF(178, 80, 14, 24));
  pathNorth(p, rng, 100, 185);
  // Four stones on each side step 30 px toward the centre and 18 px down per index, growing from
  // 24 to 48 tall. The left and right sets mirror about x = 182.5.
  for (int i = 0; i < 4; ++i) {
    gravestone(p, rng, QPointF(30 + i * 30, 130 + i * 18), 24 + i * 8, rng.chance(0.5));
    gravestone(p, rng, QPointF(335 - i * 30, 130 + i * 18), 24 + i * 8, rng.chance(0.5));
  }
  mist(p, 200, 40, QColor(140, 150, 160, 60));
}

void cemeteryGate(QPainter &p, Rng &rng) {
  graveyardBase(p, rng, 90);
  for (int i = 0; i < 7; ++i)
    gravestone(p, rng, QPointF(rng.range(20, 340), rng.range(104, 120)), 16, rng.chance(0.4));
  // Stone posts with a rusted gate standing ajar.
  ironFence(p, 170, -5, 120, 60);
  ironFence(p, 170, 245, 370, 60);
  for (double x : {128.0, 238.0}) {
    QPainterPath post;
    post.addRect(QRectF(x - 9, 90, 18, 82));
    textured(p, post, QColor(96, 94, 96), static_cast<std::uint32_t>(rng.next()), 4, 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 118, 120));
    p.drawEllipse(QPointF(x, 86), 10, 7);
  }
  p.save();
  // The gate is a fence drawn in local coordinates from (137, 170). shear(0, -0.12) lifts each
  // point by 0.12 times its x, so the free end at x = 48 rises about 5.8 px, which makes the gate
  // look ajar.
  p.translate(137, 170);
  p.shear(0, -0.12);
  ironFence(p, 0, 0, 48, 70);
  p.restore();
  signpost(p, rng, QPointF(290, 210), 1.5, -9);
}

void dragonMountain(QPainter &p, Rng &rng) {
  caveSky(p, rng, QColor(34, 18, 20), QColor(110, 50, 36), 90);
  // A black, jagged mountain, glowing red in its clefts.
  const QPainterPath mountain =
      polygonPath({QPointF(-5, 190), QPointF(50, 120), QPointF(100, 70), QPointF(140, 30),
                   QPointF(170, 10), QPointF(205, 26), QPointF(240, 60), QPointF(300, 100),
                   QPointF(370, 150), QPointF(370, 200)});
  textured(p, mountain, QColor(46, 38, 38), static_cast<std::uint32_t>(rng.next()), 12, 0.5);
  p.setPen(QPen(QColor(255, 90, 30, 150), 1.5));
  // Six glowing clefts are random walks of four steps, each 4 to 14 px downward with up to ±10 px
  // of sideways drift.
  for (int i = 0; i < 6; ++i) {
    QPointF a(rng.range(110, 250), rng.range(40, 140));
    QPainterPath cleft(a);
    for (int s = 0; s < 4; ++s) {
      a += QPointF(rng.range(-10, 10), rng.range(4, 14));
      cleft.lineTo(a);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(cleft);
  }
  // Its lair: a great mouth with smoke rising.
  const QPainterPath mouth = blob(rng, QPointF(182, 150), 36, 30, 0.12, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(6, 2, 2));
  p.drawPath(mouth);
  glow(p, QPointF(182, 156), 60, QColor(255, 80, 20, 60));
  // The six smoke puffs climb 18 px and drift 10 px right per step, from y = 110 up to y = 20, and
  // grow larger as they rise.
  for (int i = 0; i < 6; ++i) {
    p.setBrush(QColor(60, 54, 54, 60));
    p.drawPath(blob(rng, QPointF(182 + i * 10 + rng.range(-6, 6), 110 - i * 18), 14 + i * 4,
                    9 + i * 2, 0.3, 10));
  }
  ground(p, rng, 180, QColor(30, 22, 20), QColor(50, 40, 34), 3);
  bones(p, rng, QPointF(80, 200), 10);
  bones(p, rng, QPointF(270, 196), 12);
}

// ---------------------------------------------------------------- strip 14

void emptyCaveHall(QPainter &p, Rng &rng) {
  // The tunnel, floor and stalactites share one rock colour. treasureRoom builds on this whole
  // scene.
  tunnel(p, rng, QPointF(182, 80), QColor(88, 78, 66), pal::caveDeep, 5, 1.15, 1.1);
  caveFloor(p, rng, QPointF(182, 96), QColor(88, 78, 66));
  stalactites(p, rng, 0, 0, kCellW, 14, 34, QColor(88, 78, 66));
  glow(p, QPointF(300, 120), 150, QColor(255, 130, 50, 40));
  torch(p, QPointF(318, 100), 1.0);
}

void treasureRoom(QPainter &p, Rng &rng) {
  // Paints the complete empty hall first, then piles the treasure on its floor.
  emptyCaveHall(p, rng);
  // Heaps of gold, cups and gems.
  for (int i = 0; i < 5; ++i) {
    const QPointF c(rng.range(110, 260), rng.range(168, 200));
    QRadialGradient g(c + QPointF(-10, -10), 40);
    g.setColorAt(0, QColor(255, 230, 120));
    g.setColorAt(0.6, QColor(200, 150, 40));
    g.setColorAt(1, QColor(100, 70, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(blob(rng, c, rng.range(30, 50), rng.range(12, 20), 0.15, 12));
  }
  coins(p, rng, QPointF(182, 196), 14, 4);
  for (int i = 0; i < 7; ++i) {
    // The gems take a random hue at fixed saturation 200 and value 255, each with a halo in its
    // own colour.
    const QColor gem = QColor::fromHsv(rng.below(360), 200, 255);
    const QPointF c(rng.range(120, 250), rng.range(168, 196));
    glow(p, c, 10, withAlpha(gem, 120));
    p.setBrush(gem);
    p.drawEllipse(c, 2.5, 2);
  }
  // The cup is a trapezoid bowl, a narrow stem and a flat foot, one below the other from y = 160
  // to 182.
  p.setPen(QPen(QColor(120, 90, 20), 1));
  p.setBrush(QColor(230, 190, 80));
  p.drawPath(
      polygonPath({QPointF(214, 160), QPointF(230, 160), QPointF(226, 172), QPointF(218, 172)}));
  p.drawRect(QRectF(220.5, 172, 3, 8));
  p.drawRect(QRectF(216, 180, 12, 2));
  // A broad gold glow is painted last, over the heaps, coins, gems and cup together.
  glow(p, QPointF(182, 184), 110, QColor(255, 200, 80, 60));
}

void strangeTree(QPainter &p, Rng &rng, bool awake) {
  caveSky(p, rng, pal::vault, pal::haze, 70);
  forestRow(p, rng, 110, 110, 24, pal::farTrees, pal::farTrees, false);
  mist(p, 106, 40, withAlpha(pal::haze, 120));
  forestFloor(p, rng, 168);
  // A vast trunk, wider than a house, rising out of the picture.
  const QPointF base(182, 212);
  // The awake flag changes the bark colour, the number of leaf clumps (22 or 9), the leaf colour
  // and alpha, and the face.
  const QColor bark = awake ? QColor(80, 62, 44) : QColor(92, 80, 66);
  // Crown behind the limbs.
  for (int i = 0; i < (awake ? 22 : 9); ++i) {
    const QPointF c(rng.range(40, 330), rng.range(-10, 70));
    const double r = rng.range(20, 36);
    const QColor leaf = awake ? QColor(44, 96, 46) : QColor(110, 92, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(shade(leaf, 0.6), awake ? 230 : 140));
    p.drawPath(blob(rng, c + QPointF(2, 3), r, r * 0.7, 0.3, 12));
    p.setBrush(withAlpha(leaf, awake ? 230 : 150));
    p.drawPath(blob(rng, c, r * 0.85, r * 0.6, 0.3, 12));
  }
  // With the base at (182, 212), the trunk flares to ±95 px at the ground and narrows to ±38 px at
  // y = 52.
  QPainterPath trunk;
  trunk.moveTo(base + QPointF(-95, 4));
  trunk.cubicTo(base + QPointF(-50, -20), base + QPointF(-62, -110), base + QPointF(-38, -160));
  trunk.lineTo(base + QPointF(38, -160));
  trunk.cubicTo(base + QPointF(62, -110), base + QPointF(50, -20), base + QPointF(95, 4));
  trunk.closeSubpath();
  textured(p, trunk, bark, static_cast<std::uint32_t>(rng.next()), 3, 0.5);
  // The gradient spans 60 px each side of the centre and is transparent at 40 %, so the trunk's
  // left and right edges darken and it looks round.
  QLinearGradient roundness(base.x() - 60, 0, base.x() + 60, 0);
  roundness.setColorAt(0, QColor(0, 0, 0, 160));
  roundness.setColorAt(0.4, QColor(0, 0, 0, 0));
  roundness.setColorAt(1, QColor(0, 0, 0, 180));
  p.setPen(Qt::NoPen);
  p.setBrush(roundness);
  p.drawPath(trunk);
  // Deep furrows in the bark.
  p.setPen(QPen(shade(bark, 0.45), 2));
  for (int i = 0; i < 7; ++i) {
    // Seven furrows are spaced 13 px apart, from x = 142 to 220. Each ends pushed outward by 60 %
    // of its distance from the centre, so x = 142 ends at 118 and follows the trunk's flare.
    const double x = base.x() - 40 + i * 13;
    QPainterPath furrow(QPointF(x, base.y() - 150));
    furrow.cubicTo(QPointF(x + rng.range(-6, 6), base.y() - 100),
                   QPointF(x + rng.range(-8, 8), base.y() - 50),
                   QPointF(x + (x - base.x()) * 0.6, base.y()));
    p.setBrush(Qt::NoBrush);
    p.drawPath(furrow);
  }
  for (int i = 0; i < 6; ++i) {
    // The six limb angles fan around straight up (-π/2) in steps of 0.35 rad, from -2.5 to +2.5
    // steps, with ±0.1 rad of jitter.
    const double a = -3.14159 / 2 + (i - 2.5) * 0.35 + rng.range(-0.1, 0.1);
    {
      QPainterPath limb(base + QPointF((i - 2.5) * 10, -150));
      const QPointF end =
          base + QPointF((i - 2.5) * 10, -150) + QPointF(std::cos(a) * 150, std::sin(a) * 110);
      limb.quadTo(base + QPointF((i - 2.5) * 24, -190), end);
      p.setPen(QPen(bark, 12 - i % 3 * 3, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(limb);
    }
  }
  // Its face in the bark: closed and sunken, or awake and kindly.
  const QPointF f = base + QPointF(0, -96);
  if (awake) {
    for (int s = -1; s <= 1; s += 2) {
      p.setBrush(QColor(20, 12, 6));
      p.drawEllipse(f + QPointF(s * 18, 0), 9, 7);
      glow(p, f + QPointF(s * 18, 0), 14, QColor(180, 255, 140, 130));
      p.setBrush(QColor(210, 255, 170));
      p.drawEllipse(f + QPointF(s * 18, 0), 3, 3);
    }
    QPainterPath mouth(f + QPointF(-16, 28));
    // The mouth's control point lies below its ends, so it curves down into a smile whose lowest
    // point is 35 px below the face centre.
    mouth.quadTo(f + QPointF(0, 42), f + QPointF(16, 28));
    p.setPen(QPen(QColor(20, 12, 6), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
  } else {
    // Asleep, the eyes are two short sloping strokes and the mouth is a flat line.
    p.setPen(QPen(QColor(30, 22, 14), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(f + QPointF(-26, 0), f + QPointF(-10, 2));
    p.drawLine(f + QPointF(10, 2), f + QPointF(26, 0));
    p.drawLine(f + QPointF(-10, 30), f + QPointF(10, 30));
  }
}

void dryTree(QPainter &p, Rng &rng) { strangeTree(p, rng, false); }
void wakenTree(QPainter &p, Rng &rng) { strangeTree(p, rng, true); }

// ---------------------------------------------------------------- strip 15

void sectHouse(QPainter &p, Rng &rng) {
  caveSky(p, rng, QColor(26, 20, 36), QColor(70, 64, 86), 60);
  forestRow(p, rng, 120, 120, 28, pal::farTrees, pal::farTrees, false);
  // A large dark house with a steep roof and violet banners.
  house(p, rng, QRectF(110, 62, 150, 98), QColor(70, 64, 70), QColor(40, 30, 50), true);
  for (double x : {126.0, 236.0}) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 30, 110));
    // Each banner is a pentagon whose bottom edge notches up to a point 6 px above its two lower
    // corners, giving a forked tail.
    p.drawPath(polygonPath({QPointF(x, 70), QPointF(x + 10, 70), QPointF(x + 10, 112),
                            QPointF(x + 5, 106), QPointF(x, 112)}));
  }
  forestFloor(p, rng, 160);
  pathNorth(p, rng, 158, 185);
  signpost(p, rng, QPointF(80, 205), 1.6, -5);
  // The bare tree is rooted below the bottom of the cell, so only its upper part frames the right
  // edge.
  bareTree(p, rng, QPointF(340, kCellH + 4), 230, 12, pal::nearTrees);
}

void sectCorridors(QPainter &p, Rng &rng) {
  const QRectF back = roomBox(p, rng, QColor(78, 70, 82), QColor(60, 50, 46));
  // The guarded door to the north, with its plaque.
  const QRectF door(back.center().x() - 24, back.bottom() - 80, 48, 80);
  p.setPen(QPen(QColor(20, 14, 10), 2));
  p.setBrush(QColor(64, 36, 26));
  p.drawRect(door);
  p.setBrush(QColor(170, 140, 60));
  p.drawEllipse(QPointF(door.right() - 8, door.center().y()), 2.5, 2.5);
  QPainterPath plaque;
  plaque.addRect(QRectF(door.left() - 6, door.top() - 22, door.width() + 12, 14));
  textured(p, plaque, QColor(150, 126, 70), static_cast<std::uint32_t>(rng.next()), 3, 0.2);
  runes(p, rng, QRectF(door.left(), door.top() - 20, door.width(), 10), QColor(40, 24, 10), 1);
  // Openings of the corridors to both sides.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(8, 6, 8));
  // The two side openings are quadrilaterals wider at the wall's edge (x = 18 or 347) than at
  // their inner side (x = 50 or 315), so the corridors seem to lead away.
  p.drawPath(polygonPath({QPointF(18, 70), QPointF(50, 60), QPointF(50, 150), QPointF(18, 186)}));
  p.drawPath(
      polygonPath({QPointF(347, 70), QPointF(315, 60), QPointF(315, 150), QPointF(347, 186)}));
  // Violet hangings and candles.
  for (double x : {back.left() + 30, back.right() - 40}) {
    p.setBrush(QColor(80, 26, 100));
    p.drawRect(QRectF(x, back.top() + 8, 16, 70));
    glow(p, QPointF(x + 8, back.top() + 96), 30, QColor(255, 190, 110, 110));
    p.setBrush(QColor(230, 220, 190));
    p.drawRect(QRectF(x + 6, back.top() + 96, 4, 12));
  }
}

void priestRoom(QPainter &p, Rng &rng) {
  const QRectF back = roomBox(p, rng, QColor(60, 40, 50), QColor(46, 30, 30));
  // A dark altar under a sign of the sect: a circle and a jagged star.
  p.setPen(QPen(QColor(200, 40, 40, 200), 3));
  p.setBrush(Qt::NoBrush);
  const QPointF c(back.center().x(), back.top() + 46);
  p.drawEllipse(c, 30, 30);
  QPainterPath star;
  for (int i = 0; i < 5; ++i) {
    // Each step turns 4π/5 (144°) from the top, so joining the points in order skips every other
    // vertex and draws a five-pointed star. For example, i = 1 lands at 54°.
    const double a = -3.14159 / 2 + i * 4 * 3.14159 / 5;
    const QPointF pt = c + QPointF(std::cos(a) * 28, std::sin(a) * 28);
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.drawPath(star);
  glow(p, c, 60, QColor(255, 40, 40, 50));
  QPainterPath altar;
  altar.addRect(QRectF(back.center().x() - 60, back.bottom() - 36, 120, 40));
  textured(p, altar, QColor(40, 30, 34), static_cast<std::uint32_t>(rng.next()), 4, 0.3);
  // Six candles, 20 px apart, stand 48 px above the room's floor on the altar, from centre - 50 to
  // centre + 50. Each flame glow is 4 px above its stick.
  for (int i = 0; i < 6; ++i) {
    const double x = back.center().x() - 50 + i * 20;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 20, 20));
    p.drawRect(QRectF(x - 2, back.bottom() - 48, 4, 12));
    glow(p, QPointF(x, back.bottom() - 52), 14, QColor(255, 120, 60, 140));
  }
  // The two tall dark-red strips at the left and right edges are wall hangings framing the room.
  p.setBrush(QColor(90, 20, 30));
  p.drawRect(QRectF(0, 30, 40, 130));
  p.drawRect(QRectF(325, 30, 40, 130));
}

void desertPlain(QPainter &p, Rng &rng) {
  // At heat 0.4 the vault glow has alpha 24 and no shimmer is drawn.
  desertBase(p, rng, QColor(40, 26, 30), QColor(120, 84, 64), 100, 0.4);
  stones(p, rng, QRectF(0, 150, kCellW, 50), 8, QColor(110, 90, 70));
}

// ---------------------------------------------------------------- strip 16

void desertBones(QPainter &p, Rng &rng) {
  // Heat 0.8 gives the glow alpha 48 and adds the shimmer over the far sand.
  desertBase(p, rng, QColor(50, 26, 26), QColor(150, 90, 60), 92, 0.8);
  bones(p, rng, QPointF(120, 190), 14);
  bones(p, rng, QPointF(260, 170), 9);
}

void desertCracked(QPainter &p, Rng &rng) {
  // Builds its own flat plain instead of calling desertBase, so there are no dunes, only cracked
  // earth.
  caveSky(p, rng, QColor(50, 28, 28), QColor(150, 96, 66), 96);
  glow(p, QPointF(260, 60), 150, QColor(255, 120, 50, 50));
  // Flat-topped rocks far away.
  for (int i = 0; i < 3; ++i) {
    const double x = rng.range(20, 320);
    const double w = rng.range(30, 70);
    const double h = rng.range(16, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 66, 54));
    p.drawPath(polygonPath({QPointF(x, 100), QPointF(x + w * 0.15, 100 - h),
                            QPointF(x + w * 0.85, 100 - h), QPointF(x + w, 100)}));
  }
  const QPainterPath plain = ridgePath(rng, -5, kCellW + 5, 100, 2, 40, kCellH + 5);
  QLinearGradient g(0, 100, 0, kCellH);
  g.setColorAt(0, QColor(150, 110, 80));
  g.setColorAt(1, QColor(110, 74, 46));
  p.setBrush(g);
  p.drawPath(plain);
  // Cracked baked earth.
  p.setPen(QPen(QColor(60, 40, 26, 200), 1));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 60; ++i) {
    QPointF a(rng.range(0, kCellW), rng.range(110, kCellH));
    QPainterPath crack(a);
    // Cracks grow with depth: the step size is 2 + 0.12 × (y - 100), so 3.2 px at y = 110 and 14
    // px at y = 200.
    const double s = 2 + (a.y() - 100) * 0.12;
    for (int k = 0; k < 3; ++k) {
      a += QPointF(rng.range(-s, s), rng.range(-s * 0.4, s * 0.4));
      crack.lineTo(a);
    }
    p.drawPath(crack);
  }
}

void desertScorching(QPainter &p, Rng &rng) {
  // Heat 1.0 gives the strongest vault glow (alpha 60) and the shimmer. A second broad glow is
  // added above.
  desertBase(p, rng, QColor(70, 24, 20), QColor(200, 100, 50), 110, 1.0);
  glow(p, QPointF(182, 60), 200, QColor(255, 140, 60, 60));
  // A lonely dead shrub twisting in the heat.
  bareTree(p, rng, QPointF(90, 190), 70, 4, QColor(40, 24, 16));
  stones(p, rng, QRectF(200, 170, 150, 40), 10, QColor(120, 80, 60));
}

void darkRiver(QPainter &p, Rng &rng) {
  desertBase(p, rng, QColor(36, 26, 30), QColor(110, 80, 64), 80, 0.3);
  // The river crosses from side to side: deep, fast and foul.
  QPainterPath river;
  // The river is the band between two cubics across the cell, from roughly y = 128 to 186. Ripples
  // are kept between y = 134 and 178, inside the band.
  river.moveTo(-5, 130);
  river.cubicTo(100, 118, 250, 150, 370, 128);
  river.lineTo(370, 182);
  river.cubicTo(250, 200, 100, 170, -5, 186);
  river.closeSubpath();
  QLinearGradient g(0, 120, 0, 190);
  g.setColorAt(0, QColor(30, 40, 30));
  g.setColorAt(1, QColor(10, 16, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(river);
  p.setPen(QPen(QColor(100, 130, 90, 120), 1.2));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(-10, 340);
    const double y = rng.range(134, 178);
    QPainterPath ripple(QPointF(x, y));
    ripple.quadTo(QPointF(x + 12, y - 3), QPointF(x + 30, y));
    p.drawPath(ripple);
  }
  // Six faint green blobs along the upper bank, at alpha 22, read as scum on the water.
  for (int i = 0; i < 6; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 130, 70, 22));
    p.drawPath(
        blob(rng, QPointF(rng.range(20, 340), rng.range(110, 140)), rng.range(30, 60), 8, 0.3, 10));
  }
  // Dead reeds on the banks.
  grassTufts(p, rng, QRectF(0, 120, kCellW, 8), 16, QColor(70, 70, 40));
  grassTufts(p, rng, QRectF(0, 186, kCellW, 20), 22, QColor(70, 70, 40));
}

// ---------------------------------------------------------------- strip 17

void guidePost(QPainter &p, Rng &rng) {
  desertBase(p, rng, QColor(40, 26, 30), QColor(130, 88, 64), 96, 0.5);
  // A small awning of poles and cloth: somebody waits here.
  p.setPen(QPen(QColor(70, 46, 26), 3));
  // Two poles at x = 230 and 310 hold the cloth quadrilateral across their tops. A soft shadow
  // ellipse lies under the awning.
  p.drawLine(QPointF(230, 190), QPointF(230, 130));
  p.drawLine(QPointF(310, 186), QPointF(310, 136));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 120, 90));
  p.drawPath(
      polygonPath({QPointF(222, 132), QPointF(318, 138), QPointF(300, 150), QPointF(236, 146)}));
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawEllipse(QPointF(270, 192), 50, 6);
  signpost(p, rng, QPointF(110, 200), 1.8, 6);
}

void troglodyteCave(QPainter &p, Rng &rng) {
  desertBase(p, rng, QColor(36, 26, 30), QColor(110, 80, 64), 80, 0.3);
  // A hill of rock with the cave mouth to the north, bones and a cooking fire.
  const QPainterPath hill = polygonPath(
      {QPointF(40, 170), QPointF(90, 70), QPointF(182, 40), QPointF(280, 70), QPointF(330, 170)});
  textured(p, hill, QColor(92, 72, 58), static_cast<std::uint32_t>(rng.next()), 10, 0.45);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(6, 4, 4));
  p.drawPath(blob(rng, QPointF(182, 140), 40, 34, 0.1, 12));
  campfire(p, rng, QPointF(100, 196), 0.6, true);
  bones(p, rng, QPointF(250, 196), 10);
  // Crude daubs on the rock: hands and beasts.
  p.setBrush(QColor(150, 50, 30, 160));
  for (int i = 0; i < 4; ++i)
    p.drawEllipse(QPointF(rng.range(110, 250), rng.range(70, 100)), 4, 5);
}

void desertHaze(QPainter &p, Rng &rng) {
  desertBase(p, rng, QColor(46, 32, 34), QColor(150, 110, 84), 96, 0.6);
  // Dust hides the north.
  mist(p, 90, 60, QColor(170, 130, 100, 150));
  mist(p, 110, 40, QColor(170, 130, 100, 100));
}

void desertCastleView(QPainter &p, Rng &rng) {
  desertBase(p, rng, QColor(36, 22, 36), QColor(120, 80, 84), 96, 0.4);
  // Far to the north, the witch's castle, black against the glow.
  glow(p, QPointF(182, 70), 120, QColor(120, 255, 140, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 14, 22));
  p.drawRect(QRectF(150, 60, 64, 40));
  for (double x : {146.0, 178.0, 210.0}) {
    // Of the three towers, the centre one at x = 178 is 16 px taller and its roof peaks 20 px
    // higher, at y = 2, instead of y = 22 for the side towers.
    p.drawRect(QRectF(x - 6, 40 - (x == 178.0 ? 16 : 0), 12, 60 + (x == 178.0 ? 16 : 0)));
    p.drawPath(polygonPath({QPointF(x - 9, 42 - (x == 178.0 ? 16 : 0)),
                            QPointF(x, 22 - (x == 178.0 ? 20 : 0)),
                            QPointF(x + 9, 42 - (x == 178.0 ? 16 : 0))}));
  }
  p.setBrush(QColor(150, 255, 150));
  // A single lit window near the top of the centre tower, with a small green glow.
  p.drawRect(QRectF(176, 44, 4, 6));
  glow(p, QPointF(178, 47), 8, QColor(120, 255, 140, 150));
}

// ---------------------------------------------------------------- strip 18

void witchHall(QPainter &p, Rng &rng) {
  const QRectF back = roomBox(p, rng, QColor(56, 52, 66), QColor(50, 46, 56));
  // Pillars and green fire in braziers.
  for (double x : {back.left() + 20, back.right() - 20}) {
    QLinearGradient g(x - 10, 0, x + 10, 0);
    g.setColorAt(0, QColor(40, 38, 48));
    g.setColorAt(0.4, QColor(110, 104, 120));
    g.setColorAt(1, QColor(30, 28, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(x - 10, back.top(), 20, back.height()));
  }
  // Each brazier is a bowl trapezoid on a stem at x = 40 or 325. Its flame is two cubics meeting
  // at a point at y = 114. The glow is painted before the flame.
  for (double x : {40.0, 325.0}) {
    p.setBrush(QColor(40, 36, 30));
    p.drawPath(polygonPath(
        {QPointF(x - 14, 150), QPointF(x + 14, 150), QPointF(x + 6, 176), QPointF(x - 6, 176)}));
    p.drawRect(QRectF(x - 3, 176, 6, 30));
    glow(p, QPointF(x, 140), 70, QColor(90, 255, 110, 90));
    QPainterPath flame(QPointF(x - 11, 150));
    flame.cubicTo(QPointF(x - 14, 136), QPointF(x - 2, 130), QPointF(x, 114));
    flame.cubicTo(QPointF(x + 4, 128), QPointF(x + 14, 136), QPointF(x + 11, 150));
    flame.closeSubpath();
    QLinearGradient fg(0, 114, 0, 150);
    fg.setColorAt(0, QColor(220, 255, 220, 230));
    fg.setColorAt(1, QColor(40, 200, 70, 230));
    p.setBrush(fg);
    p.drawPath(flame);
  }
  // Cages hanging at the back: the laments of the companions come from there.
  for (int i = 0; i < 3; ++i) {
    // Three cages hang 44 px apart. Each hangs on a 30 px chain from the wall's top. The bars are
    // every 5 px, and a figure stands with its feet on the cage's floor.
    const double x = back.left() + 70 + i * 44;
    p.setPen(QPen(QColor(30, 28, 26), 1.5));
    p.drawLine(QPointF(x, back.top()), QPointF(x, back.top() + 30));
    p.setBrush(QColor(10, 10, 12, 160));
    p.drawRect(QRectF(x - 13, back.top() + 30, 26, 40));
    for (double bx = x - 13; bx <= x + 13; bx += 5)
      p.drawLine(QPointF(bx, back.top() + 30), QPointF(bx, back.top() + 70));
    personSilhouette(p, QPointF(x, back.top() + 70), 34, QColor(20, 20, 24));
  }
  // A throne.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 20, 50));
  // The throne's seat block and pointed back are centred on the back wall, resting on its floor.
  p.drawRect(QRectF(back.center().x() - 18, back.bottom() - 50, 36, 50));
  p.drawPath(polygonPath({QPointF(back.center().x() - 22, back.bottom() - 50),
                          QPointF(back.center().x(), back.bottom() - 78),
                          QPointF(back.center().x() + 22, back.bottom() - 50)}));
}

void gateClosed(QPainter &p, Rng &rng) { castleGate(p, rng, false); }
void gateOpen(QPainter &p, Rng &rng) { castleGate(p, rng, true); }
// The dry fountain reuses the town square painter with its flag set to true.
void dryFountain(QPainter &p, Rng &rng) { fountainSquare(p, rng, true); }

} // namespace

// Six strips of four cells, each a painter with its caption. Like the cave strips, they give no
// colour mode.
std::vector<Strip> farStrips() {
  return {
      {"13g.bmp",
       {{{graves, "cementerio: tumbas"},
         {cemeteryPath, "cementerio: caminos entre tumbas"},
         {cemeteryGate, "entrada del cementerio con un cartel viejo"},
         {dragonMountain, "la montaña del dragón"}}}         },
      {"14g.bmp",
       {{{emptyCaveHall, "gran cueva vacía (tesoro ya no, trogloditas, oso, despensa)"},
         {treasureRoom, "la sala del tesoro del dragón"},
         {dryTree, "árbol enorme y extraño, algo seco"},
         {wakenTree, "el árbol despierto tras regarlo"}}}     },
      {"15g.bmp",
       {{{sectHouse, "cartel de la secta y su casa al norte"},
         {sectCorridors, "casa de la secta: pasillos y puerta del sacerdote"},
         {priestRoom, "habitación del sacerdote mayor"},
         {desertPlain, "desierto"}}}                           },
      {"16g.bmp",
       {{{desertBones, "desierto: calor enorme, huesos"},
         {desertCracked, "desierto: calor sofocante, tierra agrietada"},
         {desertScorching, "desierto: calor abrasador"},
         {darkRiver, "río profundo de aguas oscuras"}}}       },
      {"17g.bmp",
       {{{guidePost, "desierto con un cartel (puesto del guía)"},
         {troglodyteCave, "trogloditas y su cueva al norte"},
         {desertHaze, "desierto con polvo al norte"},
         {desertCastleView, "desierto: un castillo al norte"}}}},
      {"18g.bmp",
       {{{witchHall, "sala del castillo de la bruja"},
         {gateClosed, "puerta del castillo cerrada, cuatro cerraduras"},
         {gateOpen, "puerta del castillo abierta"},
         {dryFountain, "la fuente del pueblo, seca"}}}         },
  };
}

} // namespace art
