// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Objects that rooms show over their picture, and the pictures the room
// display copies into other elements (stones, campfire, altar buttons).
#include "catalog.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace art {
namespace {

// Soft contact shadow: translucent black (alpha 120) at c fades to transparent at radius rx. The
// gradient radius is rx while the ellipse is squashed to ry, so a flat shadow such as 70 by 8
// stays dark almost to its top and bottom edges. It leaves the pen as NoPen and the brush set, so
// each caller sets its own pen before outlining anything.
void shadowUnder(QPainter &p, QPointF c, double rx, double ry) {
  QRadialGradient g(c, rx);
  g.setColorAt(0, QColor(0, 0, 0, 120));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, rx, ry);
}

// Draws a sword or knife in a local frame: the origin is at the hilt and, after rotating by angle
// degrees (clockwise, since y points down), x runs along the blade. The blade fills 0 to length,
// while the guard, grip and pommel sit at negative x. save and restore keep the translate and
// rotate from leaking into the caller's painter.
void blade(QPainter &p, QPointF hilt, double length, double width, double angle,
           const QColor &metal, const QColor &grip, const QColor &guard) {
  p.save();
  p.translate(hilt);
  p.rotate(angle);
  // The gradient runs across the blade, from -width to width: a lit upper edge, the base metal at
  // the ridge and a darker lower edge.
  QLinearGradient g(0, -width, 0, width);
  g.setColorAt(0, shade(metal, 1.3));
  g.setColorAt(0.5, metal);
  g.setColorAt(1, shade(metal, 0.55));
  p.setPen(QPen(shade(metal, 0.4), 0.8));
  p.setBrush(g);
  // The sides run parallel, then taper from 0.85 of the length to the point. For the dagger
  // (length 74, width 4.5) the taper starts at x about 62.9, where the half-width is 3.6.
  p.drawPath(
      polygonPath({QPointF(0, -width), QPointF(length * 0.85, -width * 0.8), QPointF(length, 0),
                   QPointF(length * 0.85, width * 0.8), QPointF(0, width)}));
  p.setPen(QPen(shade(metal, 0.6), 0.8));
  // The fuller starts at x 4 so that it clears the guard, which spans x -4 to 2.
  p.drawLine(QPointF(4, 0), QPointF(length * 0.85, 0));
  p.setPen(QPen(QColor(20, 14, 10), 0.8));
  p.setBrush(guard);
  // The guard is 5.2 widths tall, and the grip runs from -4.2 widths to 0. The pommel is centred
  // at -4.6 widths with radius 1.1 widths, so it overlaps the end of the grip. With width 4.5 the
  // pommel reaches back about 25.6 from the hilt.
  p.drawRoundedRect(QRectF(-4, -width * 2.6, 6, width * 5.2), 2, 2);
  p.setBrush(grip);
  p.drawRoundedRect(QRectF(-width * 4.2, -width * 0.8, width * 4.2, width * 1.6), 2, 2);
  p.setBrush(guard);
  p.drawEllipse(QPointF(-width * 4.6, 0), width * 1.1, width * 1.1);
  p.restore();
}

// ---------------------------------------------------------------- objects

void stick(QPainter &p, Rng &rng) {
  // The shadow is centred under the middle of the curve, which runs from x 8 to 152 in the
  // 160-wide picture.
  shadowUnder(p, QPointF(80, 36), 70, 8);
  QPainterPath s(QPointF(8, 30));
  s.cubicTo(QPointF(50, 22), QPointF(100, 26), QPointF(152, 18));
  // The same path is stroked three times: a wide dark outline, a narrower body over it, and a thin
  // highlight 1.5 higher. Each later pass sits inside the one before, so the order matters.
  p.setPen(QPen(QColor(40, 26, 14), 7, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(s);
  p.setPen(QPen(QColor(120, 84, 48), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(s);
  p.setPen(QPen(QColor(170, 130, 80), 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(s.translated(0, -1.5));
  // A knot and a twig.
  p.setPen(QPen(QColor(90, 60, 34), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(90, 25), QPointF(104, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 44, 24));
  // The knot's x comes from rng, so where it falls along the stick depends on the generator's
  // state.
  p.drawEllipse(QPointF(rng.range(40, 60), 26), 3, 2);
}

// Every picture function shares the (QPainter &, Rng &) signature so that it can sit in the
// objectPictures table. The (void)rng only marks the generator as unused, and this picture is the
// same every time.
void dagger(QPainter &p, Rng &rng) {
  (void)rng;
  shadowUnder(p, QPointF(60, 32), 52, 7);
  // An angle of -4 lifts the point slightly. The hilt sits at x 38 to leave room behind it for the
  // grip and pommel, which reach back to about x 12.
  blade(p, QPointF(38, 24), 74, 4.5, -4, QColor(190, 194, 200), QColor(70, 44, 26),
        QColor(150, 120, 60));
}

// The glow comes first, then the dark crack line, then the blade over both, so the short blade
// seems to come out of the crack. An angle of 62 points the blade down and to the right, towards
// the crack.
void goldenDaggerInRock(QPainter &p, Rng &rng) {
  (void)rng;
  // Only the hilt and a hand's breadth of the golden blade stick out of the crack.
  glow(p, QPointF(40, 56), 40, QColor(255, 210, 90, 90));
  p.setPen(QPen(QColor(10, 8, 6), 3));
  p.drawLine(QPointF(10, 80), QPointF(70, 64));
  blade(p, QPointF(40, 40), 34, 4, 62, QColor(240, 200, 90), QColor(90, 30, 30),
        QColor(240, 210, 110));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 220));
  // A small pale dot on the blade, about 18 along it from the hilt, as a glint.
  p.drawEllipse(QPointF(50, 56), 1.5, 1.5);
}

// The body (30 by 32 around (40,56)) spans y 24 to 88 in the 96-high picture. The neck at y 14 to
// 26 overlaps the top of the body, and the cap at y 8 to 16 overlaps the neck, so nothing shows
// gaps.
void canteen(QPainter &p, Rng &rng) {
  (void)rng;
  shadowUnder(p, QPointF(40, 88), 34, 6);
  QRadialGradient g(QPointF(32, 44), 44);
  g.setColorAt(0, QColor(150, 130, 96));
  g.setColorAt(1, QColor(70, 56, 36));
  p.setPen(QPen(QColor(30, 22, 12), 1.2));
  p.setBrush(g);
  p.drawEllipse(QPointF(40, 56), 30, 32);
  p.setBrush(QColor(90, 70, 40));
  p.drawRect(QRectF(33, 14, 14, 12));
  p.setBrush(QColor(60, 40, 24));
  p.drawRect(QRectF(31, 8, 18, 8));
  p.setPen(QPen(QColor(60, 40, 20), 3));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, counterclockwise from three o'clock. This strap
  // starts at 30 degrees and sweeps 120, so it forms the upper arc over the neck.
  p.drawArc(QRectF(6, 10, 68, 70), 30 * 16, 120 * 16);
  p.setPen(QPen(QColor(60, 46, 26), 2));
  // A smaller ring inside the body, drawn as a seam.
  p.drawEllipse(QPointF(40, 56), 24, 26);
}

void logSeat(QPainter &p, Rng &rng) {
  shadowUnder(p, QPointF(100, 78), 90, 9);
  QPainterPath body;
  body.addRoundedRect(QRectF(16, 34, 168, 40), 18, 18);
  QLinearGradient g(0, 34, 0, 74);
  g.setColorAt(0, QColor(120, 86, 54));
  g.setColorAt(1, QColor(56, 38, 22));
  p.setPen(QPen(QColor(30, 20, 10), 1.2));
  p.setBrush(g);
  p.drawPath(body);
  p.setPen(QPen(QColor(50, 32, 18), 1));
  // Ten bark cracks at random spots, each 16 to 36 long and nearly level. Since x can reach 150 +
  // 36, a crack may run past the body's right end at 184, though the cut end drawn next hides most
  // such ends.
  for (int i = 0; i < 10; ++i) {
    const double y = rng.range(40, 68);
    const double x = rng.range(30, 150);
    p.drawLine(QPointF(x, y), QPointF(x + rng.range(16, 36), y + rng.range(-1, 1)));
  }
  // The cut end with its rings.
  p.setBrush(QColor(170, 130, 84));
  // The cut end is drawn after the cracks so that it covers them, and its rings are concentric
  // ellipses around the same centre.
  p.drawEllipse(QPointF(170, 54), 12, 20);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(110, 76, 44), 1));
  p.drawEllipse(QPointF(170, 54), 8, 13);
  p.drawEllipse(QPointF(170, 54), 4, 6);
  // Moss.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 100, 50, 200));
  p.drawPath(blob(rng, QPointF(60, 38), 24, 5, 0.3, 10));
}

// Nine scraps, each drawn in its own translated and rotated frame. The save and restore in every
// pass stop the rotations from piling up. A scrap's corners lie within about 1.17 s of its centre,
// so with s at most 13 they stay roughly inside the 120 by 70 picture.
void paperScraps(QPainter &p, Rng &rng) {
  for (int i = 0; i < 9; ++i) {
    p.save();
    p.translate(rng.range(16, 104), rng.range(14, 56));
    p.rotate(rng.range(0, 360));
    const double s = rng.range(6, 13);
    p.setPen(QPen(QColor(120, 110, 90), 0.6));
    p.setBrush(QColor(230, 222, 196));
    p.drawPath(polygonPath({QPointF(-s, -s * 0.6), QPointF(s * 0.8, -s * 0.7), QPointF(s, s * 0.5),
                            QPointF(-s * 0.6, s * 0.7)}));
    // Two short dark lines on each scrap stand for writing.
    p.setPen(QPen(QColor(90, 80, 70), 0.6));
    p.drawLine(QPointF(-s * 0.6, -s * 0.2), QPointF(s * 0.5, -s * 0.25));
    p.drawLine(QPointF(-s * 0.5, s * 0.15), QPointF(s * 0.4, s * 0.1));
    p.restore();
  }
}

void ropeOnWell(QPainter &p, Rng &rng) {
  (void)rng;
  // Knotted round the beam and hanging down into the dark of the well.
  p.setPen(QPen(QColor(60, 44, 24), 5, Qt::SolidLine, Qt::RoundCap));
  // The rope is stroked twice, 5 wide and dark and then 3 wide and light, which leaves a thin
  // outline.
  QPainterPath rope(QPointF(40, 14));
  rope.cubicTo(QPointF(46, 60), QPointF(34, 100), QPointF(40, 156));
  p.setBrush(Qt::NoBrush);
  p.drawPath(rope);
  p.setPen(QPen(QColor(190, 160, 100), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(rope);
  p.setPen(QPen(QColor(120, 96, 56), 1));
  // The twist ticks sit at y 20, 26, and so on up to 146, 22 of them, each slanting 3 down across
  // the rope.
  for (double y = 20; y < 150; y += 6)
    p.drawLine(QPointF(37, y), QPointF(43, y + 3));
  p.setPen(QPen(QColor(60, 44, 24), 1.2));
  p.setBrush(QColor(190, 160, 100));
  // The loop round the beam: an outer ellipse, then an inner one drawn over it with the same
  // brush, so only the outlines mark the ring.
  p.drawEllipse(QPointF(40, 14), 12, 8);
  p.drawEllipse(QPointF(40, 14), 6, 4);
}

void bridge(QPainter &p, Rng &rng) {
  // A strange bridge of pale, faintly glowing stone over the precipice.
  glow(p, QPointF(150, 50), 120, QColor(200, 220, 180, 50));
  QPainterPath deck;
  // The top edge bulges up towards y 30 and the bottom edge towards y 44. Both quadratics'
  // midpoints (37 and 51) sit 14 apart, as the ends do, so the deck keeps the same thickness along
  // its arch.
  deck.moveTo(0, 44);
  deck.quadTo(150, 30, 300, 44);
  deck.lineTo(300, 58);
  deck.quadTo(150, 44, 0, 58);
  deck.closeSubpath();
  // textured takes its own 32-bit seed from rng.next(), which also advances rng before the runes
  // below use it.
  textured(p, deck, QColor(170, 176, 160), static_cast<std::uint32_t>(rng.next()), 5, 0.3);
  p.setPen(QPen(QColor(60, 60, 50), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(deck);
  // The underside arch.
  QPainterPath arch(QPointF(20, 58));
  // The arch under the deck runs from x 20 to 280, and its middle sags to y (58 + 200 + 58) / 4 =
  // 79.
  arch.quadTo(150, 100, 280, 58);
  p.setPen(QPen(QColor(120, 126, 112), 5));
  p.drawPath(arch);
  // Runes along the parapet.
  runes(p, rng, QRectF(40, 30, 220, 10), QColor(200, 255, 200, 160), 1);
}

void secretEntrance(QPainter &p, Rng &rng) {
  // An opening in the mountain's face where the rock has slid away.
  QPainterPath rim = blob(rng, QPointF(60, 84), 50, 66, 0.1, 14);
  textured(p, rim, QColor(96, 92, 90), static_cast<std::uint32_t>(rng.next()), 6, 0.4);
  QPainterPath hole = blob(rng, QPointF(60, 90), 38, 56, 0.08, 14);
  // The gradient is black at (60,100) and turns dark brown by radius 60, so the deepest dark sits
  // below the hole's middle.
  QRadialGradient g(QPointF(60, 100), 60);
  g.setColorAt(0, QColor(0, 0, 0));
  g.setColorAt(1, QColor(30, 26, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(hole);
  QPainterPath floor;
  // A translucent strip over the bottom 10 pixels (y 140 to 150) darkens the ground at the mouth.
  floor.addRect(QRectF(0, 140, 120, 10));
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawPath(floor);
}

// A long bone from a to b: a shaft with a knob at each end, outlined.
void longBone(QPainter &p, QPointF a, QPointF b, double width, const QColor &bone) {
  // One outline is built for the whole bone. The stroker turns the segment into a round-capped
  // band of the given width, and each end gets two circles of radius 0.62 width, set 0.45 width to
  // either side. WindingFill and simplified() merge the overlaps, so the pen draws only the outer
  // contour.
  QPainterPath shape;
  QPainterPathStroker stroke;
  stroke.setWidth(width);
  stroke.setCapStyle(Qt::RoundCap);
  QPainterPath shaft(a);
  shaft.lineTo(b);
  shape.addPath(stroke.createStroke(shaft));
  for (const QPointF &end : {a, b}) {
    // along is the unit vector from a to b, and across is that vector turned 90 degrees. For the
    // breastbone, a=(74,30) and b=(112,32) give a length of about 38.05, so the knob centres sit
    // 1.44 to either side of each end, with radius about 1.98.
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF across(-along.y(), along.x());
    shape.addEllipse(end + across * width * 0.45, width * 0.62, width * 0.62);
    shape.addEllipse(end - across * width * 0.45, width * 0.62, width * 0.62);
  }
  shape.setFillRule(Qt::WindingFill);
  // The gradient is vertical around a whatever way the bone points: lighter above and darker
  // below.
  QLinearGradient g(a + QPointF(0, -width), a + QPointF(0, width));
  g.setColorAt(0, shade(bone, 1.08));
  g.setColorAt(1, shade(bone, 0.72));
  p.setPen(QPen(QColor(70, 58, 44), 0.8));
  p.setBrush(g);
  p.drawPath(shape.simplified());
}

void skeleton(QPainter &p, Rng &rng) {
  // The poor wretch lies on his back, headless and with a leg missing; the
  // head and the leg are separate pictures, put back in their places when found.
  const QColor bone(222, 210, 184);
  const QColor dark(70, 58, 44);
  // Rags of his clothes under him.
  p.setPen(Qt::NoPen);
  // Layers go rags, far ribs, spine, near ribs, then bones, so the near ribs cover the spine.
  p.setBrush(QColor(58, 46, 36, 200));
  p.drawPath(blob(rng, QPointF(104, 62), 56, 12, 0.35, 14));
  // The ribs on the far side, behind the spine.
  p.setPen(QPen(shade(bone, 0.62), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 7; ++i) {
    // The lift peaks in the middle: i from 0 to 6 gives 20, 22.4, 24.8, 24.8, 22.4, 20 and 17.6.
    const double x = 70 + i * 8.5, lift = 26 - std::abs(i - 2.5) * 2.4;
    QPainterPath rib(QPointF(x, 56));
    rib.cubicTo(x - 6, 56 - lift, x + 10, 56 - lift * 1.1, x + 14, 56 - lift * 0.55);
    p.drawPath(rib);
  }
  // The spine, vertebra by vertebra, from the neck to the pelvis.
  for (int i = 0; i < 16; ++i) {
    // t runs from 0 to 1 over 16 vertebrae, so x goes from 50 to 140. y wavers by sin(3t)·2, which
    // is highest near t 0.52.
    const double t = i / 15.0;
    const QPointF at(50 + t * 90, 56 + std::sin(t * 3.0) * 2.0);
    p.setPen(QPen(dark, 0.7));
    // Even vertebrae take shade 0.95 and odd ones 0.85, so the neighbours stand apart.
    p.setBrush(shade(bone, 0.95 - 0.1 * (i % 2)));
    p.drawRoundedRect(QRectF(at.x() - 2.8, at.y() - 3.4, 5.6, 6.8), 1.8, 1.8);
  }
  // The ribs on the near side, curving over towards the breastbone.
  for (int i = 0; i < 7; ++i) {
    // The near ribs lift 23 at i=0, 27.2 in the middle and 20.2 at i=6. Each rib is stroked dark
    // at 3.4 and then in bone at 2.2, which outlines it over the spine.
    const double x = 68 + i * 8.5, lift = 30 - std::abs(i - 2.5) * 2.8;
    QPainterPath rib(QPointF(x, 55));
    rib.cubicTo(x - 4, 55 - lift, x + 8, 55 - lift * 1.15, x + 12, 55 - lift * 0.8);
    p.setPen(QPen(dark, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rib);
    p.setPen(QPen(bone, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rib);
  }
  longBone(p, QPointF(74, 30), QPointF(112, 32), 3.2, shade(bone, 0.9)); // breastbone
  // Collarbone and shoulder blade, the arms thrown out.
  longBone(p, QPointF(56, 50), QPointF(66, 34), 3.0, bone);
  longBone(p, QPointF(64, 36), QPointF(90, 14), 4.2, bone);  // upper arm
  longBone(p, QPointF(90, 14), QPointF(114, 18), 3.0, bone); // forearm, two bones
  longBone(p, QPointF(91, 17), QPointF(114, 22), 2.2, shade(bone, 0.9));
  // The other arm, thrown downwards: an upper arm and a pair of forearm bones, like the first.
  longBone(p, QPointF(62, 62), QPointF(84, 78), 4.2, bone);
  longBone(p, QPointF(84, 78), QPointF(108, 76), 3.0, bone);
  longBone(p, QPointF(85, 81), QPointF(108, 80), 2.2, shade(bone, 0.9));
  // Finger bones.
  p.setPen(QPen(bone, 1.3, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 4; ++k) {
    // The finger starts step by 1.6 and their ends by 3.2, so the four fingers of each hand fan
    // out.
    p.drawLine(QPointF(116, 19 + k * 1.6), QPointF(124, 16 + k * 3.2));
    p.drawLine(QPointF(110, 77 + k * 1.6), QPointF(118, 74 + k * 3.2));
  }
  // The pelvis: two wide wings around the base of the spine.
  QPainterPath pelvis;
  // Two wings above and below the end of the spine and a centre piece are merged by the winding
  // fill and simplified(). Subtracting the holes then cuts the two openings out of the merged
  // outline.
  pelvis.addEllipse(QPointF(146, 46), 11, 9);
  pelvis.addEllipse(QPointF(146, 66), 11, 9);
  pelvis.addEllipse(QPointF(152, 56), 8, 12);
  pelvis.setFillRule(Qt::WindingFill);
  QPainterPath holes;
  holes.addEllipse(QPointF(150, 47), 4, 3);
  holes.addEllipse(QPointF(150, 65), 4, 3);
  p.setPen(QPen(dark, 0.9));
  p.setBrush(bone);
  p.drawPath(pelvis.simplified().subtracted(holes));
  // The one leg left: thigh, knee, shin and the bones of the foot.
  longBone(p, QPointF(156, 48), QPointF(186, 32), 5.0, bone);
  p.setBrush(shade(bone, 0.9));
  // The pen here is still the 0.8 dark outline that longBone set.
  p.drawEllipse(QPointF(188, 30), 3.0, 2.6); // kneecap
  longBone(p, QPointF(188, 33), QPointF(212, 44), 4.2, bone);
  longBone(p, QPointF(188, 36), QPointF(210, 47), 2.0, shade(bone, 0.88));
  p.setPen(QPen(bone, 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 4; ++k)
    p.drawLine(QPointF(212, 46), QPointF(217 + k * 0.6, 34 + k * 3));
  // Where the leg and the head should be: bare joints.
  p.setPen(QPen(dark, 0.8));
  p.setBrush(shade(bone, 0.8));
  // One bare joint sits below the pelvis, where the missing leg would attach. The other sits at x
  // 47, just before the first vertebra at x 50, where the head would go.
  p.drawEllipse(QPointF(146, 74), 3.4, 3.0);
  p.drawEllipse(QPointF(47, 56), 3.4, 3.0);
}

void skull(QPainter &p, Rng &rng) {
  (void)rng;
  // The cranium ellipse and the jaw rounded rect share this gradient, and the jaw overlaps the
  // cranium's bottom.
  QRadialGradient g(QPointF(30, 22), 34);
  g.setColorAt(0, QColor(244, 236, 214));
  g.setColorAt(1, QColor(160, 150, 126));
  p.setPen(QPen(QColor(70, 60, 50), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(35, 26), 24, 21);
  p.drawRoundedRect(QRectF(22, 36, 26, 16), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 14, 10));
  p.drawEllipse(QPointF(26, 28), 6, 7);
  p.drawEllipse(QPointF(44, 28), 6, 7);
  p.drawPath(polygonPath({QPointF(35, 34), QPointF(32, 41), QPointF(38, 41)}));
  p.setPen(QPen(QColor(60, 50, 40), 1));
  for (int i = 0; i < 5; ++i)
    p.drawLine(QPointF(26 + i * 4.5, 46), QPointF(26 + i * 4.5, 52));
}

void legBones(QPainter &p, Rng &rng) {
  (void)rng;
  const QColor bone(226, 216, 192);
  // Both segments are drawn dark at 7 and then in bone at 5, which outlines them. The joint
  // ellipses go last so that they sit on top.
  p.setPen(QPen(QColor(90, 80, 66), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 20), QPointF(60, 26));
  p.drawLine(QPointF(60, 26), QPointF(104, 30));
  p.setPen(QPen(bone, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 20), QPointF(60, 26));
  p.drawLine(QPointF(60, 26), QPointF(104, 30));
  p.setPen(QPen(bone, 2.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(104, 30), QPointF(114, 24 + i * 5));
  p.setPen(QPen(QColor(90, 80, 66), 1));
  p.setBrush(bone);
  p.drawEllipse(QPointF(60, 26), 5, 5);
  p.drawEllipse(QPointF(9, 19), 6, 6);
}

void whiteMushroom(QPainter &p, Rng &rng) {
  (void)rng;
  glow(p, QPointF(32, 30), 30, QColor(220, 240, 255, 70));
  shadowUnder(p, QPointF(32, 56), 20, 4);
  // The stem gradient runs horizontally across the stem (x 25 to 39), with a bright middle for
  // roundness.
  QLinearGradient stem(24, 0, 40, 0);
  stem.setColorAt(0, QColor(200, 200, 196));
  stem.setColorAt(0.5, QColor(250, 250, 246));
  stem.setColorAt(1, QColor(170, 170, 166));
  p.setPen(QPen(QColor(110, 110, 104), 1));
  p.setBrush(stem);
  p.drawRoundedRect(QRectF(25, 28, 14, 28), 5, 5);
  QPainterPath cap;
  // The upper curve's midpoint is at y 14 and the underside's at y 29. The stem begins at y 28, so
  // the cap, drawn after it, covers the stem's top.
  cap.moveTo(6, 32);
  cap.quadTo(32, -4, 58, 32);
  cap.quadTo(32, 26, 6, 32);
  QRadialGradient g(QPointF(26, 14), 34);
  g.setColorAt(0, QColor(255, 255, 252));
  g.setColorAt(1, QColor(200, 200, 194));
  p.setBrush(g);
  p.drawPath(cap);
}

void chestOpen(QPainter &p, Rng &rng) {
  (void)rng;
  // Open and closed use the same position and size, so swapping the two pictures keeps the chest
  // in place.
  chest(p, QPointF(70, 112), 120, true);
}

void chestClosed(QPainter &p, Rng &rng) {
  (void)rng;
  chest(p, QPointF(70, 112), 120, false);
}

void swordOnAltar(QPainter &p, Rng &rng) {
  glow(p, QPointF(90, 30), 80, QColor(180, 220, 255, 90));
  // At angle 0 the blade is level. Its point reaches x 172 and its pommel about x 5, both inside
  // the 180-wide picture.
  blade(p, QPointF(36, 30), 136, 5.5, 0, QColor(220, 230, 245), QColor(40, 40, 80),
        QColor(220, 190, 90));
  motes(p, rng, QRectF(20, 6, 150, 44), 8, QColor(230, 245, 255, 220), 1.2);
}

void key(QPainter &p, Rng &rng) {
  (void)rng;
  // The glow is centred on the key's own anchor point.
  glow(p, QPointF(48, 24), 30, QColor(255, 80, 200, 60));
  keyShape(p, QPointF(48, 24), 80, QColor(120, 60, 160), -8);
}

// ---------------------------------------------------------------- holders

void stoneOut(QPainter &p, Rng &rng) {
  // A small stone standing out of the rock, ready to be pushed.
  shadowUnder(p, QPointF(36, 48), 28, 10);
  // The side face sits 4 right and 8 lower than the front face. The front face is drawn
  // afterwards, so only a lower-right rim of the side shows as depth. Each textured call takes its
  // own seed from rng.
  QPainterPath side;
  side.addRoundedRect(QRectF(12, 18, 40, 32), 6, 6);
  textured(p, side, QColor(86, 80, 74), static_cast<std::uint32_t>(rng.next()), 4, 0.35);
  QPainterPath face;
  face.addRoundedRect(QRectF(8, 10, 40, 32), 6, 6);
  textured(p, face, QColor(150, 142, 130), static_cast<std::uint32_t>(rng.next()), 4, 0.35);
  p.setPen(QPen(QColor(40, 36, 30), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(face);
}

void stoneIn(QPainter &p, Rng &rng) {
  // The same stone pushed in, flush with the rock and in shadow.
  QPainterPath hole;
  // The hole is the exact rectangle of stoneOut's front face, so the two pictures swap in place.
  // The sunk face is inset 4 at the top and left but only 2 at the right and bottom, which leaves
  // the wider shadow at the top-left.
  hole.addRoundedRect(QRectF(8, 10, 40, 32), 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 16, 14));
  p.drawPath(hole);
  QPainterPath face;
  face.addRoundedRect(QRectF(12, 14, 34, 26), 5, 5);
  textured(p, face, QColor(90, 84, 76), static_cast<std::uint32_t>(rng.next()), 4, 0.35);
}

// Both fires share the base point and the scale of 1.3, and they differ only in the flag and the
// extra 0.42 argument.
void fireBurning(QPainter &p, Rng &rng) { campfire(p, rng, QPointF(70, 104), 1.3, true, 0.42); }
void fireLow(QPainter &p, Rng &rng) { campfire(p, rng, QPointF(70, 104), 1.3, false); }

void buttonOut(QPainter &p, Rng &rng) {
  (void)rng;
  QRadialGradient g(QPointF(20, 18), 22);
  g.setColorAt(0, QColor(220, 210, 170));
  g.setColorAt(1, QColor(110, 96, 60));
  p.setPen(QPen(QColor(40, 34, 24), 1.2));
  p.setBrush(QColor(60, 54, 44));
  // The dark base is drawn first. The raised cap is 6 higher, so the base shows below it as the
  // button's side.
  p.drawEllipse(QPointF(24, 28), 18, 16);
  p.setBrush(g);
  p.drawEllipse(QPointF(24, 22), 16, 14);
}

void buttonIn(QPainter &p, Rng &rng) {
  (void)rng;
  QRadialGradient g(QPointF(28, 30), 20);
  g.setColorAt(0, QColor(110, 96, 66));
  g.setColorAt(1, QColor(60, 50, 34));
  p.setPen(QPen(QColor(30, 26, 18), 1.2));
  p.setBrush(QColor(24, 20, 16));
  // Here the cap sits 1 below the base centre and is smaller, so it looks pressed in. The glow is
  // drawn last, over the cap.
  p.drawEllipse(QPointF(24, 26), 18, 16);
  p.setBrush(g);
  p.drawEllipse(QPointF(24, 27), 14, 12);
  glow(p, QPointF(24, 27), 16, QColor(120, 160, 255, 70));
}

} // namespace

// Returns the table fresh on each call, holding each picture's name, the width and height its
// drawing fits, and the function that paints it. The coordinates in each function assume those
// sizes: stick, for instance, spans x 8 to 152 inside 160 by 48.
std::vector<Picture> objectPictures() {
  return {
      {"palo",            160, 48,  stick             },
      {"daga",            120, 48,  dagger            },
      {"daga2",           80,  100, goldenDaggerInRock},
      {"can",             80,  96,  canteen           },
      {"tronco1",         200, 90,  logSeat           },
      {"papeles",         120, 70,  paperScraps       },
      {"cuerd",           80,  160, ropeOnWell        },
      {"puente",          300, 100, bridge            },
      {"entrada",         120, 150, secretEntrance    },
      {"esqueleto",       220, 90,  skeleton          },
      {"cabeza",          70,  60,  skull             },
      {"pata",            120, 50,  legBones          },
      {"setin",           64,  64,  whiteMushroom     },
      {"cofa",            140, 120, chestOpen         },
      {"cofc",            140, 120, chestClosed       },
      {"ed",              180, 60,  swordOnAltar      },
      {"lla",             96,  48,  key               },
      {"piedra_fuera",    64,  56,  stoneOut          },
      {"piedra_dentro",   64,  56,  stoneIn           },
      {"hoguera_viva",    140, 120, fireBurning       },
      {"hoguera_apagada", 140, 120, fireLow           },
      {"boton_fuera",     48,  48,  buttonOut         },
      {"boton_dentro",    48,  48,  buttonIn          },
  };
}

} // namespace art
