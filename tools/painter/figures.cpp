// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The people met in the Mundo de las Tinieblas, and the remains some rooms show.
#include "catalog.h"

#include "creatures.h"
#include <QPainterPathStroker>

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace art {
namespace {

// The 160 by 220 picture most figures are drawn in; passing it whole to person makes the figure
// fill the picture that figurePictures gives those sizes.
const QRectF kFrame(0, 0, 160, 220);

// Two drops under each eye: one 7 units below it, a smaller one 14 below and 1 to the right,
// without outlines because the pen is turned off first.
void tears(QPainter &p, QPointF leftEye, QPointF rightEye) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 210, 255, 220));
  for (const QPointF &e : {leftEye, rightEye}) {
    p.drawEllipse(e + QPointF(0, 7), 1.6, 2.6);
    p.drawEllipse(e + QPointF(1, 14), 1.4, 2.2);
  }
}

// Six blobs in dark reds, the red channel 120 plus rng.below(40). Their centres are offset from at
// by rng.range within ±size across and ±0.4·size up and down, so size 40 spreads them over ±40 by
// ±16, and their radii scale with size as well. Callers paint it before a body to put the pool
// under it.
void blood(QPainter &p, Rng &rng, QPointF at, double size) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    p.setBrush(QColor(120 + rng.below(40), 10, 10, 200));
    p.drawPath(blob(rng, at + QPointF(rng.range(-size, size), rng.range(-size * 0.4, size * 0.4)),
                    size * rng.range(0.2, 0.5), size * rng.range(0.1, 0.25), 0.3, 10));
  }
}

// A person lying on the ground, head to the left.
void lyingPerson(QPainter &p, const Person &who, double w, double h, double raise) {
  // The painter state is saved and restored so the turn does not leak into whatever the caller
  // draws next.
  p.save();
  p.translate(w * 0.08, h * 0.5);
  // Qt's rotate maps (x, y) to (x cos a − y sin a, x sin a + y cos a); at −90 a point (0, y) down
  // the figure goes to (y, 0), so the head sits at the origin on the left and the feet point
  // right. A positive raise lessens the turn, which swings the feet below the head so the head end
  // is lifted.
  p.rotate(-90 + raise);
  // The rectangle is h·0.9 wide and centred on the origin, and w·0.84 tall, so after the turn the
  // figure runs along the picture's width within ±0.45h of its middle; for maurkDead (240, 100)
  // that is x 19.2 to 220.8 and y 5 to 95.
  person(p, who, QRectF(-h * 0.45, 0, h * 0.9, w * 0.84));
  p.restore();
}

// ---------------------------------------------------------------- people

void eru(QPainter &p, Rng &rng) {
  (void)rng;
  // A very strange man: ragged patchwork, wild white hair, one eye wide open.
  Person who;
  who.cloth = QColor(100, 90, 40);
  who.cloth2 = QColor(60, 70, 90);
  who.hair = QColor(230, 230, 220);
  who.skin = QColor(200, 170, 140);
  who.width = 0.85;
  who.smile = true;
  person(p, who, kFrame);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 230, 220));
  // Seven spikes of hair fan out from the crown at (80, 30). Their angles run from −2.8 to −0.28
  // radians in steps of 0.42, all with a negative sine, so every spike points upward; each is a
  // thin triangle whose outer corners lie on ellipses around (80, 46).
  for (int i = 0; i < 7; ++i) {
    const double a = -2.8 + i * 0.42;
    p.drawPath(polygonPath({QPointF(80, 30), QPointF(80 + std::cos(a) * 36, 46 + std::sin(a) * 30),
                            QPointF(80 + std::cos(a + 0.2) * 26, 46 + std::sin(a + 0.2) * 22)}));
  }
  // The wide-open eye: a white disc of radius 6 with a pupil of radius 2.5 set 1 unit right of its
  // centre.
  p.setBrush(QColor(240, 236, 220));
  p.drawEllipse(QPointF(88, 44), 6, 6);
  p.setBrush(QColor(30, 20, 15));
  p.drawEllipse(QPointF(89, 44), 2.5, 2.5);
  // Patches on the clothes.
  p.setBrush(QColor(140, 50, 40));
  p.drawRect(QRectF(60, 100, 12, 10));
  p.setBrush(QColor(50, 100, 60));
  p.drawRect(QRectF(92, 120, 10, 12));
}

// The pack is painted before person, so the figure covers its middle and only its sides and top
// show. The five goods along its top get random hues at fixed saturation 120 and value 160, so
// they differ in colour but match in strength.
void merchant(QPainter &p, Rng &rng) {
  // A huge pack of goods on his back, and a big smile.
  p.setPen(QPen(QColor(30, 20, 10), 1));
  p.setBrush(QColor(120, 90, 50));
  p.drawRoundedRect(QRectF(30, 40, 100, 110), 12, 12);
  for (int i = 0; i < 5; ++i) {
    p.setBrush(QColor::fromHsv(rng.below(360), 120, 160));
    p.drawEllipse(QPointF(rng.range(40, 120), rng.range(36, 60)), 8, 6);
  }
  // Two pale straps run out and down from the pack's upper corners.
  p.setPen(QPen(QColor(160, 150, 140), 2));
  p.drawLine(QPointF(36, 70), QPointF(20, 100));
  p.drawLine(QPointF(124, 70), QPointF(140, 96));
  Person who;
  who.cloth = QColor(60, 110, 90);
  who.cloth2 = QColor(90, 70, 50);
  who.skin = QColor(214, 170, 130);
  who.hair = QColor(40, 30, 24);
  who.smile = true;
  who.width = 1.1;
  person(p, who, kFrame);
  // A pot and a ladle dangling.
  p.setPen(QPen(QColor(30, 30, 30), 1));
  // The pot is drawn last, so it hangs in front of both the pack and the figure.
  p.setBrush(QColor(70, 70, 76));
  p.drawEllipse(QPointF(24, 110), 10, 8);
}

void gnome(QPainter &p, Rng &rng) {
  (void)rng;
  Person who;
  who.cloth = QColor(50, 90, 50);
  who.cloth2 = QColor(90, 60, 40);
  who.skin = QColor(220, 170, 130);
  who.hair = QColor(200, 200, 190);
  who.headScale = 1.3;
  who.pointedHat = true;
  who.hatColour = QColor(170, 30, 30);
  who.beard = true;
  who.beardColour = QColor(220, 220, 210);
  who.smile = true;
  // A smaller rectangle, 120 by 150 starting 70 down, makes the figure stand short at the bottom
  // of the frame.
  person(p, who, QRectF(20, 70, 120, 150));
  // The parrot's face: a great hooked beak of a nose.
  const QPointF nose(80, 70 + 150.0 / 220.0 * 64);
  // The nose point maps height 64 of a 220-high frame into the 150-high rectangle that starts at
  // 70: 70 + 150/220·64 ≈ 113.6, on the centre line x 80. The beak bulges right from above that
  // point, curls down to 14 below it and returns to 6 left of it.
  QPainterPath beak;
  beak.moveTo(nose + QPointF(-6, -8));
  beak.cubicTo(nose + QPointF(14, -12), nose + QPointF(20, 4), nose + QPointF(8, 14));
  beak.quadTo(nose + QPointF(6, 4), nose + QPointF(-6, 4));
  beak.closeSubpath();
  // The gradient runs diagonally across the beak, from yellow at its top-left corner to brown at
  // the lower right.
  QLinearGradient g(nose + QPointF(-6, -8), nose + QPointF(16, 12));
  g.setColorAt(0, QColor(255, 210, 80));
  g.setColorAt(1, QColor(190, 110, 30));
  p.setPen(QPen(QColor(80, 40, 10), 1));
  p.setBrush(g);
  p.drawPath(beak);
}

void boy(QPainter &p, Rng &rng) {
  (void)rng;
  // A big-headed, very ugly boy studying a sheet of paper.
  Person who;
  who.cloth = QColor(110, 70, 50);
  who.cloth2 = QColor(60, 60, 70);
  who.skin = QColor(196, 160, 120);
  who.hair = QColor(150, 110, 40);
  who.headScale = 1.7;
  who.sad = true;
  // A 120 by 180 rectangle from y 40 together with headScale 1.7 gives the oversized head.
  person(p, who, QRectF(20, 40, 120, 180));
  // Warts and big ears.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 110, 80));
  p.drawEllipse(QPointF(58, 92), 3, 3);
  p.drawEllipse(QPointF(98, 78), 2.5, 2.5);
  // The ears are mirrored about the centre line x 80, at x 38 and 122.
  p.setBrush(QColor(190, 150, 110));
  p.drawEllipse(QPointF(38, 84), 8, 12);
  p.drawEllipse(QPointF(122, 84), 8, 12);
  // The sheet of paper in his hands.
  p.save();
  // The sheet is drawn in its own frame, centred at (80, 158) and tilted 6 degrees
  // counter-clockwise, between save and restore so later drawing is not tilted.
  p.translate(80, 158);
  p.rotate(-6);
  p.setPen(QPen(QColor(120, 110, 90), 1));
  p.setBrush(QColor(236, 228, 200));
  p.drawRect(QRectF(-26, -18, 52, 34));
  p.setPen(QPen(QColor(80, 70, 60), 1));
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(-20, -10 + i * 7), QPointF(14 - (i % 2) * 10, -10 + i * 7));
  p.restore();
}

void lady(QPainter &p, Rng &rng) {
  (void)rng;
  Person who;
  who.robe = true;
  who.cloth = QColor(60, 110, 150);
  who.skin = QColor(236, 204, 180);
  who.hair = QColor(220, 180, 90);
  who.longHair = true;
  who.smile = true;
  who.width = 0.85;
  person(p, who, kFrame);
  // A silver circlet and a sash.
  p.setPen(QPen(QColor(220, 220, 235), 2));
  p.setBrush(Qt::NoBrush);
  // drawArc takes angles in sixteenths of a degree; this one runs from 20 to 160 degrees, the
  // upper part of the ellipse, which is the circlet over the brow.
  p.drawArc(QRectF(58, 22, 44, 20), 20 * 16, 140 * 16);
  p.setPen(QPen(QColor(200, 170, 90), 3));
  p.drawLine(QPointF(60, 80), QPointF(104, 130));
  // Pointed ears peeking out of her hair.
  p.setPen(QPen(QColor(120, 80, 60), 1));
  p.setBrush(who.skin);
  // The ears mirror each other about x 80 and are filled with who.skin so they match the face.
  p.drawPath(polygonPath({QPointF(58, 46), QPointF(48, 34), QPointF(60, 40)}));
  p.drawPath(polygonPath({QPointF(102, 46), QPointF(112, 34), QPointF(100, 40)}));
}

void fortuneTeller(QPainter &p, Rng &rng) {
  Person who;
  who.robe = true;
  who.cloth = QColor(50, 40, 100);
  who.skin = QColor(200, 170, 140);
  who.beard = true;
  who.beardColour = QColor(200, 200, 196);
  who.pointedHat = true;
  who.hatColour = QColor(50, 40, 100);
  who.smile = true;
  person(p, who, kFrame);
  // Stars and moons on the robe, and a crystal ball in his hand.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 220, 120));
  // Eight dots are scattered by rng.range over x 50 to 110 and y 100 to 200, the area of the robe.
  for (int i = 0; i < 8; ++i)
    p.drawEllipse(QPointF(rng.range(50, 110), rng.range(100, 200)), 2, 2);
  // The glow is painted before the ball so the halo lies behind it.
  glow(p, QPointF(120, 140), 22, QColor(150, 200, 255, 150));
  // The gradient's centre (116, 136) sits up and left of the ball's centre (120, 140), and its
  // radius 12 exceeds the ball's 10, so the bright spot is off-centre toward the top left.
  QRadialGradient ball(QPointF(116, 136), 12);
  ball.setColorAt(0, QColor(230, 240, 255));
  ball.setColorAt(1, QColor(80, 110, 180));
  p.setBrush(ball);
  p.drawEllipse(QPointF(120, 140), 10, 10);
}

void sage(QPainter &p, Rng &rng) {
  (void)rng;
  Person who;
  who.robe = true;
  who.cloth = QColor(110, 108, 100);
  who.skin = QColor(206, 176, 150);
  who.hair = QColor(220, 220, 216);
  who.beard = true;
  who.beardColour = QColor(236, 236, 232);
  who.staff = true;
  person(p, who, kFrame);
  // A book under the arm.
  p.setPen(QPen(QColor(40, 20, 10), 1));
  p.setBrush(QColor(110, 40, 30));
  // The book is a plain rectangle at the figure's left side.
  p.drawRect(QRectF(28, 110, 20, 26));
}

void guard(QPainter &p, Rng &rng) {
  (void)rng;
  Person who;
  who.cloth = QColor(130, 40, 40);
  who.cloth2 = QColor(70, 70, 76);
  who.skin = QColor(200, 160, 124);
  who.beard = true;
  who.beardColour = QColor(70, 50, 30);
  person(p, who, kFrame);
  // Helmet and spear.
  p.setPen(QPen(QColor(30, 30, 34), 1));
  p.setBrush(QColor(150, 152, 160));
  // Helmet dome: two quadratic curves rise from (56, 42) to the crown at (80, 12) and fall to
  // (104, 42), and closeSubpath joins the ends with a straight rim; the 4-wide bar down x 78 is
  // drawn with the same brush.
  QPainterPath helm;
  helm.moveTo(56, 42);
  helm.quadTo(58, 12, 80, 12);
  helm.quadTo(102, 12, 104, 42);
  helm.closeSubpath();
  p.drawPath(helm);
  p.drawRect(QRectF(78, 20, 4, 30));
  p.setPen(QPen(QColor(90, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
  // The shaft runs from above the head down to the ground at the picture's right.
  p.drawLine(QPointF(140, 10), QPointF(136, 214));
  // The thin pen is set back so the spearhead gets a 1-unit outline, not the shaft's 4-wide
  // rounded stroke.
  p.setPen(QPen(QColor(30, 30, 34), 1));
  p.setBrush(QColor(200, 204, 210));
  // Two overlapping shapes make the head: a triangle whose point reaches y −2, just above the
  // picture's top edge, and a kite from y 0 to 18 over the top of the shaft.
  p.drawPath(polygonPath({QPointF(134, 14), QPointF(140, -2), QPointF(146, 14)}));
  p.drawPath(polygonPath({QPointF(135, 12), QPointF(140, 0), QPointF(145, 12), QPointF(140, 18)}));
  // Tabard with the town's sign.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 200, 80));
  p.drawEllipse(QPointF(80, 100), 8, 8);
}

void maurkAlive(QPainter &p, Rng &rng) {
  // Lying against a root, badly wounded, still raising his head.
  Person who;
  who.cloth = QColor(70, 90, 60);
  who.cloth2 = QColor(70, 56, 40);
  who.skin = QColor(190, 150, 120);
  who.hair = QColor(60, 40, 20);
  who.beard = true;
  who.beardColour = QColor(60, 40, 20);
  who.sad = true;
  // The large pool goes down first, under the body; the smaller splash at (110, 100) comes after
  // the body and is painted over it.
  blood(p, rng, QPointF(120, 130), 40);
  // 220 by 140 is the size figurePictures gives "maurkv"; raise 18 lifts his head off the ground.
  lyingPerson(p, who, 220, 140, 18);
  blood(p, rng, QPointF(110, 100), 16);
}

void maurkDead(QPainter &p, Rng &rng) {
  Person who;
  who.cloth = QColor(60, 76, 52);
  who.cloth2 = QColor(60, 48, 36);
  who.skin = QColor(160, 150, 140);
  who.hair = QColor(60, 40, 20);
  who.beard = true;
  who.beardColour = QColor(60, 40, 20);
  blood(p, rng, QPointF(120, 88), 50);
  // 240 by 100 matches "maurkm", and raise 0 leaves him lying flat.
  lyingPerson(p, who, 240, 100, 0);
}

void sectBrother(QPainter &p, Rng &rng, const QColor &trim, bool halberd) {
  (void)rng;
  // One dark hooded robe serves all three brothers: trim colours a stripe down the centre line x
  // 80 from 76 to 210 and a disc at (80, 90), and halberd adds a pole on the left whose blade juts
  // out to x 6.
  Person who;
  who.robe = true;
  who.hood = true;
  who.cloth = QColor(22, 20, 26);
  who.skin = QColor(190, 160, 136);
  who.width = 1.05;
  person(p, who, kFrame);
  p.setPen(QPen(trim, 2));
  p.drawLine(QPointF(80, 76), QPointF(80, 210));
  p.setPen(Qt::NoPen);
  p.setBrush(trim);
  p.drawEllipse(QPointF(80, 90), 5, 5);
  if (halberd) {
    p.setPen(QPen(QColor(70, 50, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 10), QPointF(30, 214));
    p.setPen(QPen(QColor(30, 30, 34), 1));
    p.setBrush(QColor(180, 184, 190));
    p.drawPath(polygonPath({QPointF(24, 14), QPointF(6, 22), QPointF(8, 42), QPointF(26, 36)}));
  }
}

// brother1 and brother2 differ only in trim colour; brother3 alone carries the halberd.
void brother1(QPainter &p, Rng &rng) { sectBrother(p, rng, QColor(140, 40, 160), false); }
void brother2(QPainter &p, Rng &rng) { sectBrother(p, rng, QColor(160, 40, 40), false); }
void brother3(QPainter &p, Rng &rng) { sectBrother(p, rng, QColor(200, 170, 60), true); }

void witchFigure(QPainter &p, Rng &rng) {
  (void)rng;
  Person who;
  who.robe = true;
  who.cloth = QColor(44, 26, 60);
  who.skin = QColor(176, 190, 156);
  who.hair = QColor(170, 170, 164);
  who.longHair = true;
  who.pointedHat = true;
  who.hatColour = QColor(26, 18, 36);
  who.smile = true;
  person(p, who, kFrame);
  glow(p, QPointF(42, 124), 16, QColor(120, 255, 140, 140));
  // A hooked nose and a crooked staff.
  p.setPen(QPen(QColor(80, 90, 60), 1));
  p.setBrush(QColor(150, 170, 130));
  p.drawPath(polygonPath({QPointF(80, 44), QPointF(90, 58), QPointF(80, 56)}));
  p.setPen(QPen(QColor(50, 36, 24), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(124, 60), QPointF(120, 214));
  // The upper half of an 18 by 18 circle (0 to 180 degrees, given in sixteenths) beside the top of
  // the shaft forms the crook, drawn with the staff's 4-wide round pen.
  p.drawArc(QRectF(118, 46, 18, 18), 0, 180 * 16);
}

void guide(QPainter &p, Rng &rng) {
  (void)rng;
  Person who;
  who.robe = true;
  who.cloth = QColor(190, 170, 130);
  who.skin = QColor(170, 120, 80);
  who.hair = QColor(30, 20, 14);
  who.sad = true;
  person(p, who, kFrame);
  // A turban and a sash; he is weeping.
  p.setPen(QPen(QColor(120, 100, 70), 1));
  p.setBrush(QColor(230, 220, 190));
  // Two stacked ellipses form the turban, the smaller one higher up.
  p.drawEllipse(QPointF(80, 24), 26, 14);
  p.drawEllipse(QPointF(80, 16), 18, 10);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 90, 130));
  p.drawRect(QRectF(46, 120, 68, 8));
  // The tears start at the eye positions, mirrored about x 80.
  tears(p, QPointF(72, 44), QPointF(88, 44));
}

void troglodyte(QPainter &p, Rng &rng, const QColor &skin, const QColor &pelt, int pose) {
  // Stooped, heavy-browed cave folk in beasts' pelts, with bone clubs.
  p.save();
  // Translate, rotate and translate back turns the figure about (80, 220), the bottom centre of
  // the frame, so the feet stay put while pose 1 leans 3 degrees clockwise and pose 2 leans 3
  // degrees the other way; any other pose stands upright.
  p.translate(80, 220);
  p.rotate(pose == 1 ? 3 : (pose == 2 ? -3 : 0));
  p.translate(-80, -220);
  Brute b;
  b.skin = skin;
  b.cloth = pelt;
  b.headSize = 1.15;
  b.bulk = 0.8;
  // Pose 2 is also shorter, 0.9 against 0.95.
  b.height = pose == 2 ? 0.9 : 0.95;
  b.eyeColour = QColor(150, 110, 50);
  b.weapon = 1;
  // brute gets 160 by 220, the size of the trog entries in figurePictures.
  brute(p, rng, b, 160, 220);
  // Wild, matted hair.
  const double top = 220 * (1 - b.height) + 220 * b.height / 240.0 * 22;
  // top is 220·(1 − height) plus 22/240 of the scaled height: 0.95 gives 11 + 19.16 ≈ 30.2 and 0.9
  // gives 22 + 18.15 ≈ 40.2, so the hair follows the shorter pose down; seven dark ellipses within
  // ±20 of x 80 and ±6 of top make it up.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 22));
  for (int i = 0; i < 7; ++i)
    p.drawEllipse(QPointF(80 + rng.range(-20, 20), top + rng.range(-6, 6)), rng.range(8, 12),
                  rng.range(6, 9));
  // A pelt slung over one shoulder.
  p.setBrush(shade(pelt, 1.1));
  // The pelt's two upper corners move down by top·0.3, about 9 or 12, while its lower corners stay
  // fixed.
  p.drawPath(polygonPath({QPointF(48, 70 + top * 0.3), QPointF(80, 66 + top * 0.3),
                          QPointF(112, 130), QPointF(96, 136)}));
  // restore undoes the lean, so nothing drawn later is tilted.
  p.restore();
}

// The three troglodytes differ only in skin, pelt and pose.
void trog1(QPainter &p, Rng &rng) {
  troglodyte(p, rng, QColor(150, 130, 110), QColor(120, 90, 50), 0);
}
void trog2(QPainter &p, Rng &rng) {
  troglodyte(p, rng, QColor(130, 120, 100), QColor(90, 80, 70), 1);
}
void trog3(QPainter &p, Rng &rng) {
  troglodyte(p, rng, QColor(160, 120, 96), QColor(140, 120, 90), 2);
}

void bearBody(QPainter &p, Rng &rng, bool skinned) {
  // The bear lying dead on its side, head to the left on the ground, its legs
  // stretched out towards the viewer, in a pool of blood.
  const QColor c = skinned ? QColor(150, 40, 36) : QColor(84, 56, 36);
  // A pool of size 70 goes down first, under the whole body.
  blood(p, rng, QPointF(120, 112), 70);
  // The body outline is five cubic curves from (60, 70) over the hump, the back and the rump,
  // along the belly and back to the start.
  QPainterPath body;
  body.moveTo(60, 70);
  body.cubicTo(74, 34, 120, 26, 160, 34);  // shoulders' hump
  body.cubicTo(200, 40, 232, 56, 230, 80); // back and rump
  body.cubicTo(228, 100, 204, 108, 176, 104);
  body.cubicTo(150, 108, 110, 110, 84, 104); // belly
  body.cubicTo(66, 100, 56, 88, 60, 70);
  // Legs, stretched out and limp, each ending in a broad paw.
  struct Leg {
    QPointF hip, paw;
    double width;
  };
  // Four legs, each given by hip, paw and thickness.
  const Leg legs[] = {
      {{92, 96},   {64, 118},  15},
      {{116, 100}, {104, 122}, 14},
      {{186, 96},  {170, 120}, 17},
      {{210, 90},  {214, 118}, 16}
  };
  for (const Leg &leg : legs) {
    // The stroker turns the thin hip-to-paw curve, bowed 6 units right at its middle, into a
    // filled outline as wide as the leg with round ends; that outline and an oval paw of 0.62 by
    // 0.42 of the width (9.3 by 6.3 for width 15) are added to the body path.
    QPainterPathStroker stroke;
    stroke.setWidth(leg.width);
    stroke.setCapStyle(Qt::RoundCap);
    QPainterPath bone(leg.hip);
    bone.quadTo((leg.hip + leg.paw) / 2 + QPointF(6, 0), leg.paw);
    body.addPath(stroke.createStroke(bone));
    body.addEllipse(leg.paw, leg.width * 0.62, leg.width * 0.42);
  }
  // Head lying on the ground, muzzle to the left, round ears.
  body.addEllipse(QPointF(48, 86), 30, 22);
  QPainterPath muzzle;
  muzzle.moveTo(36, 78);
  muzzle.cubicTo(24, 78, 10, 86, 8, 96);
  muzzle.cubicTo(10, 104, 30, 106, 44, 102);
  muzzle.closeSubpath();
  body.addEllipse(QPointF(62, 64), 8, 7);
  body.addEllipse(QPointF(48, 64), 7, 6);
  // With winding fill the overlapping legs, head and ears count as inside rather than cancelling
  // out, and simplified() merges them into one outline; uniting the muzzle afterwards lets a
  // single stroke outline the whole bear.
  body.setFillRule(Qt::WindingFill);
  const QPainterPath shape = body.simplified().united(muzzle);
  // A radial gradient centred over the back at (130, 40) with radius 140: lighter (1.35) there,
  // the plain colour at 0.55 and dark (0.4) toward the far edge.
  QRadialGradient g(QPointF(130, 40), 140);
  g.setColorAt(0, shade(c, 1.35));
  g.setColorAt(0.55, c);
  g.setColorAt(1, shade(c, 0.4));
  p.setPen(QPen(QColor(20, 8, 6), 1.3));
  p.setBrush(g);
  p.drawPath(shape);
  p.save();
  // Clipping to the silhouette keeps the muscle bands and fur strokes inside it; restoring before
  // the claws lets them reach past the paws.
  p.setClipPath(shape);
  if (skinned) {
    // Bare muscle in bands, and white sinew.
    for (int i = 0; i < 9; ++i) {
      // Nine bands 17 apart, from x 76 to 212, each a cubic from y 34 down to 110; a 1-wide pale
      // copy 4 units right of each dark red band is the sinew.
      const double x = 76 + i * 17;
      QPainterPath band(QPointF(x, 34));
      band.cubicTo(x + 8, 54, x - 2, 80, x + 6, 110);
      p.setPen(QPen(QColor(90, 18, 18, 150), 3.0));
      p.drawPath(band);
      p.setPen(QPen(QColor(235, 205, 195, 170), 1.0));
      p.drawPath(band.translated(4, 0));
    }
  } else {
    // Fur lying along the body, a paler belly and a dark line along the back.
    QLinearGradient belly(0, 70, 0, 110);
    // The belly overlay fades from transparent at y 70 to alpha 120 at y 110, paling the
    // underside.
    belly.setColorAt(0, withAlpha(QColor(150, 110, 76), 0));
    belly.setColorAt(1, withAlpha(QColor(150, 110, 76), 120));
    p.fillPath(shape, belly);
    // 420 short strokes anywhere in x 0 to 240 and y 24 to 126, light (1.45) and dark (0.5) by
    // turns, each 3 to 6 long with a slight slope; only the parts inside the clip show.
    for (int i = 0; i < 420; ++i) {
      const QPointF a(rng.range(0, 240), rng.range(24, 126));
      p.setPen(QPen(i % 2 ? shade(c, 1.45) : shade(c, 0.5), 0.9, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, a + QPointF(rng.range(3, 6), rng.range(-1, 2)));
    }
    p.setPen(QPen(withAlpha(shade(c, 0.35), 160), 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath spine(QPointF(76, 50));
    spine.cubicTo(110, 32, 170, 34, 220, 60);
    p.drawPath(spine);
  }
  p.restore();
  // Claws on the paws.
  p.setPen(QPen(QColor(214, 204, 180), 1.4, Qt::SolidLine, Qt::RoundCap));
  // Three claws per paw, 4 apart, starting 0.36 of the leg's width below the paw's centre, just
  // inside its 0.42 oval, and slanting 4 down and 2 left.
  for (const Leg &leg : legs)
    for (int k = -1; k <= 1; ++k)
      p.drawLine(leg.paw + QPointF(k * 4, leg.width * 0.36),
                 leg.paw + QPointF(k * 4 - 2, leg.width * 0.36 + 4));
  // Closed eye, nose, the tongue hanging out.
  p.setPen(QPen(QColor(20, 10, 8), 1.5, Qt::SolidLine, Qt::RoundCap));
  // The arc runs from 200 to 340 degrees, the lower part of a 10 by 6 ellipse, which reads as a
  // closed eye.
  p.drawArc(QRectF(32, 78, 10, 6), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 14, 10));
  // The nose sits at the muzzle's tip near (8, 96), and the tongue below it at (22, 106).
  p.drawEllipse(QPointF(10, 95), 4.5, 3.5);
  p.setBrush(QColor(170, 70, 80));
  p.drawEllipse(QPointF(22, 106), 5, 3);
}

// The same bear, with fur or with bare muscle.
void bearSkinOn(QPainter &p, Rng &rng) { bearBody(p, rng, false); }
void bearSkinned(QPainter &p, Rng &rng) { bearBody(p, rng, true); }

} // namespace

// Each entry pairs an id with the picture's width and height and the function that draws it, and
// each size matches the coordinates its function uses. Every id here also appears in the light
// table in lighting.cpp; lightInScene leaves a picture unchanged when its id is not found there.
std::vector<Picture> figurePictures() {
  return {
      {"eru",      160, 220, eru          },
      {"vendedor", 160, 220, merchant     },
      {"gnomo1",   160, 220, gnome        },
      {"nene",     160, 220, boy          },
      {"elfa",     160, 220, lady         },
      {"adivino",  160, 220, fortuneTeller},
      {"sabio",    160, 220, sage         },
      {"guarda",   160, 220, guard        },
      {"maurkv",   220, 140, maurkAlive   },
      {"maurkm",   240, 100, maurkDead    },
      {"her1",     160, 220, brother1     },
      {"her2",     160, 220, brother2     },
      {"her3",     160, 220, brother3     },
      {"bruja",    160, 220, witchFigure  },
      {"gu",       160, 220, guide        },
      {"trog1",    160, 220, trog1        },
      {"trog2",    160, 220, trog2        },
      {"trog3",    160, 220, trog3        },
      {"osom",     240, 130, bearSkinOn   },
      {"osod",     240, 130, bearSkinned  },
  };
}

} // namespace art
