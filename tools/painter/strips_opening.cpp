// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Strips 1 to 4: the caves where the company was trapped, the gloomy forest,
// its clearings and its edges.
#include "catalog.h"
#include "palette.h"
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {

// Puts one tall bare trunk near each side, picking x in 8–30 on the left and 330–355 on the right,
// so the two stay apart whatever the rng returns. wellByTheCave calls it as its final step so the
// trunks frame everything drawn before.
void nearTrunks(QPainter &p, Rng &rng) {
  // Two black trunks framing the view.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? rng.range(8, 30) : rng.range(330, 355);
    // The foot sits 4 past kCellH, the height sealedDoor fills, so the trunk base runs off the
    // lower edge and never shows a cut end.
    bareTree(p, rng, QPointF(x, kCellH + 4), 260, 14, pal::nearTrees);
  }
}

// -------------------------------------------------------------- strip 1

void startCaveCorridor(QPainter &p, Rng &rng) {
  // The tunnel, the glow and the floor all use the point (190, 92), so the faint light sits at the
  // far end of the corridor and the floor recedes toward it.
  tunnel(p, rng, QPointF(190, 92), pal::caveRock, pal::caveDeep, 8);
  glow(p, QPointF(190, 92), 40, QColor(150, 170, 190, 60)); // far off, a hint of a way out
  caveFloor(p, rng, QPointF(190, 92), pal::caveRock);
  stalactites(p, rng, 0, 0, kCellW, 9, 26, pal::caveRock);
  fungi(p, rng, QPointF(60, 170), 6, pal::fungus);
  fungi(p, rng, QPointF(300, 160), 4, pal::fungus);
}

void darkCaveBoulder(QPainter &p, Rng &rng) {
  // Same tunnel-then-floor order as the corridor, but with the rock darkened by shade 0.6 and 0.7
  // so the boulder's lit face stands out against it.
  tunnel(p, rng, QPointF(120, 80), shade(pal::caveRock, 0.6), pal::caveDeep, 6);
  caveFloor(p, rng, QPointF(120, 80), shade(pal::caveRock, 0.7));
  // The huge stone, with a deep crack across its face, caught by a thin shaft
  // of light from somewhere above.
  QPainterPath rock = blob(rng, QPointF(215, 138), 100, 64, 0.1, 24);
  // Intersecting the blob with the rect from y 0 to 194 cuts off anything below 194, giving the
  // stone a flat base that rests on the shadow ellipse centred at y 198.
  QPainterPath above;
  above.addRect(QRectF(0, 0, kCellW, 194));
  rock = rock.intersected(above);
  p.setPen(Qt::NoPen);
  // The shadow is painted before the stone, so the stone covers the part of the ellipse's 184–212
  // band that lies above its flat base.
  p.setBrush(QColor(0, 0, 0, 140));
  p.drawEllipse(QPointF(220, 198), 110, 14);
  textured(p, rock, QColor(84, 76, 70), static_cast<std::uint32_t>(rng.next()), 12, 0.55);
  // The save/restore pair limits the clip to the shading pass. Without the restore, the light
  // shaft and the crack drawn next would also be clipped to the stone.
  p.save();
  p.setClipPath(rock);
  // The radial gradient is centred up and left of the stone at (170, 90). It is faint and warm
  // there and reaches black at alpha 190 at radius 170, so the stone's lower right is darkest.
  QRadialGradient light(QPointF(170, 90), 170);
  light.setColorAt(0, QColor(255, 220, 170, 50));
  light.setColorAt(0.5, QColor(0, 0, 0, 40));
  light.setColorAt(1, QColor(0, 0, 0, 190));
  p.setBrush(light);
  p.drawPath(rock);
  p.restore();
  // The gradient axis from (150, 0) to (200, 120) roughly follows the slanted shaft polygon. It
  // fades from alpha 40 to nothing toward the shaft's lower end at y 110.
  QLinearGradient shaft(150, 0, 200, 120);
  shaft.setColorAt(0, QColor(200, 210, 230, 40));
  shaft.setColorAt(1, QColor(200, 210, 230, 0));
  p.setBrush(shaft);
  // The pen is still NoPen from the shadow step, so the shaft is drawn without an outline.
  p.drawPath(polygonPath({QPointF(130, 0), QPointF(165, 0), QPointF(215, 110), QPointF(160, 110)}));
  QPainterPath crack(QPointF(160, 100));
  crack.lineTo(185, 122);
  crack.lineTo(205, 118);
  crack.lineTo(228, 142);
  crack.lineTo(262, 150);
  // The crack is drawn twice: first as a 3-wide near-black line, then as a faint 1-wide copy
  // shifted by (1, 2), which reads as a lit lower lip.
  p.setPen(QPen(QColor(10, 8, 6), 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(crack);
  p.setPen(QPen(QColor(160, 140, 120, 90), 1));
  p.drawPath(crack.translated(1, 2));
  // The stalactites come last so they hang over the tops of the tunnel and the stone.
  stalactites(p, rng, 0, 0, kCellW, 7, 20, shade(pal::caveRock, 0.6));
}

void caveExit(QPainter &p, Rng &rng) {
  tunnel(p, rng, QPointF(160, 100), pal::caveRock, pal::caveDeep, 5, 1.0, 1.0);
  // To the right, an opening with cold greenish light: the way the company went.
  const QPainterPath arch = blob(rng, QPointF(282, 112), 48, 72, 0.16, 16);
  // A vertical gradient from y 40 to 160 fills the opening, lighter at the top and greener lower
  // down.
  QLinearGradient g(0, 40, 0, 160);
  g.setColorAt(0, QColor(80, 110, 110));
  g.setColorAt(1, QColor(40, 60, 50));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(arch);
  // Clipping to the arch keeps the forest row inside the opening. The restore comes before the rim
  // stroke, because a path stroked while clipped to itself would show only the inner half of its
  // pen.
  p.save();
  p.setClipPath(arch);
  // forestRow gets its own Rng seeded from a single rng.next(), so rng advances by exactly one
  // value here however many values forestRow draws.
  Rng inner(rng.next());
  forestRow(p, inner, 160, 110, 12, QColor(20, 30, 30), QColor(22, 34, 32), false);
  p.restore();
  // The glow is drawn after the restore, so it spills past the opening onto the surrounding rock.
  glow(p, QPointF(285, 100), 90, QColor(120, 170, 160, 60));
  p.setPen(QPen(QColor(150, 170, 160, 80), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arch);
  // The floor and the stalactites come after the opening, so they overlap its lower and upper
  // edges.
  caveFloor(p, rng, QPointF(160, 100), pal::caveRock);
  stalactites(p, rng, 0, 0, kCellW, 8, 22, pal::caveRock);
  fungi(p, rng, QPointF(40, 180), 5, pal::fungus);
}

void sealedDoor(QPainter &p, Rng &rng) {
  // A solid caveDeep fill goes down first, then a rock wall over the whole cell. There is no
  // tunnel here; the door faces the viewer flat.
  p.fillRect(QRectF(0, 0, kCellW, kCellH), pal::caveDeep);
  rockWall(p, rng, QRectF(0, 0, kCellW, kCellH), shade(pal::caveRock, 0.75));
  // The great door, shut for good, set in the rock.
  const QRectF door(120, 40, 120, 150);
  // The frame is the door outline widened by 14 on each side, with a taller curve (control point
  // 40 above the top instead of 22). Painted first, its middle is covered by the slab, leaving a
  // stone surround. With the door at (120, 40, 120, 150), the frame spans x 106–254 and the slab
  // 120–240, both ending at y 190.
  QPainterPath frame;
  frame.moveTo(door.left() - 14, door.bottom());
  frame.lineTo(door.left() - 14, door.top() + 30);
  frame.quadTo(door.center().x(), door.top() - 40, door.right() + 14, door.top() + 30);
  frame.lineTo(door.right() + 14, door.bottom());
  frame.closeSubpath();
  textured(p, frame, QColor(70, 64, 60), static_cast<std::uint32_t>(rng.next()), 6, 0.3);
  QPainterPath slab;
  slab.moveTo(door.left(), door.bottom());
  slab.lineTo(door.left(), door.top() + 32);
  slab.quadTo(door.center().x(), door.top() - 22, door.right(), door.top() + 32);
  slab.lineTo(door.right(), door.bottom());
  slab.closeSubpath();
  textured(p, slab, QColor(48, 44, 46), static_cast<std::uint32_t>(rng.next()), 10, 0.35);
  p.setPen(QPen(QColor(15, 12, 12), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(slab);
  // A single vertical line at x 180, from 6 below the door top down to its bottom, splits the slab
  // into two leaves.
  p.drawLine(QPointF(door.center().x(), door.top() + 6), QPointF(door.center().x(), door.bottom()));
  // The strange inscription, glowing faintly, on the wall beside the door.
  runes(p, rng, QRectF(255, 60, 90, 70), QColor(150, 230, 200, 200), 5);
  // The glow centre (300, 95) is the middle of the 255–345 by 60–130 rune box, so the inscription
  // seems lit from within.
  glow(p, QPointF(300, 95), 70, QColor(80, 200, 170, 50));
  // A single row of runes over the arch, in the box x 140–220, y 24–34, dimmer (alpha 150) than
  // the wall inscription.
  runes(p, rng, QRectF(140, 24, 80, 10), QColor(150, 230, 200, 150), 1);
  // The ground is drawn after the door, so its top at 188 overlaps the door foot at 190.
  ground(p, rng, 188, shade(pal::caveRock, 0.5), shade(pal::caveRock, 0.3), 2);
  torch(p, QPointF(70, 110), 1.0);
}

// -------------------------------------------------------------- strip 2

void wellByTheCave(QPainter &p, Rng &rng) {
  forestBackdrop(p, rng, 78, 1.0);
  forestFloor(p, rng, 120);
  // The rocky hill with the mouth of the cave we came out of, on the left.
  const QPainterPath cliff = blob(rng, QPointF(20, 110), 80, 90, 0.12, 16);
  // The cliff is textured first, then shaded with a left-to-right gradient from alpha 40 to 150
  // that darkens it toward x 100.
  textured(p, cliff, shade(pal::caveRock, 0.7), static_cast<std::uint32_t>(rng.next()), 12, 0.5);
  p.setPen(Qt::NoPen);
  QLinearGradient side(0, 0, 100, 0);
  side.setColorAt(0, QColor(0, 0, 0, 40));
  side.setColorAt(1, QColor(0, 0, 0, 150));
  p.setBrush(side);
  p.drawPath(cliff);
  // The near-black blob over the lower part of the cliff forms the cave mouth.
  p.setBrush(QColor(4, 4, 5));
  p.drawPath(blob(rng, QPointF(38, 150), 24, 34, 0.1, 12));
  // The well: a round wall of stones with a little roof.
  const QPointF w(185, 150);
  // The shadow ellipse at w.y() + 32, with half-width 48, is a little wider than the 80-wide wall.
  // It is drawn first so the wall stands on it.
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawEllipse(w + QPointF(0, 32), 48, 9);
  QPainterPath wall;
  wall.addRect(QRectF(w.x() - 40, w.y() - 6, 80, 36));
  textured(p, wall, QColor(110, 104, 96), static_cast<std::uint32_t>(rng.next()), 5, 0.4);
  p.setPen(QPen(QColor(50, 46, 42), 0.8));
  // The brick grid has 4 rows of height 9, filling the wall's 36, and 6 columns of width 14, which
  // cover 84 so the last brick overhangs. Odd rows shift 7 to the left for a staggered bond.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 6; ++col) {
      const double off = (row % 2) * 7;
      p.setBrush(Qt::NoBrush);
      // Each brick is intersected with the wall rect, so overhanging bricks are trimmed. With
      // w.x() - 40 = 145, row 1 column 0 starts at 138 and is cut to 145–152; row 0 column 5 spans
      // 215–229 and is cut to 225.
      p.drawRect(QRectF(w.x() - 40 + col * 14 - off, w.y() - 6 + row * 9, 14, 9)
                     .intersected(QRectF(w.x() - 40, w.y() - 6, 80, 36)));
    }
  p.setPen(QPen(QColor(40, 36, 34), 1));
  p.setBrush(QColor(10, 10, 12));
  // The dark ellipse sits at w.y() - 6, the top of the wall, so it reads as the well's opening
  // seen from above.
  p.drawEllipse(w + QPointF(0, -6), 40, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 48, 28));
  // Two 5-wide posts run from w.y() - 56 down to w.y() - 4, just inside each side of the wall. The
  // roof triangle's base at w.y() - 52 rests on them, and its apex is at w.y() - 78.
  p.drawRect(QRectF(w.x() - 36, w.y() - 56, 5, 52));
  p.drawRect(QRectF(w.x() + 31, w.y() - 56, 5, 52));
  p.drawPath(polygonPath({QPointF(w.x() - 50, w.y() - 52), QPointF(w.x(), w.y() - 78),
                          QPointF(w.x() + 50, w.y() - 52)}));
  // The crossbar, 40 above w.y(), spans between the two posts.
  p.setPen(QPen(QColor(50, 34, 20), 3));
  p.drawLine(QPointF(w.x() - 34, w.y() - 40), QPointF(w.x() + 34, w.y() - 40));
  signpost(p, rng, QPointF(300, 168), 1.2, 4);
  nearTrunks(p, rng);
}

void thickForest(QPainter &p, Rng &rng) {
  // Layers go back to front: sky, hazy ground, far trunks, mist, light shafts, floor, middle
  // trunks, thinner mist, canopy, floor plants, near trunks and motes. Each later layer covers the
  // earlier ones, so moving a call changes what overlaps what.
  caveSky(p, rng, pal::vault, pal::haze, 96);
  ground(p, rng, 118, mix(pal::earthFar, pal::haze, 0.3), mix(pal::farTrees, pal::haze, 0.4), 2);
  // Far trunks, pale in the haze.
  for (int i = 0; i < 16; ++i)
    trunkColumn(p, rng, rng.range(0, kCellW), 120, rng.range(3, 6),
                mix(pal::farTrees, pal::haze, 0.35));
  // Mist laid over the far trunks and before the shafts keeps the far layer paler than the middle
  // one.
  mist(p, 112, 50, withAlpha(pal::haze, 150));
  // The two shafts take x from separate ranges, 120–200 and 240–300, and the second is narrower
  // and fainter.
  lightShaft(p, rng.range(120, 200), 22, 40, QColor(150, 200, 190, 40));
  lightShaft(p, rng.range(240, 300), 14, 30, QColor(150, 200, 190, 30));
  // After the floor, six middle trunks are spaced 60 apart from x 30 with ±15 jitter. i = 0 lands
  // in 15–45 and i = 5 in 315–345, so they stay spread across the width instead of clustering.
  forestFloor(p, rng, 142);
  // Middle trunks.
  for (int i = 0; i < 6; ++i)
    trunkColumn(p, rng, 30 + i * 60 + rng.range(-15, 15), 152, rng.range(8, 13), pal::midTrees);
  mist(p, 160, 30, withAlpha(pal::haze, 70));
  // The canopy closes overhead.
  p.setPen(Qt::NoPen);
  // The canopy is drawn after the trunks so it covers their tops. The same dark leaf brush serves
  // both the ceiling path and the ten blobs.
  p.setBrush(shade(pal::midLeaves, 0.5));
  p.drawPath(ceilingPath(rng, -5, kCellW + 5, 14, 10, 14, -5));
  // Ten blobs centred in the top 20 rows break up the lower edge of the ceiling.
  for (int i = 0; i < 10; ++i)
    p.drawPath(blob(rng, QPointF(rng.range(0, kCellW), rng.range(0, 20)), rng.range(20, 40),
                    rng.range(8, 16), 0.3));
  // Ferns and glowing fungus on the floor, and two black trunks close by.
  for (int i = 0; i < 9; ++i)
    fern(p, rng, QPointF(rng.range(0, kCellW), rng.range(185, 215)), rng.range(14, 26), pal::grass);
  fungi(p, rng, QPointF(rng.range(80, 140), 196), 4, pal::fungus);
  // The near trunks are drawn after the ferns and fungus so they stand in front. Their x ranges,
  // 6–24 and 336–356, keep them at the edges.
  trunkColumn(p, rng, rng.range(6, 24), 222, 26, pal::nearTrees);
  trunkColumn(p, rng, rng.range(336, 356), 222, 30, pal::nearTrees);
  // The motes come last, over everything, inside the box 40–320 by 60–170.
  motes(p, rng, QRectF(40, 60, 280, 110), 9, pal::firefly, 1.3);
}

void forestPath(QPainter &p, Rng &rng) {
  forestBackdrop(p, rng, 80, 1.1);
  forestFloor(p, rng, 108);
  pathNorth(p, rng, 104, 186);
  // Two bare trees at x 70 and 320, rooted past the bottom edge, frame the path.
  bareTree(p, rng, QPointF(70, kCellH + 4), 230, 11, pal::nearTrees);
  bareTree(p, rng, QPointF(320, kCellH + 4), 250, 12, pal::nearTrees);
  motes(p, rng, QRectF(100, 60, 170, 60), 5, pal::firefly, 1.2);
}

void pathWithSign(QPainter &p, Rng &rng) {
  forestBackdrop(p, rng, 76, 0.9);
  forestFloor(p, rng, 104);
  pathNorth(p, rng, 100, 150);
  signpost(p, rng, QPointF(262, 185), 2.0, -7);
  bareTree(p, rng, QPointF(28, kCellH + 4), 240, 13, pal::nearTrees);
  bareTree(p, rng, QPointF(345, kCellH + 4), 210, 10, pal::nearTrees);
}

// -------------------------------------------------------------- strip 3

void mountainsAhead(QPainter &p, Rng &rng) {
  caveSky(p, rng, pal::vault, pal::haze, 110);
  // Back to front: sky down to 110, a far ridge, mist, a nearer and darker ridge, more mist, a
  // forest row, the floor, then the two near trees.
  ridge(p, rng, 60, 26, 14, QColor(70, 76, 90));
  // Snow-pale tops catching the vault's glimmer.
  mist(p, 90, 30, withAlpha(pal::haze, 90));
  // The second ridge is darker (48, 56, 64 against 70, 76, 90), so it reads as nearer than the
  // first.
  ridge(p, rng, 95, 18, 10, QColor(48, 56, 64));
  mist(p, 112, 30, withAlpha(pal::haze, 90));
  forestRow(p, rng, 130, 60, 30, pal::midTrees, pal::midTrees, false);
  forestFloor(p, rng, 135);
  bareTree(p, rng, QPointF(40, kCellH + 4), 200, 10, pal::nearTrees);
  pine(p, rng, QPointF(330, kCellH + 6), 170, pal::nearTrees);
}

void mountainFoot(QPainter &p, Rng &rng) {
  caveSky(p, rng, pal::vault, pal::haze, 60);
  // The huge mountain fills the view: a craggy face lit from the left.
  QPainterPath mountain(QPointF(-5, 170));
  mountain.lineTo(-5, 60);
  for (double x = 0; x <= kCellW + 10; x += 12) {
    // One great peak rising out of the picture, jagged all along.
    const double peak = std::abs(x - 150) / 150.0;
    // peak is 0 at x = 150 and grows by 1 for every 150 units to either side. The top line
    // therefore sits near y -20, above the cell, at x 150, and near 70 at x 0 and x 300, with each
    // point jittered by up to 8.
    mountain.lineTo(x, -20 + peak * 90 + rng.range(-8, 8));
  }
  mountain.lineTo(kCellW + 5, 170);
  mountain.closeSubpath();
  textured(p, mountain, QColor(92, 88, 92), static_cast<std::uint32_t>(rng.next()), 7, 0.5);
  // The clip keeps the crags and the distance tint inside the mountain outline. It is lifted by
  // the restore before the scree is drawn.
  p.save();
  p.setClipPath(mountain);
  // Crags: slabs of rock, back to front, each lit on its upper left.
  std::vector<QPointF> centres;
  // The 40 crag centres range 20 beyond each side edge and from y -10 to 160.
  for (int i = 0; i < 40; ++i)
    centres.emplace_back(rng.range(-20, kCellW + 20), rng.range(-10, 160));
  // Sorting by y paints the upper crags first, so the lower ones overlap them and look nearer.
  std::sort(centres.begin(), centres.end(),
            [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
  for (const QPointF &c : centres) {
    QPolygonF slab;
    // Each slab has 5 plus rng.below(3) corners, spread evenly round its centre with up to 0.3 rad
    // of jitter each.
    const int corners = 5 + rng.below(3);
    for (int k = 0; k < corners; ++k) {
      const double ang = 2 * 3.14159265 * k / corners + rng.range(-0.3, 0.3);
      // The radius grows with depth. The factor 0.6 + y/160 is about 0.54 at y -10 and 1.6 at y
      // 160, so crags near the foot are about three times the size of those at the top.
      const double r = rng.range(14, 30) * (0.6 + c.y() / 160.0);
      // Scaling x by 0.8 and y by 1.7 makes each slab tall and narrow.
      slab << c + QPointF(std::cos(ang) * r * 0.8, std::sin(ang) * r * 1.7);
    }
    QPainterPath path;
    path.addPolygon(slab);
    path.closeSubpath();
    const QColor tone = shade(QColor(92, 88, 94), rng.range(0.75, 1.15));
    textured(p, path, tone, static_cast<std::uint32_t>(rng.next()), 6, 0.35);
    // The gradient runs from 40/30 up-left of the centre to the same distance down-right. It is
    // pale at the upper left, clear in the middle and dark at the lower right.
    QLinearGradient lit(c + QPointF(-40, -30), c + QPointF(40, 30));
    lit.setColorAt(0, QColor(210, 220, 235, 60));
    lit.setColorAt(0.5, QColor(0, 0, 0, 0));
    lit.setColorAt(1, QColor(0, 0, 10, 150));
    p.setPen(QPen(QColor(14, 12, 18, 90), 1.0));
    p.setBrush(lit);
    p.drawPath(path);
  }
  // A horizontal tint, clear at x 0 and dark blue at alpha 110 at kCellW, darkens the mountain
  // away from the lit left side. It stays inside the clip.
  QLinearGradient distance(0, 0, kCellW, 0);
  distance.setColorAt(0, QColor(0, 0, 0, 0));
  distance.setColorAt(1, QColor(0, 0, 20, 110));
  p.fillRect(QRectF(0, 0, kCellW, kCellH), distance);
  p.restore();
  // Scree at the foot and the ground in front.
  const QPainterPath scree = ridgePath(rng, -5, kCellW + 5, 150, 6, 16, kCellH + 5);
  textured(p, scree, QColor(84, 80, 76), static_cast<std::uint32_t>(rng.next()), 4, 0.5);
  ground(p, rng, 168, pal::earthNear, QColor(50, 48, 44), 3);
  stones(p, rng, QRectF(0, 152, kCellW, 58), 26, QColor(76, 72, 70));
  // The big stone next to where the poor wretch lies.
  const QPainterPath big = blob(rng, QPointF(300, 168), 42, 30, 0.14, 12);
  stones(p, rng, QRectF(0, 176, kCellW, 34), 0, QColor(100, 96, 92));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  // The shadow under the big stone is drawn before the stone, offset 4 right and 28 down from the
  // blob centre (300, 168).
  p.drawEllipse(QPointF(304, 196), 46, 7);
  textured(p, big, QColor(96, 90, 86), static_cast<std::uint32_t>(rng.next()), 8, 0.45);
  // The radial light, centred up-left at (280, 150), fades from faint white to alpha 150 dark at
  // radius 70, shading the stone's lower right.
  QRadialGradient bigLight(QPointF(280, 150), 70);
  bigLight.setColorAt(0, QColor(255, 255, 255, 30));
  bigLight.setColorAt(1, QColor(0, 0, 0, 150));
  p.setBrush(bigLight);
  p.drawPath(big);
  grassTufts(p, rng, QRectF(0, 172, kCellW, 40), 24, pal::grass);
}

void townGate(QPainter &p, Rng &rng) {
  caveSky(p, rng, pal::vault, pal::haze, 80);
  forestRow(p, rng, 110, 70, 24, pal::farTrees, pal::farTrees, false);
  ground(p, rng, 132, pal::earthNear, pal::earthFar, 2);
  // The town wall with its gate and two towers.
  QPainterPath wall;
  // The wall rect starts at -5 and runs 375 wide, so it overshoots both side edges.
  wall.addRect(QRectF(-5, 70, 375, 80));
  textured(p, wall, QColor(96, 88, 78), static_cast<std::uint32_t>(rng.next()), 7, 0.35);
  p.setPen(QPen(QColor(50, 44, 38, 140), 0.8));
  // Mortar courses are drawn every 8 units, from y 78 to 142.
  for (double y = 78; y < 150; y += 8)
    p.drawLine(QPointF(0, y), QPointF(kCellW, y));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 64, 56));
  // The battlements are 12-wide blocks every 22 units, from y 62 to 72, overlapping the wall top
  // at 70 by 2.
  for (double x = 0; x < kCellW; x += 22)
    p.drawRect(QRectF(x, 62, 12, 10));
  // The towers stand at x 110 and 250, each 40 wide from y 40 to 150, and are drawn after the wall
  // so they rise over it. Each roof is 52 wide at its base, overhanging the tower by 6 on each
  // side, with its apex at y 8.
  for (double tx : {110.0, 250.0}) {
    QPainterPath tower;
    tower.addRect(QRectF(tx - 20, 40, 40, 110));
    textured(p, tower, QColor(104, 96, 84), static_cast<std::uint32_t>(rng.next()), 7, 0.35);
    p.setBrush(QColor(60, 40, 40));
    p.drawPath(polygonPath({QPointF(tx - 26, 42), QPointF(tx, 8), QPointF(tx + 26, 42)}));
    window(p, QRectF(tx - 5, 60, 10, 14), true);
  }
  // Gate: dark archway with the portcullis raised.
  QPainterPath arch;
  // With the quad control point at (180, 70) and both ends at y 100, the curve's highest point is
  // y 85, halfway between the ends and the control point.
  arch.moveTo(150, 150);
  arch.lineTo(150, 100);
  arch.quadTo(180, 70, 210, 100);
  arch.lineTo(210, 150);
  arch.closeSubpath();
  p.setBrush(QColor(20, 16, 14));
  p.drawPath(arch);
  // A warm glow fills the gate. The torches stand 10 outside each side of the arch, at x 140 and
  // 220.
  glow(p, QPointF(180, 130), 30, QColor(255, 160, 70, 60));
  p.setPen(QPen(QColor(40, 34, 30), 1.5));
  // Seven bars, at x 154, 162, and so on up to 202, are only 10 long (y 88 to 98). They hang just
  // below the arch top, so the grating reads as raised.
  for (double x = 154; x < 210; x += 8)
    p.drawLine(QPointF(x, 88), QPointF(x, 98));
  torch(p, QPointF(140, 110), 0.8);
  torch(p, QPointF(220, 110), 0.8);
  signpost(p, rng, QPointF(290, 185), 1.5, 3);
  // Road to the gate.
  QPainterPath road = polygonPath(
      {QPointF(150, 150), QPointF(210, 150), QPointF(260, kCellH + 2), QPointF(100, kCellH + 2)});
  // The road widens from the gate's 150–210 base to 100–260 at the bottom. It is drawn last, over
  // the ground and the foot of the gate.
  textured(p, road, pal::path, static_cast<std::uint32_t>(rng.next()), 5, 0.4);
}

void campfireClearing(QPainter &p, Rng &rng) {
  caveSky(p, rng, pal::vault, pal::haze, 70);
  forestRow(p, rng, 100, 90, 20, pal::farTrees, pal::farTrees, false);
  mist(p, 96, 30, withAlpha(pal::haze, 100));
  // The near bank on the left, the far bank on the right, and the drop between.
  ground(p, rng, 112, pal::earthNear, pal::earthFar, 2);
  // The gap's left side curves from (185, 112) down to (190, bottom), runs across to 275, then
  // climbs back up to (230, 112).
  QPainterPath gap;
  gap.moveTo(185, 112);
  gap.cubicTo(175, 140, 200, 170, 190, kCellH + 2);
  gap.lineTo(275, kCellH + 2);
  gap.cubicTo(262, 170, 252, 140, 230, 112);
  gap.closeSubpath();
  // A vertical gradient from y 112 down to kCellH darkens the gap toward the bottom.
  QLinearGradient depth(0, 112, 0, kCellH);
  depth.setColorAt(0, QColor(16, 18, 24));
  depth.setColorAt(1, QColor(2, 2, 4));
  p.setPen(Qt::NoPen);
  p.setBrush(depth);
  p.drawPath(gap);
  mist(p, 200, 30, QColor(60, 70, 90, 60));
  // Lit rims of the precipice.
  p.setPen(QPen(QColor(120, 100, 80), 2));
  p.setBrush(Qt::NoBrush);
  // The rims redraw the gap's two curved sides with the same control points, the right side traced
  // downward in reverse. The lit lines therefore lie exactly on the gap's edges.
  QPainterPath leftRim(QPointF(185, 112));
  leftRim.cubicTo(175, 140, 200, 170, 190, kCellH + 2);
  p.drawPath(leftRim);
  QPainterPath rightRim(QPointF(230, 112));
  rightRim.cubicTo(252, 140, 262, 170, 275, kCellH + 2);
  p.drawPath(rightRim);
  // Warm light of the fire on the left bank (the fire itself is set over it).
  glow(p, QPointF(90, 170), 120, QColor(255, 120, 40, 50));
  // The grass is kept to x 0–170 and 290–365, out of the gap, which runs from about 175 to 275.
  grassTufts(p, rng, QRectF(0, 120, 170, 90), 30, pal::grass);
  grassTufts(p, rng, QRectF(290, 120, 75, 90), 14, pal::grass);
  // A small tree stands on the far bank at (330, 150), and a big one on the left is rooted past
  // the bottom edge.
  bareTree(p, rng, QPointF(330, 150), 150, 7, pal::nearTrees);
  bareTree(p, rng, QPointF(18, kCellH + 4), 230, 12, pal::nearTrees);
}

// -------------------------------------------------------------- strip 4

void resinTrees(QPainter &p, Rng &rng) {
  forestBackdrop(p, rng, 70, 1.1);
  forestFloor(p, rng, 150);
  // Three big trunks oozing shining amber.
  for (double x : {70.0, 190.0, 300.0}) {
    // w, in the range 18–26, is the trunk's half-width at the base. The trunk narrows to 0.6 w at
    // the top, just above the cell.
    const double w = rng.range(18, 26);
    QPainterPath trunk = polygonPath({QPointF(x - w, kCellH + 2), QPointF(x - w * 0.6, -5),
                                      QPointF(x + w * 0.6, -5), QPointF(x + w, kCellH + 2)});
    textured(p, trunk, QColor(62, 46, 34), static_cast<std::uint32_t>(rng.next()), 4, 0.5);
    for (int d = 0; d < 7; ++d) {
      // Each drip's x stays within ±0.5 w of the centre, inside the 0.6 w half-width at the top,
      // so drips stay on the trunk at every height.
      const double dx = x + rng.range(-w * 0.5, w * 0.5);
      const double y0 = rng.range(20, 160);
      const double len = rng.range(10, 30);
      // Each drip gets its own gradient over just its span, y0 to y0 + len, from bright amber at
      // the top to a dark end.
      QLinearGradient g(0, y0, 0, y0 + len);
      g.setColorAt(0, QColor(255, 180, 60, 230));
      g.setColorAt(1, QColor(170, 80, 10, 230));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawRoundedRect(QRectF(dx - 2, y0, 4, len), 2, 2);
      // A bead at the drip's lower end, 3.2 by 3.8 so taller than wide, and a glow placed 60% of
      // the way down the drip.
      p.drawEllipse(QPointF(dx, y0 + len), 3.2, 3.8);
      glow(p, QPointF(dx, y0 + len * 0.6), 12, QColor(255, 170, 50, 50));
    }
  }
}

void anthill(QPainter &p, Rng &rng) {
  forestBackdrop(p, rng, 60, 1.0);
  forestFloor(p, rng, 140);
  // A mound taller than a man, riddled with holes.
  QPainterPath mound;
  // The mound is a cubic from (60, 200) to (310, 200) with both control points at y 40.
  // closeSubpath adds the straight base along y 200.
  mound.moveTo(60, 200);
  mound.cubicTo(110, 40, 250, 40, 310, 200);
  mound.closeSubpath();
  textured(p, mound, QColor(110, 76, 46), static_cast<std::uint32_t>(rng.next()), 5, 0.55);
  // Radial shading centred up-left at (150, 90) goes from a faint warm tint to alpha 170 at radius
  // 170. It is drawn over the texture.
  QRadialGradient shading(QPointF(150, 90), 170);
  shading.setColorAt(0, QColor(255, 220, 160, 30));
  shading.setColorAt(1, QColor(0, 0, 0, 170));
  p.setPen(Qt::NoPen);
  p.setBrush(shading);
  p.drawPath(mound);
  // Nine holes are placed within 110–260 by 95–185, in the middle of the mound.
  for (int i = 0; i < 9; ++i) {
    const QPointF h(rng.range(110, 260), rng.range(95, 185));
    p.setBrush(QColor(10, 6, 4));
    p.drawEllipse(h, rng.range(5, 11), rng.range(4, 7));
  }
  // A few of the ants, each as long as a hand.
  for (int i = 0; i < 6; ++i) {
    // The ants are placed within 80–300 by 150–205, so some stand on the mound and some on the
    // floor below it.
    const QPointF a(rng.range(80, 300), rng.range(150, 205));
    p.setBrush(QColor(20, 10, 6));
    // The thorax is at the point, the head 6 to the right, and a larger abdomen 7 to the left.
    p.drawEllipse(a, 5, 3);
    p.drawEllipse(a + QPointF(6, -1), 3, 2.4);
    p.drawEllipse(a + QPointF(-7, 0), 6, 3.6);
    p.setPen(QPen(QColor(20, 10, 6), 0.8));
    // l from -1 to 1 gives three leg pairs, at x -3, 0 and 3 from the centre. In each pair one leg
    // reaches 5 down and one 5 up.
    for (int l = -1; l <= 1; ++l) {
      p.drawLine(a + QPointF(l * 3, 0), a + QPointF(l * 4 - 2, 5));
      p.drawLine(a + QPointF(l * 3, 0), a + QPointF(l * 4 + 2, -5));
    }
    // The pen is reset to none, so the next ant's ellipses are drawn without an outline, like the
    // first one's.
    p.setPen(Qt::NoPen);
  }
}

void barrenBeyond(QPainter &p, Rng &rng) {
  caveSky(p, rng, QColor(40, 30, 36), QColor(110, 90, 70), 86);
  // Across the gap: a bare land where nothing grows.
  ridge(p, rng, 84, 8, 18, QColor(86, 70, 58));
  // The far plain runs from y 96 down to 150.
  const QPainterPath far = ridgePath(rng, -5, kCellW + 5, 96, 2, 30, 150);
  textured(p, far, QColor(124, 104, 82), static_cast<std::uint32_t>(rng.next()), 10, 0.35);
  p.setPen(QPen(QColor(70, 54, 40, 150), 0.8));
  // There are 30 cracks, each starting somewhere in y 100–118 and taking three short steps of up
  // to 5 sideways and -1 to 1.5 down.
  for (int i = 0; i < 30; ++i) {
    QPointF a(rng.range(0, kCellW), rng.range(100, 118));
    QPainterPath crack(a);
    for (int k = 0; k < 3; ++k) {
      a += QPointF(rng.range(-5, 5), rng.range(-1, 1.5));
      crack.lineTo(a);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(crack);
  }
  // Four small dead trees stand on the plain, rooted at y 104–116.
  for (int i = 0; i < 4; ++i)
    bareTree(p, rng, QPointF(rng.range(20, 340), rng.range(104, 116)), rng.range(18, 30), 1.2,
             QColor(40, 30, 26));
  stones(p, rng, QRectF(0, 100, kCellW, 18), 14, QColor(110, 96, 80));
  mist(p, 98, 20, QColor(150, 120, 96, 70));
  // The far wall of the precipice, dropping into the dark.
  const QPainterPath wall = ridgePath(rng, -5, kCellW + 5, 120, 2, 16, kCellH + 5);
  textured(p, wall, QColor(96, 80, 68), static_cast<std::uint32_t>(rng.next()), 5, 0.45);
  p.save();
  p.setClipPath(wall);
  p.setPen(QPen(QColor(30, 22, 18, 120), 1.2));
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, kCellW);
    p.drawLine(QPointF(x, 120), QPointF(x + rng.range(-3, 3), 120 + rng.range(10, 40)));
  }
  // The drop gradient goes from alpha 40 at y 120 to 235 at y 159.2 (0.7 of the way along
  // 120–176), and is solid black from 176. The fill spans 118–218, so everything below 176 is
  // solid black.
  QLinearGradient drop(0, 120, 0, 176);
  drop.setColorAt(0, QColor(0, 0, 0, 40));
  drop.setColorAt(0.7, QColor(0, 0, 0, 235));
  drop.setColorAt(1, QColor(0, 0, 0, 255));
  p.fillRect(QRectF(0, 118, kCellW, 100), drop);
  // The restore comes before the mist, so the mist at 166 spreads beyond the wall.
  p.restore();
  mist(p, 166, 24, QColor(80, 80, 100, 60));
  // Our side: the crumbling edge of the forest.
  const QPainterPath edge = ridgePath(rng, -5, kCellW + 5, 176, 5, 10, kCellH + 5);
  textured(p, edge, pal::earthFar, static_cast<std::uint32_t>(rng.next()), 6, 0.45);
  p.setPen(QPen(QColor(120, 100, 80, 120), 1.2));
  p.setBrush(Qt::NoBrush);
  // A second ridgePath with both top and bottom at 176, stroked with a pale pen and no brush,
  // draws a light rim along the near edge.
  p.drawPath(ridgePath(rng, -5, kCellW + 5, 176, 5, 10, 176));
  stones(p, rng, QRectF(0, 180, kCellW, 30), 12, QColor(90, 84, 76));
  grassTufts(p, rng, QRectF(0, 182, kCellW, 30), 36, pal::grass);
  bareTree(p, rng, QPointF(24, kCellH + 4), 240, 12, pal::nearTrees);
  signpost(p, rng, QPointF(250, 208), 1.6, -12);
}

void foulCaveMouth(QPainter &p, Rng &rng) {
  forestBackdrop(p, rng, 60, 0.8);
  // A rocky hill with a black mouth.
  const QPainterPath hill = polygonPath({QPointF(40, 210), QPointF(70, 80), QPointF(150, 40),
                                         QPointF(250, 50), QPointF(320, 100), QPointF(350, 210)});
  // The hill is textured dark, then a radial shade goes from clear at (150, 70) to alpha 150 at
  // radius 200, darkening its lower sides.
  textured(p, hill, shade(pal::caveRock, 0.6), static_cast<std::uint32_t>(rng.next()), 14, 0.5);
  p.setPen(Qt::NoPen);
  QRadialGradient shade1(QPointF(150, 70), 200);
  shade1.setColorAt(0, QColor(0, 0, 0, 0));
  shade1.setColorAt(1, QColor(0, 0, 0, 150));
  p.setBrush(shade1);
  p.drawPath(hill);
  // The mouth blob is centred at (195, 160) and filled near black.
  const QPainterPath mouth = blob(rng, QPointF(195, 160), 55, 48, 0.1, 12);
  p.setBrush(QColor(4, 4, 3));
  p.drawPath(mouth);
  // The stench: sickly green fumes curling out.
  for (int i = 0; i < 7; ++i) {
    // Seven faint blobs at alpha 14 each build up the tint where they overlap, most densely near
    // the mouth.
    p.setBrush(QColor(110, 150, 60, 14));
    p.drawPath(blob(rng, QPointF(rng.range(160, 240), rng.range(90, 160)), rng.range(20, 40),
                    rng.range(8, 16), 0.3, 10));
  }
  // The glow is centred 10 above the mouth centre, so the fumes appear lit from inside.
  glow(p, QPointF(195, 150), 60, QColor(90, 140, 40, 40));
  // The floor at y 196 is drawn after the hill and covers its base.
  forestFloor(p, rng, 196);
  // The stalactites come last, over the top of the mouth.
  stalactites(p, rng, 116, 150, 240, 6, 14, pal::caveRock);
}

} // namespace

// Builds the four strips in order, each with its bitmap file name and four scene functions paired
// with Spanish captions. The first two set Colours::Palette256; the last two leave out that field,
// so it takes Strip's default for that member.
std::vector<Strip> openingStrips() {
  return {
      {"strip01.bmp",
       {{{startCaveCorridor, "cueva de norte a sur, cerca de la entrada"},
         {darkCaveBoulder, "cueva muy oscura con una piedra enorme"},
         {caveExit, "cueva con una salida (hombre raro)"},
         {sealedDoor, "puerta de entrada cerrada e inscripción"}}},
       Colours::Palette256},
      {"strip02.bmp",
       {{{wellByTheCave, "bosque junto a la cueva: pozo y cartel"},
         {thickForest, "bosque espeso y oscuro"},
         {forestPath, "bosque: comienza un sendero"},
         {pathWithSign, "sendero al norte con un cartel viejo"}}},
       Colours::Palette256},
      {"03.g.bmp",
       {{{mountainsAhead, "bosque menos espeso, montañas al fondo"},
         {mountainFoot, "pie de la montaña enorme, piedra grande"},
         {townGate, "entrada de la ciudad con cartel"},
         {campfireClearing, "claro con hoguera y precipicio"}}}                                       },
      {"04.g.bmp",
       {{{resinTrees, "árboles llenos de resina"},
         {anthill, "hormiguero gigante"},
         {barrenBeyond, "precipicio y tierra yerma"},
         {foulCaveMouth, "entrada de una cueva maloliente"}}}},
  };
}

} // namespace art
