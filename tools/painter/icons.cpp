// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Icons of the picture buttons and of the application.
#include "catalog.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace art {
namespace {

// Used to turn degrees into radians in arcArrow.
constexpr double kPi = 3.14159265358979323846;

// A curved arrow along an arc, with its head at the end.
void arcArrow(QPainter &p, QPointF c, double r, double fromDeg, double spanDeg, const QColor &col,
              double width) {
  // Qt measures arc angles counter-clockwise with y pointing up, so the start point negates the
  // sine; moving there first means arcTo adds no joining line. The arc is stroked twice, first
  // with a dark pen 2.5 wider and then in col, which gives it an outline.
  QPainterPath arc;
  const double a0 = fromDeg * kPi / 180.0;
  arc.moveTo(c + QPointF(std::cos(a0) * r, -std::sin(a0) * r));
  arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), fromDeg, spanDeg);
  p.setPen(QPen(QColor(20, 14, 8), width + 2.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arc);
  const double a1 = (fromDeg + spanDeg) * kPi / 180.0;
  const QPointF tip = c + QPointF(std::cos(a1) * r, -std::sin(a1) * r);
  // A positive span runs counter-clockwise on screen and a negative one clockwise, so the sign
  // turns the tangent to face the way the arc travels.
  const double dir = spanDeg > 0 ? 1.0 : -1.0;
  // Tangent direction at the end of the arc (screen coordinates, y down).
  const QPointF tangent(-std::sin(a1) * dir, -std::cos(a1) * dir);
  const QPointF normal(-tangent.y(), tangent.x());
  // The head is a triangle with its apex 1.2·s ahead of the tip along the tangent and its base ±s
  // across it; width 4 gives s 8.8, an apex 10.56 ahead and a base 17.6 wide.
  const double s = width * 2.2;
  p.setPen(QPen(QColor(20, 14, 8), 1.5));
  p.setBrush(col);
  p.drawPath(polygonPath({tip + tangent * s * 1.2, tip + normal * s, tip - normal * s}));
}

// The arrow is one filled seven-point outline: a shaft of the given width that widens at the neck
// into a head 3.2·width across ending at to. For width 7 the shaft is 7 wide, the head 22.4 across
// and the neck 14.56 before the tip.
void straightArrow(QPainter &p, QPointF from, QPointF to, const QColor &col, double width) {
  const QPointF d = to - from;
  const double len = std::hypot(d.x(), d.y());
  const QPointF u = d / len;
  const QPointF n(-u.y(), u.x());
  const double hw = width * 0.5;
  const double head = width * 1.6;
  const QPointF neck = to - u * head * 1.3;
  const QPainterPath arrow = polygonPath({from + n * hw, neck + n * hw, neck + n * head, to,
                                          neck - n * head, neck - n * hw, from - n * hw});
  p.setPen(QPen(QColor(20, 14, 8), 1.5));
  p.setBrush(col);
  p.drawPath(arrow);
}

// The page-coloured rectangle offset by (3, 3) is drawn first, so it shows past the cover's right
// and bottom edges as the block of pages; the cover shades from light top-left to dark
// bottom-right, with a gold frame 5 units inside.
void book(QPainter &p, const QRectF &r, const QColor &cover) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, shade(cover, 1.3));
  g.setColorAt(1, shade(cover, 0.6));
  p.setPen(QPen(QColor(20, 10, 8), 1.5));
  p.setBrush(QColor(236, 226, 196));
  p.drawRoundedRect(r.translated(3, 3), 3, 3);
  p.setBrush(g);
  p.drawRoundedRect(r, 3, 3);
  p.setPen(QPen(QColor(220, 180, 80), 1.5));
  p.drawRect(r.adjusted(5, 5, -5, -5));
}

void openBook(QPainter &p, const QRectF &r) {
  p.setPen(QPen(QColor(40, 24, 14), 1.5));
  p.setBrush(QColor(110, 40, 30));
  // The cover extends 3 past the pages on each side, 2 above and 4 below.
  p.drawRoundedRect(r.adjusted(-3, -2, 3, 4), 3, 3);
  // s 0 is the left page and s 1 the right; the gradient stops are swapped between them so each
  // page darkens toward the spine in the middle.
  for (int s = 0; s < 2; ++s) {
    const QRectF page(s == 0 ? r.left() : r.center().x(), r.top(), r.width() / 2, r.height());
    QLinearGradient g(page.topLeft(), page.topRight());
    g.setColorAt(s == 0 ? 1 : 0, QColor(200, 188, 156));
    g.setColorAt(s == 0 ? 0 : 1, QColor(246, 238, 214));
    p.setPen(QPen(QColor(120, 100, 70), 1));
    p.setBrush(g);
    p.drawRect(page);
    p.setPen(QPen(QColor(120, 110, 90), 1));
    // Lines every 5 units from 6 below the top while more than 4 above the bottom: on the 28-high
    // pages of loadIcon that is offsets 6, 11, 16 and 21.
    for (double y = page.top() + 6; y < page.bottom() - 4; y += 5)
      p.drawLine(QPointF(page.left() + 4, y), QPointF(page.right() - 4, y));
  }
}

// Paper lighter in the middle of its width, with a rod 8 wider and 9 high across each of its top
// and bottom edges.
void scroll(QPainter &p, const QRectF &r) {
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(220, 200, 150));
  g.setColorAt(0.5, QColor(246, 234, 200));
  g.setColorAt(1, QColor(210, 190, 140));
  p.setPen(QPen(QColor(90, 70, 40), 1.2));
  p.setBrush(g);
  p.drawRect(r);
  p.setBrush(QColor(190, 160, 110));
  p.drawRoundedRect(QRectF(r.left() - 4, r.top() - 5, r.width() + 8, 9), 4, 4);
  p.drawRoundedRect(QRectF(r.left() - 4, r.bottom() - 4, r.width() + 8, 9), 4, 4);
}

// Everything scales with s; the hook and the dot are each drawn dark first and then smaller in
// col, giving an outline. For s 24 the strokes are 7.2 and 4.32 wide and the dot sits 14.88 below
// c.
void questionMark(QPainter &p, QPointF c, double s, const QColor &col) {
  QPainterPath q;
  q.moveTo(c + QPointF(-s * 0.45, -s * 0.35));
  q.cubicTo(c + QPointF(-s * 0.45, -s * 0.95), c + QPointF(s * 0.5, -s * 0.95),
            c + QPointF(s * 0.45, -s * 0.4));
  q.cubicTo(c + QPointF(s * 0.4, -s * 0.05), c + QPointF(0, 0), c + QPointF(0, s * 0.3));
  p.setPen(QPen(QColor(20, 10, 8), s * 0.3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(q);
  p.setPen(QPen(col, s * 0.18, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(q);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 10, 8));
  p.drawEllipse(c + QPointF(0, s * 0.62), s * 0.15, s * 0.15);
  p.setBrush(col);
  p.drawEllipse(c + QPointF(0, s * 0.62), s * 0.1, s * 0.1);
}

// The feather is drawn in a frame with the nib at the origin and the tip at (len, −0.05·len),
// turned by angle degrees; a negative angle turns it counter-clockwise, so −40 points it up and to
// the right.
void quill(QPainter &p, QPointF nib, double len, double angle) {
  p.save();
  p.translate(nib);
  p.rotate(angle);
  QPainterPath feather;
  feather.moveTo(0, 0);
  feather.cubicTo(len * 0.3, -len * 0.12, len * 0.8, -len * 0.2, len, -len * 0.05);
  feather.cubicTo(len * 0.7, len * 0.05, len * 0.3, len * 0.05, 0, 0);
  p.setPen(QPen(QColor(60, 50, 40), 1));
  p.setBrush(QColor(236, 232, 220));
  p.drawPath(feather);
  p.setPen(QPen(QColor(40, 30, 20), 1.2));
  p.drawLine(QPointF(0, 0), QPointF(len, -len * 0.05));
  p.restore();
}

// ---------------------------------------------------------------- icons

void saveIcon(QPainter &p, Rng &rng) {
  (void)rng;
  book(p, QRectF(12, 10, 34, 44), QColor(110, 40, 30));
  // The arrow points down along the book's right edge, into it.
  straightArrow(p, QPointF(46, 6), QPointF(46, 40), QColor(240, 200, 80), 7);
}

void loadIcon(QPainter &p, Rng &rng) {
  (void)rng;
  openBook(p, QRectF(6, 28, 52, 28));
  // The arrow rises out of the middle of the open book.
  straightArrow(p, QPointF(32, 30), QPointF(32, 4), QColor(120, 210, 120), 7);
}

void instructionsIcon(QPainter &p, Rng &rng) {
  (void)rng;
  scroll(p, QRectF(14, 10, 36, 44));
  questionMark(p, QPointF(32, 34), 24, QColor(60, 110, 200));
}

void leaveIcon(QPainter &p, Rng &rng) {
  (void)rng;
  // A doorway and its door swung open, with the way out beyond.
  p.setPen(QPen(QColor(30, 24, 18), 1.5));
  p.setBrush(QColor(90, 84, 78));
  p.drawRect(QRectF(10, 6, 34, 52));
  QLinearGradient g(0, 10, 0, 56);
  g.setColorAt(0, QColor(250, 220, 150));
  g.setColorAt(1, QColor(200, 120, 50));
  p.setBrush(g);
  p.drawRect(QRectF(14, 10, 26, 46));
  p.setBrush(QColor(100, 62, 34));
  p.drawPath(polygonPath({QPointF(14, 10), QPointF(28, 16), QPointF(28, 60), QPointF(14, 56)}));
  // The exit arrow starts inside the doorway and ends at x 60, near the icon's right edge.
  straightArrow(p, QPointF(30, 34), QPointF(60, 34), QColor(220, 60, 50), 7);
}

void repeatAnswerIcon(QPainter &p, Rng &rng) {
  (void)rng;
  scroll(p, QRectF(10, 14, 30, 36));
  p.setPen(QPen(QColor(110, 90, 60), 1.2));
  // Six text lines, y 20 to 45 in steps of 5.
  for (double y = 20; y < 46; y += 5)
    p.drawLine(QPointF(14, y), QPointF(36, y));
  // The arc is centred at (42, 34) and runs 250 degrees counter-clockwise from −60 to 190, where
  // its head points.
  arcArrow(p, QPointF(42, 34), 14, -60, 250, QColor(240, 200, 80), 4);
}

void repeatCommandIcon(QPainter &p, Rng &rng) {
  (void)rng;
  quill(p, QPointF(12, 52), 44, -40);
  // The same kind of arc around the quill, from 20 to 270 degrees.
  arcArrow(p, QPointF(38, 30), 16, 20, 250, QColor(120, 200, 240), 4);
}

void appIcon(QPainter &p, Rng &rng) {
  // A medallion: the mouth of a cave with a torch, the dark forest beyond.
  const QPointF c(128, 128);
  // The rim gradient keeps its first stop's colour out to 0.85 of radius 124, about 105, just
  // inside the 106 disc that is painted over, so only the bright and dark bands show as the ring.
  QRadialGradient rim(c, 124);
  rim.setColorAt(0.85, QColor(150, 110, 50));
  rim.setColorAt(0.93, QColor(230, 190, 100));
  rim.setColorAt(1, QColor(90, 60, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawEllipse(c, 124, 124);
  QPainterPath inside;
  inside.addEllipse(c, 106, 106);
  // Sky, trees, rock and torch are clipped to the inner disc between save and restore, so they
  // stay inside the ring.
  p.save();
  p.setClipPath(inside);
  QLinearGradient sky(0, 20, 0, 236);
  sky.setColorAt(0, QColor(16, 18, 34));
  sky.setColorAt(0.6, QColor(60, 80, 90));
  sky.setColorAt(1, QColor(20, 24, 26));
  p.fillRect(QRectF(0, 0, 256, 256), sky);
  glow(p, QPointF(128, 120), 90, QColor(180, 220, 210, 70));
  // Forest silhouettes.
  for (int i = 0; i < 14; ++i) {
    // Fourteen trees 16 apart from x 20 to 228, each jittered by up to ±4, with a random height of
    // 50 to 90 above the baseline y 200.
    const double x = 20 + i * 16 + rng.range(-4, 4);
    const double h = rng.range(50, 90);
    p.setBrush(QColor(14, 20, 22));
    p.drawPath(polygonPath({QPointF(x - 12, 200), QPointF(x, 200 - h), QPointF(x + 12, 200)}));
  }
  // The cave mouth framing everything.
  QPainterPath rock;
  rock.addRect(QRectF(0, 0, 256, 256));
  QPainterPath mouth;
  mouth.moveTo(60, 236);
  mouth.cubicTo(40, 120, 90, 50, 128, 50);
  mouth.cubicTo(166, 50, 216, 120, 196, 236);
  mouth.closeSubpath();
  // The rock is the whole square minus the arched mouth, so the forest shows only through the
  // arch.
  textured(p, rock.subtracted(mouth), QColor(80, 66, 54), 77, 12, 0.45);
  p.setBrush(QColor(30, 24, 20));
  // The dark floor across the bottom is drawn over the rock's lower part.
  p.drawRect(QRectF(0, 200, 256, 56));
  torch(p, QPointF(72, 140), 1.6);
  p.restore();
}

} // namespace

// The six button icons are 64 by 64 and the application icon 256 by 256, the sizes their functions
// draw in.
std::vector<Picture> iconPictures() {
  return {
      {"guardar",           64,  64,  saveIcon         },
      {"cargar",            64,  64,  loadIcon         },
      {"instrucciones",     64,  64,  instructionsIcon },
      {"salir",             64,  64,  leaveIcon        },
      {"repetir_respuesta", 64,  64,  repeatAnswerIcon },
      {"repetir_orden",     64,  64,  repeatCommandIcon},
      {"velmarok",          256, 256, appIcon          },
  };
}

// Finds the application icon by id, comparing characters through std::string_view; the whole table
// is built for each call.
Picture appIconPicture() {
  for (const Picture &pic : iconPictures())
    if (std::string_view(pic.id) == "velmarok") return pic;
  std::abort(); // the table above always holds the application's icon
}

} // namespace art
