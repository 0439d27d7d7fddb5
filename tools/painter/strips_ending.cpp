// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two strips of the ending: the witch's amulet, the freed company, the
// dwarves lured into the cave, the note left behind, the way out, and the
// caves that wait for the next ones.
#include "catalog.h"
#include "palette.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {
namespace {

// ---------------------------------------------------------------- shared bits

void amulet(QPainter &p, QPointF c, double r) {
  // Every size here scales with r. For r = 7, the glow has a radius of 35 and the gem is a 7 × 8.4
  // ellipse.
  glow(p, c, r * 5, QColor(120, 255, 160, 110));
  p.setPen(QPen(QColor(200, 170, 80), r * 0.18));
  p.setBrush(Qt::NoBrush);
  // The chain is a quadratic arc from (-1.8r, -1.6r) to (1.8r, -1.6r) with its control point at
  // -3.2r, so it peaks at -2.4r above the gem's centre.
  QPainterPath chain(c + QPointF(-r * 1.8, -r * 1.6));
  chain.quadTo(c + QPointF(0, -r * 3.2), c + QPointF(r * 1.8, -r * 1.6));
  p.drawPath(chain);
  QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
  g.setColorAt(0, QColor(220, 255, 230));
  g.setColorAt(0.5, QColor(60, 200, 110));
  g.setColorAt(1, QColor(10, 70, 40));
  p.setPen(QPen(QColor(220, 190, 90), r * 0.25));
  p.setBrush(g);
  p.drawEllipse(c, r, r * 1.2);
}

// The bright world above: a true sky with a sun, grass and hills.
void surface(QPainter &p, Rng &rng, double horizon, bool dusk) {
  // The dusk flag picks one of two three-stop sky gradients covering the whole cell. The ground
  // and trees drawn later cover the lower part.
  verticalGradient(p, QRectF(0, 0, kCellW, kCellH),
                   dusk ? std::initializer_list<std::pair<double, QColor>>{{0.0, QColor(40, 50, 100)},
                                                                            {0.5, QColor(200, 120, 90)},
                                                                            {1.0, QColor(240, 180, 110)}}
                        : std::initializer_list<std::pair<double, QColor>>{{0.0, QColor(70, 130, 210)},
                                                                            {0.6, QColor(170, 210, 240)},
                                                                            {1.0, QColor(230, 236, 220)}});
  // At dusk the sun sits 6 px above the horizon at x = 300. By day it is high, at (290, 40).
  const QPointF sun = dusk ? QPointF(300, horizon - 6) : QPointF(290, 40);
  glow(p, sun, 110, dusk ? QColor(255, 170, 90, 120) : QColor(255, 250, 210, 140));
  p.setPen(Qt::NoPen);
  p.setBrush(dusk ? QColor(255, 200, 120) : QColor(255, 252, 230));
  p.drawEllipse(sun, 14, 14);
  // Four cloud blobs are placed in the upper 60 % of the sky. For horizon 120 their centres fall
  // between y = 20 and 72. At dusk they are nearly transparent (alpha 40 against 150).
  for (int i = 0; i < 4; ++i) {
    p.setBrush(QColor(255, 255, 255, dusk ? 40 : 150));
    p.drawPath(blob(rng, QPointF(rng.range(20, 340), rng.range(20, horizon * 0.6)),
                    rng.range(30, 60), rng.range(8, 14), 0.3, 12));
  }
  ridge(p, rng, horizon - 10, 10, 28, dusk ? QColor(90, 70, 90) : QColor(110, 140, 150));
  ground(p, rng, horizon, dusk ? QColor(40, 50, 30) : QColor(70, 110, 50),
         dusk ? QColor(80, 80, 50) : QColor(120, 160, 80), 3);
  // The grass rectangle starts 10 px below the horizon and runs to the bottom of the cell, so
  // tufts never sit on the skyline.
  grassTufts(p, rng, QRectF(0, horizon + 10, kCellW, kCellH - horizon - 10), 60,
             dusk ? QColor(60, 70, 40) : QColor(90, 140, 60));
}

void hillWithCave(QPainter &p, Rng &rng, QPointF mouthCentre, double size) {
  QPainterPath hill;
  // The hill is built from two cubics spanning 3·size on each side of the mouth, based 1.2·size
  // below it. For size 44 at (110, 150), it runs from x = -22 to 242 with its base at y = 202.8.
  // The mouth blob is painted over it afterwards.
  hill.moveTo(mouthCentre + QPointF(-size * 3.0, size * 1.2));
  hill.cubicTo(mouthCentre + QPointF(-size * 1.8, -size * 1.0),
               mouthCentre + QPointF(-size * 0.8, -size * 2.0),
               mouthCentre + QPointF(size * 0.2, -size * 1.9));
  hill.cubicTo(mouthCentre + QPointF(size * 1.4, -size * 1.8),
               mouthCentre + QPointF(size * 2.0, -size * 0.6),
               mouthCentre + QPointF(size * 3.0, size * 1.2));
  hill.closeSubpath();
  textured(p, hill, QColor(110, 100, 86), static_cast<std::uint32_t>(rng.next()), 10, 0.4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(8, 6, 6));
  p.drawPath(blob(rng, mouthCentre, size * 0.6, size * 0.7, 0.08, 12));
}

// A dwarf seen from afar: helmet, beard and a spear.
void dwarfSilhouette(QPainter &p, QPointF feet, double h, const QColor &c, bool spear) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // All proportions scale with h. The head is 0.78·h above the feet, the body is a six-sided tunic
  // from 0.7·h down to the feet, and the helmet rises to a point at the full height.
  p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.78), h * 0.13, h * 0.13);
  p.drawPath(polygonPath(
      {QPointF(feet.x() - h * 0.2, feet.y() - h * 0.7),
       QPointF(feet.x() + h * 0.2, feet.y() - h * 0.7),
       QPointF(feet.x() + h * 0.24, feet.y() - h * 0.2), QPointF(feet.x() + h * 0.14, feet.y()),
       QPointF(feet.x() - h * 0.14, feet.y()), QPointF(feet.x() - h * 0.24, feet.y() - h * 0.2)}));
  p.drawPath(polygonPath({QPointF(feet.x() - h * 0.15, feet.y() - h * 0.86),
                          QPointF(feet.x(), feet.y() - h),
                          QPointF(feet.x() + h * 0.15, feet.y() - h * 0.86)}));
  if (spear) {
    // The spear rises 1.25·h from beside the right foot. Its width is 4 % of h but at least 1 px,
    // so at h = 22 it is 1 px rather than 0.88.
    p.setPen(QPen(c, std::max(1.0, h * 0.04)));
    p.drawLine(QPointF(feet.x() + h * 0.26, feet.y()),
               QPointF(feet.x() + h * 0.3, feet.y() - h * 1.25));
  }
}

// ---------------------------------------------------------------- final1

void spiritRises(QPainter &p, Rng &rng) {
  // The back rectangle is not used, because the figures here are placed at fixed coordinates.
  const QRectF back = roomBox(p, rng, QColor(56, 52, 66), QColor(50, 46, 56));
  (void)back;
  // The witch's dark robe on the floor, the amulet fallen beside it, and the
  // hero's spirit leaving the body, pale and weightless.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 18, 40));
  p.drawPath(blob(rng, QPointF(110, 190), 60, 12, 0.25, 12));
  p.setBrush(QColor(20, 14, 28));
  p.drawPath(polygonPath({QPointF(90, 186), QPointF(120, 150), QPointF(140, 188)}));
  amulet(p, QPointF(190, 194), 7);
  // The body lies at (262, 206), 96 tall. The spirit is a second, larger silhouette (120) lifted
  // 30 px.
  personSilhouette(p, QPointF(262, 206), 96, QColor(24, 20, 26));
  glow(p, QPointF(262, 110), 70, QColor(150, 220, 255, 60));
  // Opacity is set only inside save/restore, so the glows and motes painted afterwards are drawn
  // at full strength.
  p.save();
  p.setOpacity(0.6);
  personSilhouette(p, QPointF(262, 176), 120, QColor(200, 236, 255));
  p.restore();
  glow(p, QPointF(262, 100), 80, QColor(150, 220, 255, 70));
  motes(p, rng, QRectF(220, 40, 90, 150), 12, QColor(220, 245, 255, 200), 1.2);
}

void companionsFreed(QPainter &p, Rng &rng) {
  const QRectF back = roomBox(p, rng, QColor(70, 64, 76), QColor(60, 54, 62));
  // Open cages, and the company gathered round its prince.
  for (int i = 0; i < 3; ++i) {
    // Three cages stand 70 px apart, starting 40 px in from the back wall's left.
    const double x = back.left() + 40 + i * 70;
    p.setPen(QPen(QColor(30, 28, 26), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x - 14, back.top() + 10, 28, 40));
    // The bars are spaced 6 px from x - 14, which gives five bars (at -14, -8, -2, 4 and 10). The
    // rectangle's outline supplies the right-hand side.
    for (double bx = x - 14; bx <= x + 14; bx += 6)
      p.drawLine(QPointF(bx, back.top() + 10), QPointF(bx, back.top() + 50));
    p.drawLine(QPointF(x + 14, back.top() + 50),
               QPointF(x + 30, back.top() + 58)); // the door hangs open
  }
  glow(p, QPointF(182, 140), 160, QColor(255, 200, 120, 60));
  const double xs[] = {70, 110, 150, 220, 260, 300};
  for (int i = 0; i < 6; ++i)
    personSilhouette(p, QPointF(xs[i], 208 - (i % 2) * 4), 70 + (i % 3) * 6, QColor(30, 24, 22));
  Person prince;
  prince.cloth = QColor(60, 80, 140);
  prince.cloth2 = QColor(50, 50, 60);
  prince.skin = QColor(220, 180, 150);
  prince.hair = QColor(180, 130, 60);
  prince.crown = true;
  prince.smile = true;
  // The prince is drawn last, so he stands in front of the company and the glow.
  person(p, prince, QRectF(150, 86, 70, 124));
}

void dwarvesEnter(QPainter &p, Rng &rng) {
  surface(p, rng, 120, false);
  hillWithCave(p, rng, QPointF(110, 150), 44);
  // A file of dwarf soldiers marching into the dark, eager for the jewel.
  for (int i = 0; i < 6; ++i) {
    // t runs from 0 to 1 in steps of 0.2. The feet move from (140, 180) to (330, 206) and the
    // height grows from 22 to 44, so nearer dwarves are lower and larger. Even-numbered dwarves
    // carry spears.
    const double t = i / 5.0;
    const QPointF feet(140 + t * 190, 180 + t * 26);
    dwarfSilhouette(p, feet, 22 + t * 22, QColor(40, 36, 34), i % 2 == 0);
  }
  // The path they follow.
  p.setPen(QPen(QColor(150, 130, 90, 120), 8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The track is painted after the dwarves, as a translucent 8 px stroke from the mouth's foot to
  // the lower right edge.
  QPainterPath track(QPointF(110, 180));
  track.quadTo(QPointF(220, 190), QPointF(360, 214));
  p.drawPath(track);
}

void noteAndAmulet(QPainter &p, Rng &rng) {
  torchCave(p, rng, QPointF(200, 84), true);
  // A flat stone with a folded note held down by the amulet.
  QPainterPath stone = blob(rng, QPointF(182, 186), 70, 20, 0.1, 14);
  textured(p, stone, QColor(120, 110, 100), static_cast<std::uint32_t>(rng.next()), 6, 0.3);
  p.save();
  // Translating to (170, 180) and rotating -8° tilts the note about its own centre. Restoring
  // before the amulet keeps the amulet upright.
  p.translate(170, 180);
  p.rotate(-8);
  p.setPen(QPen(QColor(120, 110, 90), 1));
  p.setBrush(QColor(236, 228, 200));
  p.drawRect(QRectF(-30, -14, 60, 26));
  p.setPen(QPen(QColor(80, 70, 60), 1));
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(-24, -8 + i * 5), QPointF(20 - (i % 2) * 8, -8 + i * 5));
  p.restore();
  amulet(p, QPointF(200, 184), 6);
}

// ---------------------------------------------------------------- final2

void dwarvesOut(QPainter &p, Rng &rng) {
  // From inside the cave: the mouth, an arch of rock open down to the floor,
  // full of daylight; the dwarves walk out over the cave floor into it.
  p.fillRect(QRectF(0, 0, kCellW, kCellH), pal::caveDeep);
  // The mouth outline starts below the bottom of the cell at x = 64 and passes through the twelve
  // rim points. Each point is jittered by up to 5 px in x and y. The outline then drops back below
  // the cell at x = 300 and closes.
  QPainterPath mouth(QPointF(64, kCellH + 4));
  const QPointF rim[] = {
      {70,  176},
      {62,  140},
      {72,  104},
      {94,  72 },
      {126, 48 },
      {164, 36 },
      {204, 38 },
      {242, 52 },
      {272, 78 },
      {292, 112},
      {298, 148},
      {292, 180}
  };
  for (const QPointF &at : rim)
    mouth.lineTo(at + QPointF(rng.range(-5, 5), rng.range(-5, 5)));
  mouth.lineTo(300, kCellH + 4);
  mouth.closeSubpath();
  p.save();
  p.setClipPath(mouth);
  // The daylight scene is drawn with its own generator seeded from one rng.next(). Whatever number
  // of draws surface() makes, the main rng advances by exactly one, and the cave drawn afterwards
  // is unaffected.
  Rng outside(rng.next());
  surface(p, outside, 150, false);
  p.restore();
  // The rock around the mouth, darker towards the edges of the picture.
  QPainterPath rock;
  rock.addRect(QRectF(-5, -5, kCellW + 10, kCellH + 10));
  // The rock is the whole cell minus the mouth, so the texture surrounds the daylight without
  // covering it.
  textured(p, rock.subtracted(mouth), shade(pal::caveRock, 0.6),
           static_cast<std::uint32_t>(rng.next()), 12, 0.45);
  stalactites(p, rng, 0, 0, kCellW, 14, 34, shade(pal::caveRock, 0.45));
  // Daylight on the rim of the mouth.
  p.setPen(QPen(QColor(255, 236, 200, 90), 3));
  p.setBrush(Qt::NoBrush);
  // The rim light is stroked along the same jittered outline, so it follows the mouth's edge
  // exactly.
  p.drawPath(mouth);
  // The cave floor, running out through the mouth into the grass.
  QPainterPath floor(QPointF(-5, kCellH + 5));
  floor.lineTo(-5, 200);
  floor.cubicTo(80, 186, 140, 176, 182, 174);
  floor.cubicTo(226, 176, 290, 186, kCellW + 5, 196);
  floor.lineTo(kCellW + 5, kCellH + 5);
  floor.closeSubpath();
  textured(p, floor, shade(pal::caveRock, 0.5), static_cast<std::uint32_t>(rng.next()), 8, 0.4);
  QRadialGradient lit(QPointF(182, 176), 130);
  lit.setColorAt(0, QColor(255, 236, 190, 90));
  lit.setColorAt(1, QColor(255, 236, 190, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(lit);
  p.drawPath(floor);
  stones(p, rng, QRectF(10, 196, kCellW - 20, 18), 14, shade(pal::caveRock, 0.4));
  glow(p, QPointF(182, 120), 150, QColor(255, 240, 200, 50));
  // Five dwarves walk away into the light. x runs 110 to 246, y runs 206 to 182 and height runs 44
  // to 28, so each is smaller and higher than the one before. Odd-numbered dwarves carry spears.
  for (int i = 0; i < 5; ++i)
    dwarfSilhouette(p, QPointF(110 + i * 34, 206 - i * 6), 44 - i * 4, QColor(16, 12, 10),
                    i % 2 == 1);
}

void nextOnes(QPainter &p, Rng &rng) {
  surface(p, rng, 118, true);
  hillWithCave(p, rng, QPointF(230, 150), 40);
  // A lonely traveller on the path, heading for the cave.
  p.setPen(QPen(QColor(120, 100, 70, 130), 6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath track(QPointF(0, 210));
  track.quadTo(QPointF(140, 190), QPointF(230, 176));
  p.drawPath(track);
  personSilhouette(p, QPointF(96, 200), 42, QColor(20, 16, 20));
  // Two cold eyes in the dark of the mouth.
  glow(p, QPointF(222, 146), 6, QColor(120, 255, 160, 160));
  glow(p, QPointF(238, 146), 6, QColor(120, 255, 160, 160));
}

void finCard(QPainter &p, Rng &rng) {
  verticalGradient(p, QRectF(0, 0, kCellW, kCellH),
                   {
                       {0.0, QColor(10, 8,  14)},
                       {1.0, QColor(30, 20, 30)}
  });
  motes(p, rng, QRectF(0, 0, kCellW, kCellH), 30, QColor(200, 220, 255, 120), 0.8);
  // An ornamental frame.
  p.setPen(QPen(QColor(170, 130, 60), 2));
  p.setBrush(Qt::NoBrush);
  // Two frames 8 px apart, the inner one thinner and darker, make a double border.
  p.drawRect(QRectF(30, 24, 305, 169));
  p.setPen(QPen(QColor(120, 90, 40), 1));
  p.drawRect(QRectF(38, 32, 289, 153));
  // The word of the end, drawn stroke by stroke in gold.
  QPainterPath word;
  // Each moveTo starts a new stroke, so the word is pure straight lines: a vertical with a 40 px
  // top bar and a 32 px bar at 45 % height, then a single vertical at x0 + 72, then a vertical, a
  // diagonal and a second vertical from x0 + 104 to x0 + 148.
  const double x0 = 110;
  const double top = 70;
  const double h = 76;
  word.moveTo(x0, top + h);
  word.lineTo(x0, top);
  word.lineTo(x0 + 40, top);
  word.moveTo(x0, top + h * 0.45);
  word.lineTo(x0 + 32, top + h * 0.45);
  word.moveTo(x0 + 72, top);
  word.lineTo(x0 + 72, top + h);
  word.moveTo(x0 + 104, top + h);
  word.lineTo(x0 + 104, top);
  word.lineTo(x0 + 148, top + h);
  word.lineTo(x0 + 148, top);
  glow(p, QPointF(182, 108), 120, QColor(255, 190, 90, 60));
  // The same path is stroked twice: first 14 px wide in dark brown, then 9 px in the gold
  // gradient. This leaves a 2.5 px dark outline on each side. Square caps and miter joins keep the
  // corners sharp.
  p.setPen(QPen(QColor(60, 40, 10), 14, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(word);
  QLinearGradient gold(0, top, 0, top + h);
  gold.setColorAt(0, QColor(255, 236, 160));
  gold.setColorAt(0.5, QColor(220, 170, 60));
  gold.setColorAt(1, QColor(150, 100, 30));
  p.setPen(QPen(QBrush(gold), 9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(word);
  amulet(p, QPointF(182, 170), 5);
}

void dawn(QPainter &p, Rng &rng) {
  surface(p, rng, 130, true);
  // Rolling hills, a road winding away and a tree: the world above, at peace.
  ridge(p, rng, 140, 8, 40, QColor(50, 60, 40));
  p.setPen(QPen(QColor(160, 130, 90, 150), 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath road(QPointF(150, kCellH + 2));
  road.cubicTo(QPointF(170, 180), QPointF(220, 170), QPointF(250, 142));
  p.drawPath(road);
  leafyTree(p, rng, QPointF(70, 200), 110, QColor(40, 30, 24), QColor(40, 60, 36));
}

} // namespace

// Unlike the cave and far strips, both ending strips pass Colours::Palette256 as a third member.
std::vector<Strip> endingStrips() {
  return {
      {"final1.bmp",
       {{{spiritRises, "página 1: cae el amuleto; el espíritu sale del cuerpo"},
         {companionsFreed, "página 2: la compañía liberada y el príncipe"},
         {dwarvesEnter, "página 3: los soldados enanos entran en la cueva"},
         {noteAndAmulet, "página 4: la nota y el amuleto para los enanos"}}},
       Colours::Palette256},
      {"final2.bmp",
       {{{dwarvesOut, "página 5: los enanos consiguen salir"},
         {nextOnes, "página 6: otros entrarán algún día"},
         {finCard, "FIN"},
         {dawn, "paisaje tranquilo de la superficie"}}},
       Colours::Palette256},
  };
}

} // namespace art
