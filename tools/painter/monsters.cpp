// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nineteen monsters, each on a transparent background so that it stands
// over the room picture.
#include "catalog.h"
#include "creatures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <tuple>
#include <vector>

namespace art {
namespace {

// Converts the degrees that QPainterPath::angleAtPercent returns into the radians std::cos and
// std::sin expect, in the dragon's spine loop.
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- shared bits

void glowingEyes(QPainter &p, QPointF left, QPointF right, double r, const QColor &c) {
  // Each call paints two eyes the same way. Painters that want one eye, like the wolf in profile
  // or each of the spider's four eyes, pass the same point twice, so that eye is painted twice
  // over itself.
  for (const QPointF &e : {left, right}) {
    // The glow comes first, with four times the eye radius and a translucent copy of the colour,
    // so the iris drawn next covers its middle.
    glow(p, e, r * 4, withAlpha(c, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The iris is wider than it is tall: with r 2.6 it is an ellipse of radii 2.6 by 1.95.
    p.drawEllipse(e, r, r * 0.75);
    p.setBrush(QColor(255, 255, 230));
    // A pale catch-light of radius 0.3 r sits up and to the left of centre, which matches the
    // upper-left light that litShape uses.
    p.drawEllipse(e + QPointF(-r * 0.25, -r * 0.2), r * 0.3, r * 0.3);
  }
}

// A body part filled with a lit gradient: light from the upper left.
void litShape(QPainter &p, const QPainterPath &path, const QColor &c, double lightness = 1.0) {
  // The gradient is placed from the path's bounding box, so it works for any shape at any size
  // without the caller passing a light position.
  const QRectF box = path.boundingRect();
  // The centre sits 35% across and 30% down the box, and the radius is the box's longer side. For
  // a 100 by 60 box that is a centre 35, 18 from its top-left corner with radius 100, so the far
  // corners reach the dark end.
  QRadialGradient g(box.topLeft() + QPointF(box.width() * 0.35, box.height() * 0.3),
                    std::max(box.width(), box.height()));
  // Three stops: lightened at the hot spot, the plain colour halfway, and shade 0.4 at the rim.
  // lightness only scales the first stop, and every caller in this file leaves it at 1.
  g.setColorAt(0, shade(c, 1.35 * lightness));
  g.setColorAt(0.5, c);
  g.setColorAt(1, shade(c, 0.4));
  // The dark translucent outline and the gradient brush stay set after the call. Later drawing
  // that sets no pen of its own, such as the brute's feet, is outlined with this pen.
  p.setPen(QPen(QColor(10, 6, 6, 220), 1.4));
  p.setBrush(g);
  p.drawPath(path);
}

// Short strokes along a shape for fur.
void fur(QPainter &p, Rng &rng, const QPainterPath &path, const QColor &c, int count) {
  // save and restore limit the clip to this call, so the strokes stay inside the shape and the
  // caller's later drawing is not clipped.
  p.save();
  p.setClipPath(path);
  const QRectF box = path.boundingRect();
  // Stroke starts are drawn from the whole bounding box and the clip cuts off those outside the
  // path. count is the number of strokes tried, so a thin or round shape shows fewer than count.
  for (int i = 0; i < count; ++i) {
    const QPointF a(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
    // Odd strokes are lightened (1.4) and even ones darkened (0.55), so the coat shows both
    // highlights and shadows.
    p.setPen(QPen(i % 2 ? shade(c, 1.4) : shade(c, 0.55), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Each stroke drops 2 to 6 pixels and leans up to 3 sideways, so the fur hangs down. Every
    // stroke takes four draws from rng, so changing count shifts every random value drawn after it
    // in the same picture.
    p.drawLine(a, a + QPointF(rng.range(-3, 3), rng.range(2, 6)));
  }
  p.restore();
}

// Each fang is a triangle whose base is len/2 wide and centred on the given point, with its tip
// len below. With len 5 at (22, 92) the base runs from 20.75 to 23.25 and the tip sits at (22,
// 97).
void fangs(QPainter &p, QPointF left, QPointF right, double len) {
  p.setPen(QPen(QColor(60, 50, 40), 0.6));
  p.setBrush(QColor(245, 240, 225));
  for (const QPointF &f : {left, right})
    p.drawPath(polygonPath(
        {f + QPointF(-len * 0.25, 0), f + QPointF(len * 0.25, 0), f + QPointF(0, len)}));
}

// The wing outline runs from the shoulder up a curved leading edge to the tip, then comes back
// towards the body in fingers scalloped segments. s mirrors every x offset, so one routine serves
// both sides.
QPainterPath wing(QPointF shoulder, double span, double height, bool left, int fingers,
                  double ragged) {
  // left flips the span to negative x, because the left wing grows leftwards from its shoulder.
  const double s = left ? -1.0 : 1.0;
  QPainterPath w(shoulder);
  const QPointF tip = shoulder + QPointF(s * span, -height);
  // The control point lies above the tip's height (1.1 times), which arches the leading edge
  // upward.
  w.quadTo(shoulder + QPointF(s * span * 0.5, -height * 1.1), tip);
  // Scalloped lower edge between the fingers.
  for (int i = 1; i <= fingers; ++i) {
    // t runs from 1/fingers to 1 in equal steps: 0.25, 0.5, 0.75 and 1 for four fingers.
    const double t = static_cast<double>(i) / fingers;
    // The joint points walk from the tip to a point a tenth of the span out and 0.3 height below
    // the shoulder. At t = 1 the path reaches that point, and closeSubpath then draws the last
    // straight edge back to the shoulder.
    const QPointF end = tip + (shoulder + QPointF(s * span * 0.1, height * 0.3) - tip) * t;
    // The control point lies on the straight tip-to-shoulder line half a step behind t (0.125
    // along it for fingers 4 and t 0.25), then drops by height times ragged. This bows each
    // segment down into a scallop, and larger ragged values give deeper scallops.
    const QPointF mid =
        (tip + (shoulder - tip) * (t - 0.5 / fingers)) + QPointF(0, height * ragged);
    w.quadTo(mid, end);
  }
  w.closeSubpath();
  return w;
}

void drawWing(QPainter &p, QPointF shoulder, double span, double height, bool left, int fingers,
              const QColor &membrane, const QColor &bone) {
  // The raggedness is fixed at 0.35 for every wing drawn through this routine.
  const QPainterPath w = wing(shoulder, span, height, left, fingers, 0.35);
  // The gradient runs along the leading edge from the shoulder to the tip, darker (0.7) at the
  // body and lighter (1.2) towards the tip.
  QLinearGradient g(shoulder, shoulder + QPointF(left ? -span : span, -height));
  g.setColorAt(0, shade(membrane, 0.7));
  g.setColorAt(1, shade(membrane, 1.2));
  p.setPen(QPen(QColor(10, 6, 6, 200), 1.2));
  p.setBrush(g);
  p.drawPath(w);
  const double s = left ? -1.0 : 1.0;
  const QPointF tip = shoulder + QPointF(s * span, -height);
  p.setPen(QPen(bone, 2.0, Qt::SolidLine, Qt::RoundCap));
  // The inner bones use the same joint formula as wing(), so each one ends exactly at a scallop
  // joint. They start 35% of the way along the leading edge, which makes them fan out from a point
  // on the arm and not from the shoulder.
  for (int i = 1; i < fingers; ++i) {
    const double t = static_cast<double>(i) / fingers;
    const QPointF end = tip + (shoulder + QPointF(s * span * 0.1, height * 0.3) - tip) * t;
    p.drawLine(shoulder + (tip - shoulder) * 0.35, end);
  }
  // The leading-edge bone is drawn last, so it lies over the roots of the finger bones.
  p.drawLine(shoulder, tip);
}

// Draws on a w by h canvas centred at half its width and height. The wings come first so the torso
// and head cover the shoulders, and then the eyes and fangs go on top of the head.
void bat(QPainter &p, Rng &rng, double w, double h, const QColor &body, const QColor &membrane,
         const QColor &eyes, int eyeCount, double fangLen) {
  const QPointF c(w / 2, h * 0.5);
  // Each shoulder sits 6% of the width from the centre and each wing spans 46%, so the two
  // wingtips nearly reach the canvas edges.
  drawWing(p, c + QPointF(-w * 0.06, -h * 0.02), w * 0.46, h * 0.42, true, 4, membrane,
           shade(body, 0.7));
  drawWing(p, c + QPointF(w * 0.06, -h * 0.02), w * 0.46, h * 0.42, false, 4, membrane,
           shade(body, 0.7));
  QPainterPath torso;
  torso.addEllipse(c + QPointF(0, h * 0.1), w * 0.09, h * 0.22);
  litShape(p, torso, body);
  fur(p, rng, torso, body, 40);
  QPainterPath head;
  head.addEllipse(c + QPointF(0, -h * 0.1), w * 0.08, h * 0.12);
  // Ears.
  head.addPolygon(QPolygonF({c + QPointF(-w * 0.07, -h * 0.12), c + QPointF(-w * 0.09, -h * 0.34),
                             c + QPointF(-w * 0.01, -h * 0.18)}));
  head.addPolygon(QPolygonF({c + QPointF(w * 0.07, -h * 0.12), c + QPointF(w * 0.09, -h * 0.34),
                             c + QPointF(w * 0.01, -h * 0.18)}));
  // Winding fill plus simplified() merges the ellipse and the ear triangles into one outline, so
  // litShape draws a single lit shape with no inner edges where the ears overlap the head.
  head.setFillRule(Qt::WindingFill);
  litShape(p, head.simplified(), body);
  // An eyeCount of 3 adds a third, smaller eye above the pair by passing one point twice. Any
  // other value gives the plain pair.
  if (eyeCount == 3) {
    glowingEyes(p, c + QPointF(-w * 0.035, -h * 0.1), c + QPointF(w * 0.035, -h * 0.1), w * 0.012,
                eyes);
    glowingEyes(p, c + QPointF(0, -h * 0.16), c + QPointF(0, -h * 0.16), w * 0.01, eyes);
  } else {
    glowingEyes(p, c + QPointF(-w * 0.03, -h * 0.11), c + QPointF(w * 0.03, -h * 0.11), w * 0.012,
                eyes);
  }
  // The fangs sit just below the head ellipse's centre, so they hang over the lower face.
  fangs(p, c + QPointF(-w * 0.015, -h * 0.03), c + QPointF(w * 0.015, -h * 0.03), fangLen);
  // Little clawed feet.
  p.setPen(QPen(shade(body, 0.5), 1.2));
  // The feet take litShape's last pen, which this line replaces with a darker body colour.
  p.drawLine(c + QPointF(-w * 0.03, h * 0.3), c + QPointF(-w * 0.05, h * 0.36));
  p.drawLine(c + QPointF(w * 0.03, h * 0.3), c + QPointF(w * 0.05, h * 0.36));
}

} // namespace

// Draws on a fixed 200 by 240 design grid, translated down and scaled to fit. With height 0.78 and
// h 220 the shift is 48.4 and the y scale is 0.715, so the figure fills the lower 171.6 pixels and
// its feet still touch the bottom.
void brute(QPainter &p, Rng &rng, const Brute &b, double w, double h) {
  // save and restore bracket the whole figure, so the caller gets its transform back. Painters
  // that draw after calling brute, like the werewolf, rely on this.
  p.save();
  p.translate(0, h * (1.0 - b.height));
  p.scale(w / 200.0, h * b.height / 240.0);
  // bulk scales only x offsets from the centre line at 100. Every height on the grid stays fixed,
  // so a bulky brute is wider but not taller.
  const double k = b.bulk;
  // Ground shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  // The shadow lies at y 234, just above the grid's bottom edge, under the feet, which reach y
  // 237.
  p.drawEllipse(QPointF(100, 234), 60 * k, 6);
  // Legs.
  for (int s = -1; s <= 1; s += 2) {
    // s takes the values -1 and +1 and mirrors each leg about x 100.
    QPainterPath leg = polygonPath({QPointF(100 + s * 8, 150), QPointF(100 + s * 36 * k, 150),
                                    QPointF(100 + s * 40 * k, 228), QPointF(100 + s * 12, 228)});
    // An armoured brute gets darkened cloth for leggings; the others show bare skin.
    litShape(p, leg, b.armour ? shade(b.cloth, 0.8) : b.skin);
    p.setBrush(shade(b.skin, 0.5));
    // The foot ellipse keeps the outline pen left by litShape, and only its brush is set here.
    p.drawEllipse(QPointF(100 + s * 26 * k, 230), 18 * k, 7);
  }
  // Loincloth or kilt.
  litShape(p,
           polygonPath({QPointF(100 - 42 * k, 138), QPointF(100 + 42 * k, 138),
                        QPointF(100 + 46 * k, 178), QPointF(100, 168), QPointF(100 - 46 * k, 178)}),
           b.cloth);
  // Torso.
  QPainterPath torso;
  // The torso bulges out to 64k at the chest and narrows to 40k at the waist, then the quad across
  // the top makes the rounded shoulder line.
  torso.moveTo(100 - 50 * k, 62);
  torso.cubicTo(100 - 64 * k, 90, 100 - 48 * k, 130, 100 - 40 * k, 142);
  torso.lineTo(100 + 40 * k, 142);
  torso.cubicTo(100 + 48 * k, 130, 100 + 64 * k, 90, 100 + 50 * k, 62);
  torso.quadTo(100, 50, 100 - 50 * k, 62);
  litShape(p, torso, b.skin);
  if (b.armour) {
    p.setPen(QPen(QColor(20, 20, 24), 1.2));
    p.setBrush(QColor(90, 92, 100));
    // The breastplate, two shoulder plates and four rivets are drawn over the lit torso. The
    // rivets sit 16k apart, starting at 100 - 24k, which gives x 76, 92, 108 and 124 at bulk 1.
    p.drawRoundedRect(QRectF(100 - 36 * k, 74, 72 * k, 60), 8, 8);
    p.setBrush(QColor(130, 132, 140));
    p.drawEllipse(QPointF(100 - 48 * k, 66), 16 * k, 12);
    p.drawEllipse(QPointF(100 + 48 * k, 66), 16 * k, 12);
    for (int i = 0; i < 4; ++i) {
      p.setBrush(QColor(200, 200, 190));
      p.drawEllipse(QPointF(100 - 24 * k + i * 16 * k, 80), 2, 2);
    }
  } else {
    // Chest and belly lines.
    p.setPen(QPen(shade(b.skin, 0.55), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: each pectoral arc starts at 200 degrees and
    // sweeps 140 degrees.
    p.drawArc(QRectF(100 - 30 * k, 70, 28 * k, 24), 200 * 16, 140 * 16);
    p.drawArc(QRectF(100 + 2 * k, 70, 28 * k, 24), 200 * 16, 140 * 16);
    p.drawLine(QPointF(100, 100), QPointF(100, 130));
  }
  // Arms.
  for (int s = -1; s <= 1; s += 2) {
    QPainterPath arm = polygonPath({QPointF(100 + s * 46 * k, 60), QPointF(100 + s * 70 * k, 76),
                                    QPointF(100 + s * 76 * k, 150), QPointF(100 + s * 58 * k, 156),
                                    QPointF(100 + s * 50 * k, 90)});
    litShape(p, arm, b.skin);
    QPainterPath fist;
    fist.addEllipse(QPointF(100 + s * 68 * k, 160), 13 * k, 12);
    litShape(p, fist, shade(b.skin, 0.9));
  }
  // Weapon in the right hand (picture's right).
  const QPointF hand(100 + 68 * k, 160);
  // weapon 1 draws a club, 2 a blade on a haft, and 3 a three-pronged pole. Any other value draws
  // nothing. Only the club draws from rng, so the weapon choice changes which random values the
  // beard's fur receives later.
  if (b.weapon == 1) {
    QPainterPath club;
    club.moveTo(hand + QPointF(-4, 10));
    club.lineTo(hand + QPointF(10, -80));
    club.quadTo(hand + QPointF(30, -100), hand + QPointF(26, -70));
    club.lineTo(hand + QPointF(6, 12));
    club.closeSubpath();
    litShape(p, club, QColor(100, 70, 40));
    p.setBrush(QColor(180, 180, 170));
    for (int i = 0; i < 4; ++i)
      p.drawEllipse(hand + QPointF(14 + rng.range(-4, 8), -60 - i * 8), 2, 2);
  } else if (b.weapon == 2) {
    p.setPen(QPen(QColor(70, 48, 28), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand + QPointF(0, 30), hand + QPointF(4, -110));
    QPainterPath blade;
    blade.moveTo(hand + QPointF(4, -100));
    blade.quadTo(hand + QPointF(50, -120), hand + QPointF(44, -70));
    blade.quadTo(hand + QPointF(24, -84), hand + QPointF(4, -76));
    blade.closeSubpath();
    QLinearGradient g(hand + QPointF(4, -100), hand + QPointF(44, -70));
    g.setColorAt(0, QColor(120, 124, 132));
    g.setColorAt(1, QColor(220, 224, 230));
    p.setPen(QPen(QColor(30, 30, 34), 1));
    p.setBrush(g);
    p.drawPath(blade);
  } else if (b.weapon == 3) {
    p.setPen(QPen(QColor(40, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand + QPointF(0, 60), hand + QPointF(0, -120));
    p.setPen(QPen(QColor(60, 50, 50), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand + QPointF(-14, -110), hand + QPointF(14, -110));
    for (int i = -1; i <= 1; ++i)
      p.drawLine(hand + QPointF(i * 14, -110), hand + QPointF(i * 14, -134));
  }
  // Head.
  const double hr = 24 * b.headSize;
  // The head radius is 24 times headSize, and the centre is lifted 0.6 radius above y 58 so the
  // head rests on the shoulder line. With headSize 1.25, hr is 30 and the centre is at y 40.
  const QPointF hc(100, 58 - hr * 0.6);
  // The horns are drawn before the head, so the head's outline covers their roots.
  if (b.horns) {
    for (int s = -1; s <= 1; s += 2) {
      QPainterPath horn;
      horn.moveTo(hc + QPointF(s * hr * 0.5, -hr * 0.6));
      horn.quadTo(hc + QPointF(s * hr * 1.6, -hr * 1.0), hc + QPointF(s * hr * 1.3, -hr * 2.0));
      horn.quadTo(hc + QPointF(s * hr * 1.2, -hr * 1.1), hc + QPointF(s * hr * 0.8, -hr * 0.3));
      horn.closeSubpath();
      litShape(p, horn, QColor(60, 50, 40));
    }
  }
  QPainterPath head;
  head.addEllipse(hc, hr, hr * 0.95);
  litShape(p, head, b.skin);
  // A heavy brow over small angry eyes.
  p.setPen(Qt::NoPen);
  p.setBrush(shade(b.skin, 0.55));
  // The brow is a band whose lower edge dips to a point at the head's centre, which gives the
  // angry V over the eyes.
  p.drawPath(polygonPath({hc + QPointF(-hr * 0.8, -hr * 0.2), hc + QPointF(0, 0),
                          hc + QPointF(hr * 0.8, -hr * 0.2), hc + QPointF(hr * 0.8, -hr * 0.35),
                          hc + QPointF(-hr * 0.8, -hr * 0.35)}));
  glowingEyes(p, hc + QPointF(-hr * 0.35, hr * 0.05), hc + QPointF(hr * 0.35, hr * 0.05), hr * 0.1,
              b.eyeColour);
  p.setBrush(shade(b.skin, 0.7));
  p.drawEllipse(hc + QPointF(0, hr * 0.3), hr * 0.18, hr * 0.14);
  // Snarling mouth.
  p.setBrush(QColor(40, 10, 10));
  // The mouth is a trapezoid wider at the top (0.45 hr) than at the bottom (0.3 hr), so it reads
  // as a snarl.
  p.drawPath(polygonPath({hc + QPointF(-hr * 0.45, hr * 0.55), hc + QPointF(hr * 0.45, hr * 0.55),
                          hc + QPointF(hr * 0.3, hr * 0.72), hc + QPointF(-hr * 0.3, hr * 0.72)}));
  // The tusks rise from the mouth's lower edge to 0.35 hr, over the top of the mouth.
  if (b.tusks) {
    p.setBrush(QColor(240, 230, 200));
    for (int s = -1; s <= 1; s += 2)
      p.drawPath(polygonPath({hc + QPointF(s * hr * 0.38, hr * 0.72),
                              hc + QPointF(s * hr * 0.24, hr * 0.72),
                              hc + QPointF(s * hr * 0.34, hr * 0.35)}));
  }
  // The beard comes after the mouth and hides the lower face. Its fur takes 60 draws' worth of
  // strokes from rng.
  if (b.beard) {
    QPainterPath beard;
    beard.moveTo(hc + QPointF(-hr * 0.95, hr * 0.1));
    beard.quadTo(hc + QPointF(-hr * 0.8, hr * 2.6), hc + QPointF(0, hr * 2.9));
    beard.quadTo(hc + QPointF(hr * 0.8, hr * 2.6), hc + QPointF(hr * 0.95, hr * 0.1));
    beard.quadTo(hc + QPointF(0, hr * 0.8), hc + QPointF(-hr * 0.95, hr * 0.1));
    litShape(p, beard, QColor(150, 80, 40));
    fur(p, rng, beard, QColor(150, 80, 40), 60);
  }
  // The helmet is drawn last, over the hair line and the brow, with a nose-guard line down to 0.3
  // hr.
  if (b.helmet) {
    QPainterPath helm;
    helm.moveTo(hc + QPointF(-hr * 1.05, -hr * 0.05));
    helm.quadTo(hc + QPointF(-hr, -hr * 1.4), hc + QPointF(0, -hr * 1.3));
    helm.quadTo(hc + QPointF(hr, -hr * 1.4), hc + QPointF(hr * 1.05, -hr * 0.05));
    helm.closeSubpath();
    litShape(p, helm, QColor(120, 122, 130));
    p.setPen(QPen(QColor(30, 30, 34), 2));
    p.drawLine(hc + QPointF(0, -hr * 1.3), hc + QPointF(0, hr * 0.3));
  }
  p.restore();
}

namespace {

// ---------------------------------------------------------------- the monsters

// A wolf's leg from the shoulder or hip down to the paw on the ground at y 150.
QPainterPath wolfLeg(double x, double top, bool hind) {
  // x is the leg's centre and top its upper end. A hind leg is 72 tall and a foreleg 60, so with
  // the wolf's tops of 78 and 90 both legs end at y 150, where the paws stand.
  QPainterPath leg;
  if (hind) {
    // Muscled thigh, the hock bent backwards, a slim shank down to the paw.
    leg.moveTo(x - 16, top + 4);
    leg.cubicTo(x - 2, top - 6, x + 22, top - 2, x + 22, top + 22);
    leg.cubicTo(x + 22, top + 36, x + 18, top + 44, x + 16, top + 50);
    leg.lineTo(x + 10, top + 64);
    leg.quadTo(x + 11, top + 70, x + 8, top + 72);
    leg.lineTo(x - 8, top + 72);
    leg.quadTo(x - 9, top + 68, x - 2, top + 66);
    leg.lineTo(x + 4, top + 52);
    leg.cubicTo(x + 2, top + 44, x - 4, top + 38, x - 10, top + 30);
    leg.cubicTo(x - 16, top + 22, x - 20, top + 12, x - 16, top + 4);
  } else {
    // Shoulder, a straight foreleg with the wrist just above the paw.
    leg.moveTo(x - 12, top);
    leg.cubicTo(x - 2, top - 6, x + 12, top - 2, x + 12, top + 12);
    leg.cubicTo(x + 10, top + 24, x + 6, top + 34, x + 6, top + 44);
    leg.lineTo(x + 5, top + 52);
    leg.quadTo(x + 4, top + 58, x + 2, top + 60);
    leg.lineTo(x - 12, top + 60);
    leg.quadTo(x - 13, top + 56, x - 6, top + 53);
    leg.lineTo(x - 7, top + 44);
    leg.cubicTo(x - 8, top + 34, x - 14, top + 20, x - 12, top);
  }
  return leg;
}

void pawToes(QPainter &p, double x, double y, const QColor &c) {
  p.setPen(QPen(shade(c, 0.45), 0.8));
  for (int i = 1; i < 3; ++i)
    p.drawLine(QPointF(x - 10 + i * 5, y - 4), QPointF(x - 10 + i * 5, y));
}

// Draws in profile, facing left. Order matters: tail and far legs first, then the body, belly and
// ruff, then the near legs, and the head last over the ruff.
void wolf(QPainter &p, Rng &rng) {
  const QColor coat(96, 92, 90);
  // The far legs use a darker coat (0.62) so they read as standing behind the body.
  const QColor far = shade(coat, 0.62);
  // Tail, legs on the far side, body, legs on the near side, head low and
  // snarling, facing left. The paws stand on the ground at y 150.
  QPainterPath tail;
  tail.moveTo(182, 70);
  tail.cubicTo(200, 72, 210, 92, 212, 118);
  tail.cubicTo(204, 112, 198, 104, 192, 96);
  tail.cubicTo(186, 92, 180, 86, 176, 82);
  tail.closeSubpath();
  litShape(p, tail, coat);
  fur(p, rng, tail, coat, 40);
  // The far legs stand 16 right of the near ones, offset from x 80 and 160.
  litShape(p, wolfLeg(96, 90, false), far);
  litShape(p, wolfLeg(176, 78, true), far);
  QPainterPath body;
  body.moveTo(60, 64);
  body.cubicTo(100, 50, 150, 54, 184, 66);
  body.cubicTo(198, 74, 198, 98, 182, 106);
  body.cubicTo(164, 106, 146, 98, 128, 100);
  body.cubicTo(106, 110, 82, 116, 64, 110);
  body.cubicTo(50, 100, 50, 78, 60, 64);
  litShape(p, body, coat);
  // Paler belly and throat.
  p.save();
  p.setClipPath(body);
  QLinearGradient belly(0, 80, 0, 114);
  belly.setColorAt(0, withAlpha(QColor(190, 184, 172), 0));
  belly.setColorAt(1, withAlpha(QColor(190, 184, 172), 110));
  p.fillPath(body, belly);
  p.restore();
  // 220 fur strokes for the body, the most of any wolf part, because the body's bounding box is
  // the largest.
  fur(p, rng, body, coat, 220);
  // The ruff over the shoulders.
  QPainterPath ruff;
  ruff.moveTo(56, 60);
  // The top of the ruff zigzags between y 50 and 56 while sinking half a unit per step, across x
  // 60 to 96.
  for (int i = 0; i <= 8; ++i)
    ruff.lineTo(60 + i * 4.5, (i % 2 ? 50 : 56) - i * 0.5);
  ruff.cubicTo(102, 70, 96, 100, 78, 110);
  ruff.cubicTo(64, 104, 54, 84, 56, 60);
  litShape(p, ruff, shade(coat, 1.1));
  fur(p, rng, ruff, coat, 60);
  // These are the near foreleg and hind leg. The hind paw's toes sit 2 right of its centre and the
  // fore paw's 4 left, to match each leg's paw outline.
  for (const auto &[x, top, hind] : {
           std::tuple{80.0,  90.0, false},
           std::tuple{160.0, 78.0, true }
  }) {
    const QPainterPath leg = wolfLeg(x, top, hind);
    litShape(p, leg, coat);
    fur(p, rng, leg, coat, 30);
    pawToes(p, hind ? x + 2 : x - 4, 150, coat);
  }
  // Head: skull, long muzzle, open jaws.
  QPainterPath head;
  head.moveTo(80, 60);
  head.cubicTo(66, 50, 52, 50, 42, 58);
  head.cubicTo(32, 64, 22, 72, 12, 78);
  head.quadTo(4, 82, 7, 88);
  head.lineTo(20, 92);
  head.lineTo(42, 94);
  head.lineTo(20, 100);
  head.quadTo(30, 106, 48, 104);
  head.cubicTo(60, 106, 72, 106, 82, 98);
  head.closeSubpath();
  head.addPolygon(QPolygonF({QPointF(54, 58), QPointF(64, 32), QPointF(72, 60)}));
  head.addPolygon(QPolygonF({QPointF(42, 62), QPointF(46, 38), QPointF(58, 58)}));
  // The two ear triangles are merged with the head outline through winding fill and simplified(),
  // as in bat().
  head.setFillRule(Qt::WindingFill);
  const QPainterPath skull = head.simplified();
  litShape(p, skull, coat);
  fur(p, rng, skull, coat, 60);
  // Insides of the ears, nose, mouth and teeth.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 44, 40));
  p.drawPath(polygonPath({QPointF(58, 56), QPointF(64, 38), QPointF(68, 57)}));
  p.setBrush(QColor(18, 14, 14));
  p.drawEllipse(QPointF(9, 84), 4, 3.4);
  p.setBrush(QColor(70, 14, 16));
  p.drawPath(polygonPath({QPointF(18, 92), QPointF(44, 94), QPointF(20, 100)}));
  fangs(p, QPointF(22, 92), QPointF(34, 93), 5);
  p.setPen(QPen(shade(coat, 0.4), 1.0));
  p.drawLine(QPointF(26, 76), QPointF(40, 70)); // brow over the snout
  // The wolf is in profile, so a single eye is drawn by passing one point twice.
  glowingEyes(p, QPointF(44, 66), QPointF(44, 66), 2.6, QColor(255, 210, 60));
}

// The legs come first, so the abdomen and head cover their roots. Then the hourglass, the head,
// and the eyes and fangs on top.
void spider(QPainter &p, Rng &rng) {
  const QColor chitin(50, 40, 38);
  // Eight jointed legs.
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 4; ++i) {
      // Leg i of side s starts 8 lower per step. For the right side, i 0 goes from root (118, 92)
      // to knee (158, 56) to foot (182, 114), and i 3 goes from (118, 116) to (176, 110) to (212,
      // 156).
      const QPointF root(100 + s * 18, 92 + i * 8);
      const QPointF knee = root + QPointF(s * (40 + i * 6), -36 + i * 10);
      const QPointF foot = knee + QPointF(s * (24 + i * 4), 58 - i * 4);
      // Each leg segment is stroked twice: a 7-wide near-black line, then a 4-wide lighter one on
      // top. This leaves a dark outline around each leg.
      p.setPen(QPen(QColor(10, 6, 6), 7, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(root, knee);
      p.drawLine(knee, foot);
      p.setPen(QPen(shade(chitin, 1.3), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(root, knee);
      p.drawLine(knee, foot);
    }
  QPainterPath abdomen;
  abdomen.addEllipse(QPointF(100, 62), 40, 34);
  litShape(p, abdomen, chitin);
  fur(p, rng, abdomen, chitin, 120);
  // A red hourglass mark.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 30, 30));
  // Two triangles meet at (100, 62) to form the hourglass. The path passes through that point
  // twice.
  p.drawPath(polygonPath({QPointF(92, 48), QPointF(108, 48), QPointF(100, 62), QPointF(108, 76),
                          QPointF(92, 76), QPointF(100, 62)}));
  QPainterPath head;
  head.addEllipse(QPointF(100, 108), 24, 20);
  litShape(p, head, shade(chitin, 1.1));
  // Four eyes in a row 7 apart, with the middle two raised 4.
  for (int i = 0; i < 4; ++i)
    glowingEyes(p, QPointF(90 + i * 7, 102 - (i == 1 || i == 2 ? 4 : 0)),
                QPointF(90 + i * 7, 102 - (i == 1 || i == 2 ? 4 : 0)), 2.2, QColor(255, 40, 30));
  fangs(p, QPointF(94, 120), QPointF(106, 120), 10);
}

void smallBat(QPainter &p, Rng &rng) {
  // The canvas size passed to bat, 140 by 100, matches this picture's size in monsterPictures, so
  // the bat fills its picture.
  bat(p, rng, 140, 100, QColor(90, 66, 50), QColor(70, 50, 44), QColor(255, 180, 60), 2, 3);
}

void strangeBat(QPainter &p, Rng &rng) {
  bat(p, rng, 200, 140, QColor(90, 60, 110), QColor(110, 60, 130), QColor(120, 255, 120), 3, 4);
  // Odd pale spots on the wings.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 200, 255, 90));
  // Each spot falls either in x 30 to 80 or in x 120 to 170, on one wing or the other and clear of
  // the body at x 100.
  for (int i = 0; i < 8; ++i)
    p.drawEllipse(
        QPointF(rng.chance(0.5) ? rng.range(30, 80) : rng.range(120, 170), rng.range(30, 70)), 4,
        3);
}

void terrifyingBat(QPainter &p, Rng &rng) {
  // The same bat body at a larger size, with 9-unit fangs and a cold glow drawn over the whole
  // figure.
  bat(p, rng, 220, 150, QColor(40, 50, 90), QColor(30, 50, 100), QColor(80, 200, 255), 2, 9);
  glow(p, QPointF(110, 60), 90, QColor(60, 120, 255, 40));
}

void orc(QPainter &p, Rng &rng) {
  Brute b;
  b.skin = QColor(88, 120, 60);
  b.cloth = QColor(80, 60, 40);
  b.tusks = true;
  b.weapon = 2;
  b.eyeColour = QColor(255, 80, 40);
  // The w and h passed to brute match this monster's size in monsterPictures, 180 by 230. The
  // other brute monsters follow the same rule.
  brute(p, rng, b, 180, 230);
}

void dwarf(QPainter &p, Rng &rng) {
  Brute b;
  b.skin = QColor(200, 150, 116);
  b.cloth = QColor(90, 60, 50);
  b.headSize = 1.25;
  b.bulk = 1.1;
  // height 0.78 makes the dwarf use only the lower 78% of its canvas, so the bulky figure stays
  // short.
  b.height = 0.78;
  b.beard = true;
  b.helmet = true;
  b.armour = true;
  b.weapon = 2;
  b.eyeColour = QColor(255, 120, 60);
  brute(p, rng, b, 160, 220);
}

void troll(QPainter &p, Rng &rng) {
  Brute b;
  b.skin = QColor(104, 110, 96);
  b.cloth = QColor(70, 56, 40);
  b.headSize = 0.8;
  b.bulk = 1.25;
  b.tusks = true;
  b.weapon = 1;
  brute(p, rng, b, 200, 250);
}

void warTroll(QPainter &p, Rng &rng) {
  Brute b;
  b.skin = QColor(90, 96, 84);
  b.cloth = QColor(60, 30, 30);
  b.headSize = 0.8;
  b.bulk = 1.3;
  b.tusks = true;
  b.armour = true;
  b.helmet = true;
  b.weapon = 2;
  b.eyeColour = QColor(255, 60, 40);
  brute(p, rng, b, 210, 250);
}

void demon(QPainter &p, Rng &rng) {
  // The wings are drawn before brute so the body covers the shoulders, which sit 30 to either side
  // of the centre line.
  drawWing(p, QPointF(70, 80), 64, 60, true, 4, QColor(110, 30, 26), QColor(60, 20, 18));
  drawWing(p, QPointF(130, 80), 64, 60, false, 4, QColor(110, 30, 26), QColor(60, 20, 18));
  Brute b;
  b.skin = QColor(170, 40, 30);
  b.cloth = QColor(30, 20, 20);
  b.horns = true;
  b.weapon = 3;
  b.eyeColour = QColor(255, 230, 60);
  brute(p, rng, b, 200, 240);
}

void infernalDemon(QPainter &p, Rng &rng) {
  // Wreathed in flames.
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(20, 200);
    const double hgt = rng.range(40, 120);
    QPainterPath flame(QPointF(x - 14, 250));
    flame.cubicTo(QPointF(x - 18, 250 - hgt * 0.5), QPointF(x + rng.range(-8, 8), 250 - hgt * 0.7),
                  QPointF(x, 250 - hgt));
    flame.cubicTo(QPointF(x + 6, 250 - hgt * 0.6), QPointF(x + 18, 250 - hgt * 0.4),
                  QPointF(x + 14, 250));
    flame.closeSubpath();
    QLinearGradient g(0, 250 - hgt, 0, 250);
    g.setColorAt(0, QColor(255, 220, 120, 160));
    g.setColorAt(1, QColor(200, 40, 10, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(flame);
  }
  drawWing(p, QPointF(80, 80), 76, 76, true, 5, QColor(40, 10, 10), QColor(120, 30, 10));
  drawWing(p, QPointF(140, 80), 76, 76, false, 5, QColor(40, 10, 10), QColor(120, 30, 10));
  Brute b;
  b.skin = QColor(60, 20, 22);
  b.cloth = QColor(20, 10, 10);
  b.headSize = 1.05;
  b.bulk = 1.15;
  b.horns = true;
  b.weapon = 2;
  b.eyeColour = QColor(255, 120, 20);
  // The brute is shifted 10 to the right inside save and restore, so the glow after it uses
  // untransformed coordinates.
  p.save();
  p.translate(10, 0);
  brute(p, rng, b, 200, 250);
  p.restore();
  glow(p, QPointF(110, 40), 60, QColor(255, 80, 20, 60));
}

// A dragon's wing: arm bones from the shoulder to the wrist, fingers fanning
// out from the wrist, and a scalloped membrane between them.
void dragonWing(QPainter &p, QPointF shoulder, QPointF wrist, const std::vector<QPointF> &tips,
                QPointF back, const QColor &membrane, const QColor &bone) {
  // The membrane runs from the shoulder to the wrist and out to the first fingertip. Then it
  // scallops from tip to tip and curves to back, and closeSubpath returns to the shoulder. tips
  // must not be empty, since front() and back() are read.
  QPainterPath m(shoulder);
  m.lineTo(wrist);
  m.lineTo(tips.front());
  for (std::size_t i = 1; i < tips.size(); ++i) {
    const QPointF mid = (tips[i - 1] + tips[i]) / 2.0;
    const QPointF toWrist = wrist - mid;
    // Each scallop's control point lies 55% of the way from the midpoint of two tips towards the
    // wrist, so the membrane sags inward between the fingers.
    m.quadTo(mid + toWrist * 0.55, tips[i]);
  }
  m.quadTo((tips.back() + back) / 2.0 + QPointF(-10, 10), back);
  m.closeSubpath();
  QLinearGradient g(wrist, back);
  g.setColorAt(0, shade(membrane, 1.25));
  g.setColorAt(1, shade(membrane, 0.6));
  p.setPen(QPen(QColor(12, 4, 4, 220), 1.2));
  p.setBrush(g);
  p.drawPath(m);
  // The bones are stroked after the membrane fill so they lie on top: a thick arm from shoulder to
  // wrist and thinner fingers from the wrist to each tip.
  p.setPen(QPen(bone, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(shoulder, wrist);
  p.setPen(QPen(bone, 1.6, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF &t : tips)
    p.drawLine(wrist, t);
  p.setPen(QPen(QColor(230, 220, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(wrist, wrist + QPointF(-4, -8)); // the thumb claw
}

// Drawn back to front: shadow, far wing, tail, hind leg, body, neck, spines, front leg, head, then
// the near wing last, so that it overlaps the body.
void dragon(QPainter &p, Rng &rng) {
  const QColor scales(112, 36, 28);
  const QColor belly(196, 146, 84);
  const QColor bone(226, 210, 176);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 100));
  p.drawEllipse(QPointF(170, 211), 120, 7);
  // The far wing, in shadow behind the body.
  dragonWing(p, QPointF(160, 100), QPointF(196, 34),
             {QPointF(150, 18), QPointF(186, 6), QPointF(228, 12), QPointF(262, 38)},
             QPointF(236, 108), shade(QColor(96, 28, 24), 0.6), shade(scales, 0.5));
  // Tail, curling round to a spade.
  QPainterPath tail(QPointF(236, 116));
  tail.cubicTo(QPointF(280, 116), QPointF(300, 150), QPointF(290, 176));
  tail.cubicTo(QPointF(284, 192), QPointF(272, 198), QPointF(256, 200));
  tail.cubicTo(QPointF(272, 188), QPointF(278, 168), QPointF(268, 150));
  tail.cubicTo(QPointF(260, 140), QPointF(248, 142), QPointF(238, 150));
  tail.closeSubpath();
  litShape(p, tail, scales);
  litShape(
      p, polygonPath({QPointF(262, 192), QPointF(246, 208), QPointF(254, 196), QPointF(240, 196)}),
      shade(scales, 0.8));
  // Hind leg behind the body.
  QPainterPath haunch;
  haunch.addEllipse(QPointF(214, 150), 32, 28);
  litShape(p, haunch, shade(scales, 0.95));
  litShape(
      p, polygonPath({QPointF(214, 166), QPointF(236, 170), QPointF(240, 204), QPointF(222, 206)}),
      shade(scales, 0.85));
  // Body.
  QPainterPath body(QPointF(96, 122));
  body.cubicTo(QPointF(112, 86), QPointF(190, 80), QPointF(236, 110));
  body.cubicTo(QPointF(254, 124), QPointF(250, 158), QPointF(226, 168));
  body.cubicTo(QPointF(190, 180), QPointF(132, 176), QPointF(106, 160));
  body.cubicTo(QPointF(92, 150), QPointF(88, 136), QPointF(96, 122));
  litShape(p, body, scales);
  // The texture seed comes from rng.next(), so the scale pattern follows the picture's own random
  // sequence and changes with any earlier draw.
  textured(p, body, QColor(40, 10, 8, 70), static_cast<std::uint32_t>(rng.next()), 3, 1.0);
  // Belly plates.
  QPainterPath plates(QPointF(100, 150));
  plates.cubicTo(QPointF(130, 178), QPointF(190, 180), QPointF(226, 166));
  plates.cubicTo(QPointF(190, 170), QPointF(134, 168), QPointF(104, 140));
  plates.closeSubpath();
  litShape(p, plates, belly);
  p.setPen(QPen(shade(belly, 0.55), 1));
  for (int i = 0; i < 9; ++i) {
    // Nine plate lines at 5% steps, from 5% to 45% along the plate path's outline.
    const QPointF a = plates.pointAtPercent(0.05 + i * 0.05);
    p.drawLine(a, a + QPointF(2, -8));
  }
  // Neck rising to the head, with its own belly plates.
  QPainterPath neck(QPointF(104, 142));
  neck.cubicTo(QPointF(72, 124), QPointF(58, 92), QPointF(62, 60));
  neck.lineTo(QPointF(88, 54));
  neck.cubicTo(QPointF(90, 84), QPointF(112, 100), QPointF(136, 100));
  neck.closeSubpath();
  litShape(p, neck, scales);
  textured(p, neck, QColor(40, 10, 8, 70), static_cast<std::uint32_t>(rng.next()), 3, 1.0);
  p.setPen(QPen(belly, 5, Qt::SolidLine, Qt::RoundCap));
  QPainterPath throat(QPointF(100, 140));
  throat.cubicTo(QPointF(74, 124), QPointF(62, 96), QPointF(64, 66));
  p.setBrush(Qt::NoBrush);
  p.drawPath(throat);
  // Spines along the neck and back.
  QPainterPath ridgeLine(QPointF(86, 56));
  ridgeLine.cubicTo(QPointF(92, 88), QPointF(120, 96), QPointF(150, 90));
  ridgeLine.cubicTo(QPointF(190, 84), QPointF(220, 96), QPointF(240, 112));
  // Twelve spines from t 0.04 to 0.92. Each one is a triangle standing on the ridge's normal,
  // alternating between lengths 8 and 12.
  for (int i = 0; i < 12; ++i) {
    const double t = 0.04 + i * 0.08;
    const QPointF at = ridgeLine.pointAtPercent(t);
    // angleAtPercent counts degrees counterclockwise with y up. Adding 90 gives the normal, and y
    // is negated on the next line because the painter's y grows downward.
    const double ang = (ridgeLine.angleAtPercent(t) + 90) * kPi / 180.0;
    const QPointF out(std::cos(ang) * 10, -std::sin(ang) * 10);
    const QPointF along(std::cos(ang - kPi / 2) * 4, -std::sin(ang - kPi / 2) * 4);
    litShape(p, polygonPath({at - along, at + out * (i % 2 ? 0.8 : 1.2), at + along}),
             QColor(60, 18, 12));
  }
  // Front leg, claws on the ground.
  litShape(p,
           polygonPath({QPointF(108, 140), QPointF(130, 150), QPointF(118, 190), QPointF(108, 208),
                        QPointF(90, 208), QPointF(102, 186)}),
           scales);
  p.setPen(QPen(bone, 2.2, Qt::SolidLine, Qt::RoundCap));
  // Three claws on the front foot (from x 92) and three on the hind foot (from x 222) come from
  // the same loop.
  for (int c = 0; c < 3; ++c) {
    p.drawLine(QPointF(92 + c * 7, 207), QPointF(86 + c * 7, 212));
    p.drawLine(QPointF(222 + c * 7, 205), QPointF(216 + c * 7, 211));
  }
  // The head: long snout, open jaws, swept-back horns.
  for (int h = 0; h < 2; ++h) {
    QPainterPath horn(QPointF(78 + h * 4, 40 + h * 6));
    horn.quadTo(QPointF(104, 26 + h * 8), QPointF(124 - h * 6, 12 + h * 16));
    horn.quadTo(QPointF(102, 34 + h * 8), QPointF(86 + h * 4, 48 + h * 6));
    horn.closeSubpath();
    litShape(p, horn, bone);
  }
  // The fire glow and the burning mouth interior are painted before the jaw and head, so the jaws
  // frame them.
  glow(p, QPointF(24, 64), 34, QColor(255, 130, 30, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 10, 6));
  p.drawPath(polygonPath({QPointF(12, 58), QPointF(52, 60), QPointF(18, 76)}));
  p.setBrush(QColor(255, 170, 60));
  p.drawPath(polygonPath({QPointF(20, 62), QPointF(44, 62), QPointF(24, 70)}));
  QPainterPath jaw = polygonPath(
      {QPointF(54, 62), QPointF(14, 76), QPointF(18, 82), QPointF(60, 72), QPointF(76, 66)});
  litShape(p, jaw, shade(scales, 0.85));
  QPainterPath head(QPointF(92, 50));
  head.cubicTo(QPointF(84, 32), QPointF(62, 30), QPointF(46, 38));
  head.lineTo(QPointF(10, 50));
  head.lineTo(QPointF(12, 58));
  head.lineTo(QPointF(50, 62));
  head.cubicTo(QPointF(64, 66), QPointF(82, 64), QPointF(92, 58));
  head.closeSubpath();
  litShape(p, head, scales);
  // Brow ridge, nostril, teeth and a slit of a burning eye.
  p.setPen(QPen(QColor(40, 10, 8), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(52, 40), QPointF(74, 38));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 4, 4));
  p.drawEllipse(QPointF(16, 51), 2.5, 1.5);
  p.setBrush(QColor(245, 238, 220));
  for (int t = 0; t < 5; ++t) {
    p.drawPath(polygonPath(
        {QPointF(16 + t * 7, 58.5), QPointF(21 + t * 7, 58.8), QPointF(18.5 + t * 7, 64)}));
    // The lower teeth rise 2.6 per tooth, following the jaw's slope up towards the back of the
    // mouth.
    p.drawPath(polygonPath({QPointF(20 + t * 7, 76 - t * 2.6), QPointF(25 + t * 7, 74.5 - t * 2.6),
                            QPointF(21 + t * 7, 69.5 - t * 2.6)}));
  }
  glow(p, QPointF(64, 44), 12, QColor(255, 220, 60, 170));
  p.setBrush(QColor(255, 230, 90));
  p.drawEllipse(QPointF(64, 44), 5, 3);
  p.setBrush(QColor(20, 8, 4));
  p.drawEllipse(QPointF(64, 44), 1.2, 3);
  // Smoke curling from the nostrils.
  for (int i = 0; i < 4; ++i) {
    // The four smoke puffs drift up and to the left, growing as they rise while their alpha falls
    // from 50 to 20.
    p.setBrush(QColor(120, 110, 110, 50 - i * 10));
    p.drawEllipse(QPointF(12 - i * 3, 46 - i * 7), 4 + i * 2, 3 + i * 1.5);
  }
  // The near wing, raised high.
  dragonWing(
      p, QPointF(146, 96), QPointF(170, 28),
      {QPointF(118, 22), QPointF(140, 2), QPointF(182, 0), QPointF(222, 14), QPointF(244, 52)},
      QPointF(200, 94), QColor(120, 38, 30), shade(scales, 0.7));
}

void ghost(QPainter &p, Rng &rng) {
  glow(p, QPointF(80, 90), 100, QColor(140, 200, 255, 60));
  QPainterPath body;
  body.moveTo(80, 14);
  body.cubicTo(130, 14, 140, 80, 134, 130);
  // A ragged hem that fades out.
  for (int i = 0; i < 5; ++i) {
    // The hem's five scallops each step 22 to the left, ending at x 112, 90, 68, 46 and 24. The
    // random control and end heights make each run's hem differ while staying deterministic for a
    // given seed.
    const double x0 = 134 - i * 22;
    body.quadTo(QPointF(x0 - 6, 200 + rng.range(-10, 14)),
                QPointF(x0 - 22, 170 + rng.range(-8, 8)));
  }
  body.cubicTo(20, 80, 30, 14, 80, 14);
  body.closeSubpath();
  // The gradient reaches alpha 0 at y 210, below the hem, so the lower body fades into the
  // background.
  QLinearGradient g(0, 14, 0, 210);
  g.setColorAt(0, QColor(220, 235, 255, 220));
  g.setColorAt(0.6, QColor(170, 200, 240, 160));
  g.setColorAt(1, QColor(120, 160, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(body);
  // Reaching arms.
  p.setBrush(QColor(200, 220, 250, 160));
  p.drawPath(polygonPath({QPointF(36, 80), QPointF(4, 110), QPointF(10, 118), QPointF(44, 100)}));
  p.drawPath(
      polygonPath({QPointF(124, 80), QPointF(156, 110), QPointF(150, 118), QPointF(116, 100)}));
  // Hollow eyes and a wailing mouth.
  p.setBrush(QColor(10, 20, 40, 230));
  p.drawEllipse(QPointF(64, 56), 9, 12);
  p.drawEllipse(QPointF(96, 56), 9, 12);
  p.drawEllipse(QPointF(80, 90), 8, 14);
  // The eye glows are drawn after the dark hollows, which leaves a faint light inside each one.
  glow(p, QPointF(64, 58), 8, QColor(120, 200, 255, 120));
  glow(p, QPointF(96, 58), 8, QColor(120, 200, 255, 120));
}

void highPriest(QPainter &p, Rng &rng) {
  Person who;
  who.robe = true;
  who.hood = true;
  who.cloth = QColor(110, 20, 26);
  who.skin = QColor(200, 190, 180);
  who.width = 1.1;
  person(p, who, QRectF(0, 0, 160, 220));
  // Staff with a skull and magic in the other hand.
  p.setPen(QPen(QColor(40, 28, 20), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(128, 40), QPointF(122, 214));
  p.setPen(QPen(QColor(60, 50, 40), 1));
  p.setBrush(QColor(230, 222, 200));
  p.drawEllipse(QPointF(128, 32), 10, 9);
  p.setBrush(QColor(20, 10, 10));
  p.drawEllipse(QPointF(124, 31), 2.5, 2.5);
  p.drawEllipse(QPointF(132, 31), 2.5, 2.5);
  glow(p, QPointF(38, 122), 30, QColor(255, 60, 200, 160));
  motes(p, rng, QRectF(20, 100, 36, 36), 5, QColor(255, 150, 255, 220), 1.4);
  // Red eyes under the hood.
  glowingEyes(p, QPointF(72, 46), QPointF(88, 46), 2.4, QColor(255, 40, 40));
}

void vampire(QPainter &p, Rng &rng) {
  (void)rng;
  // The cape spread wide like wings.
  QPainterPath cape;
  cape.moveTo(80, 50);
  cape.cubicTo(30, 50, 0, 120, 4, 214);
  cape.lineTo(40, 190);
  cape.lineTo(60, 214);
  cape.lineTo(80, 196);
  cape.lineTo(100, 214);
  cape.lineTo(120, 190);
  cape.lineTo(156, 214);
  cape.cubicTo(160, 120, 130, 50, 80, 50);
  cape.closeSubpath();
  QLinearGradient lining(0, 50, 0, 214);
  lining.setColorAt(0, QColor(150, 10, 20));
  lining.setColorAt(1, QColor(60, 0, 8));
  p.setPen(QPen(QColor(10, 0, 0), 1.5));
  p.setBrush(lining);
  p.drawPath(cape);
  Person who;
  who.cloth = QColor(20, 18, 22);
  who.cloth2 = QColor(14, 12, 16);
  who.skin = QColor(214, 214, 220);
  who.hair = QColor(10, 10, 12);
  // The figure is drawn in a 120-wide box inset 20 from the left, narrower than the 160-wide
  // canvas the cape spans.
  person(p, who, QRectF(20, 0, 120, 220));
  // High collar, fangs and red eyes.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 10, 14));
  p.drawPath(polygonPath({QPointF(52, 62), QPointF(60, 34), QPointF(72, 66)}));
  p.drawPath(polygonPath({QPointF(108, 62), QPointF(100, 34), QPointF(88, 66)}));
  fangs(p, QPointF(76, 62), QPointF(84, 62), 5);
  glowingEyes(p, QPointF(73, 43), QPointF(87, 43), 2.2, QColor(255, 30, 30));
}

void werewolf(QPainter &p, Rng &rng) {
  Brute b;
  b.skin = QColor(86, 70, 56);
  b.cloth = QColor(60, 50, 40);
  b.headSize = 0.9;
  b.bulk = 1.1;
  b.eyeColour = QColor(255, 220, 40);
  brute(p, rng, b, 180, 230);
  // Fur all over and a wolf's muzzle and ears over the head.
  QPainterPath all;
  // The fur is clipped to the whole 180 by 230 canvas, not to the body, so its 200 strokes are
  // spread over everything brute drew.
  all.addRect(QRectF(0, 0, 180, 230));
  fur(p, rng, all, QColor(86, 70, 56), 200);
  const QPointF hc(90, 36);
  QPainterPath muzzle = polygonPath(
      {hc + QPointF(-12, 6), hc + QPointF(12, 6), hc + QPointF(6, 30), hc + QPointF(-6, 30)});
  litShape(p, muzzle, QColor(100, 84, 66));
  fangs(p, hc + QPointF(-5, 24), hc + QPointF(5, 24), 6);
  for (int s = -1; s <= 1; s += 2)
    litShape(p,
             polygonPath(
                 {hc + QPointF(s * 8, -16), hc + QPointF(s * 22, -40), hc + QPointF(s * 22, -10)}),
             QColor(86, 70, 56));
  p.setPen(QPen(QColor(230, 225, 210), 2));
  for (int s = -1; s <= 1; s += 2)
    for (int c = 0; c < 3; ++c)
      p.drawLine(QPointF(90 + s * 75 + c * 4 - 4, 156), QPointF(90 + s * 78 + c * 4 - 4, 166));
}

void airElemental(QPainter &p, Rng &rng) {
  glow(p, QPointF(95, 110), 110, QColor(170, 220, 255, 60));
  // A column of whirling air, wide above and narrowing to a point.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 18; ++i) {
    // t runs from 0 to 1 over 18 rings. The ring radius shrinks from 90 to 10, the alpha from 180
    // to 60 and the pen width from 3 to 1. For i 9, t is about 0.53, y about 126 and rx about 48.
    const double t = i / 17.0;
    const double y = 20 + t * 200;
    const double rx = 80 * (1 - t) + 10;
    const QColor c(200, 230, 255, 60 + static_cast<int>(120 * (1 - t)));
    p.setPen(QPen(c, 3 - 2 * t));
    // Each ring is a 250-degree arc whose start is random within the first 90 degrees, so the gap
    // turns from ring to ring and looks like whirling.
    p.drawArc(QRectF(95 - rx + rng.range(-6, 6), y - 8, rx * 2, 16),
              static_cast<int>(rng.range(0, 90) * 16), 250 * 16);
  }
  // A face in the storm.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 30, 60, 200));
  p.drawEllipse(QPointF(75, 60), 9, 6);
  p.drawEllipse(QPointF(115, 60), 9, 6);
  glowingEyes(p, QPointF(75, 60), QPointF(115, 60), 3, QColor(200, 240, 255));
  p.setPen(QPen(QColor(10, 30, 60, 200), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(78, 74, 34, 18), 20 * 16, 140 * 16);
  // Lightning.
  p.setPen(QPen(QColor(240, 250, 255, 230), 2));
  QPainterPath bolt(QPointF(150, 40));
  bolt.lineTo(140, 70);
  bolt.lineTo(152, 72);
  bolt.lineTo(136, 110);
  p.drawPath(bolt);
  glow(p, QPointF(144, 76), 20, QColor(220, 240, 255, 120));
  motes(p, rng, QRectF(10, 20, 170, 180), 12, QColor(230, 245, 255, 200), 1.2);
}

void bear(QPainter &p, Rng &rng) {
  const QColor coat(92, 62, 40);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  // The shadow is drawn first, then the legs, so the body covers their tops.
  p.drawEllipse(QPointF(115, 194), 80, 6);
  // Rearing up on its hind legs, paws raised.
  for (int s = -1; s <= 1; s += 2) {
    litShape(p,
             polygonPath({QPointF(115 + s * 10, 140), QPointF(115 + s * 46, 140),
                          QPointF(115 + s * 44, 192), QPointF(115 + s * 14, 192)}),
             shade(coat, 0.8));
  }
  QPainterPath body;
  body.addEllipse(QPointF(115, 110), 56, 72);
  litShape(p, body, coat);
  fur(p, rng, body, coat, 260);
  p.setBrush(QColor(130, 96, 66, 150));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(115, 124), 30, 40);
  for (int s = -1; s <= 1; s += 2) {
    // The raised arms reach up and out to about y 28. The claws on the next lines point up from
    // their ends.
    QPainterPath arm = polygonPath({QPointF(115 + s * 40, 60), QPointF(115 + s * 92, 28),
                                    QPointF(115 + s * 100, 44), QPointF(115 + s * 52, 96)});
    litShape(p, arm, coat);
    fur(p, rng, arm, coat, 60);
    p.setPen(QPen(QColor(230, 220, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int c = 0; c < 4; ++c)
      p.drawLine(QPointF(115 + s * (90 + c * 3), 26 + c * 4),
                 QPointF(115 + s * (96 + c * 3), 16 + c * 4));
  }
  QPainterPath head;
  head.addEllipse(QPointF(115, 40), 30, 26);
  head.addEllipse(QPointF(92, 18), 9, 9);
  head.addEllipse(QPointF(138, 18), 9, 9);
  // The ear circles are merged with the head through winding fill and simplified(), as in bat().
  head.setFillRule(Qt::WindingFill);
  litShape(p, head.simplified(), coat);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(140, 106, 76));
  p.drawEllipse(QPointF(115, 52), 14, 11);
  p.setBrush(QColor(60, 10, 10));
  p.drawEllipse(QPointF(115, 58), 9, 6);
  fangs(p, QPointF(110, 54), QPointF(120, 54), 5);
  p.setBrush(QColor(20, 14, 10));
  p.drawEllipse(QPointF(115, 45), 4, 3);
  glowingEyes(p, QPointF(104, 34), QPointF(126, 34), 2.2, QColor(255, 140, 40));
}

void witchMonster(QPainter &p, Rng &rng) {
  // Hovering in the air over a green glow, hands full of spells.
  glow(p, QPointF(90, 210), 70, QColor(90, 255, 120, 90));
  Person who;
  who.robe = true;
  who.cloth = QColor(50, 30, 66);
  who.skin = QColor(170, 190, 150);
  who.hair = QColor(180, 180, 170);
  who.longHair = true;
  who.pointedHat = true;
  who.hatColour = QColor(30, 20, 40);
  who.sad = false;
  person(p, who, QRectF(10, 20, 160, 190));
  // One glow and five motes per hand. Each motes call is given a 40 by 40 box centred on the hand.
  for (const QPointF hand : {QPointF(44, 130), QPointF(136, 130)}) {
    glow(p, hand, 30, QColor(120, 255, 140, 170));
    motes(p, rng, QRectF(hand.x() - 20, hand.y() - 20, 40, 40), 5, QColor(200, 255, 200, 220), 1.3);
  }
  glowingEyes(p, QPointF(82, 76), QPointF(98, 76), 2.2, QColor(120, 255, 120));
}

} // namespace

// Each entry holds a picture id, its width and height, and its painter. main.cpp names the output
// file pictures/ID.png after the id, and each painter draws in the coordinates of its own size.
// Order here sets each monster's place in the list that main builds.
std::vector<Picture> monsterPictures() {
  return {
      {"lobo",        220, 160, wolf         },
      {"arana",       200, 160, spider       },
      {"murcielago",  140, 100, smallBat     },
      {"murcielagoa", 200, 140, strangeBat   },
      {"orco",        180, 230, orc          },
      {"enemalo",     160, 220, dwarf        },
      {"murcazul",    220, 150, terrifyingBat},
      {"troll",       200, 250, troll        },
      {"drago",       300, 220, dragon       },
      {"fantasma",    160, 220, ghost        },
      {"demonio",     200, 240, demon        },
      {"trollg",      210, 250, warTroll     },
      {"sacerdote",   160, 220, highPriest   },
      {"vampiro",     160, 220, vampire      },
      {"licantropo",  180, 230, werewolf     },
      {"elemental",   190, 230, airElemental },
      {"di",          220, 250, infernalDemon},
      {"oso",         230, 200, bear         },
      {"v",           180, 230, witchMonster },
  };
}

} // namespace art
