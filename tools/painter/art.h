// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brushes and building blocks shared by every picture of the game.
//
// Every picture is painted from code. Anything that looks random comes from
// Rng, seeded from the picture's name, so two runs paint the same pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace art {

inline constexpr int kCellW = 365;
inline constexpr int kCellH = 217;

// A small deterministic generator (splitmix64).
class Rng {
public:
  explicit Rng(std::uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {}
  std::uint64_t next();
  double unit();                      // [0, 1)
  double range(double lo, double hi); // [lo, hi)
  int below(int n);                   // 0 .. n-1
  bool chance(double p) { return unit() < p; }

private:
  std::uint64_t state_;
};

std::uint64_t seedOf(const char *name);

// How many device pixels the picture being painted has per drawn pixel: 1 for
// the drawn size, 2 for the 2x pictures. The drawing itself is vector work and
// scales on its own; the few textures computed pixel by pixel follow this so
// that they stay as fine as the lines around them. Kept per thread: pictures
// are painted on several threads at once.
int resolution();
class Resolution {
public:
  explicit Resolution(int factor);
  ~Resolution();
  Resolution(const Resolution &) = delete;
  Resolution &operator=(const Resolution &) = delete;

private:
  int previous_;
};

// Colours.
QColor mix(const QColor &a, const QColor &b, double t);
QColor shade(const QColor &c, double factor);
QColor withAlpha(const QColor &c, int alpha);

// Smooth noise in about [0, 1].
double valueNoise(double x, double y, std::uint32_t seed);
double fbm(double x, double y, std::uint32_t seed, int octaves = 4);

// Shapes.
QPainterPath blob(Rng &rng, QPointF centre, double rx, double ry, double jitter, int points = 14);
QPainterPath polygonPath(std::initializer_list<QPointF> pts);
// A silhouette band: a jagged top edge from x0 to x1 around yBase, closed down to yBottom.
QPainterPath ridgePath(Rng &rng, double x0, double x1, double yBase, double amplitude, double step,
                       double yBottom);
// Same, hanging from the top: a ragged lower edge closed up to yTop.
QPainterPath ceilingPath(Rng &rng, double x0, double x1, double yBase, double amplitude,
                         double step, double yTop);

// Fills.
void verticalGradient(QPainter &p, const QRectF &r,
                      std::initializer_list<std::pair<double, QColor>> stops);
// Fills a path with a colour broken up by soft noise (rock, earth, bark, cloth).
void textured(QPainter &p, const QPainterPath &path, const QColor &base, std::uint32_t seed,
              double scale = 18.0, double contrast = 0.35);
// Light: an additive radial glow.
void glow(QPainter &p, QPointF centre, double radius, const QColor &colour);
// A soft horizontal band of mist.
void mist(QPainter &p, double y, double height, const QColor &colour);
// Small floating motes of light (spores, embers, fireflies).
void motes(QPainter &p, Rng &rng, const QRectF &area, int count, const QColor &colour,
           double size = 1.6);

// Landscape pieces.
void caveSky(QPainter &p, Rng &rng, const QColor &top, const QColor &horizon, double horizonY);
void ridge(QPainter &p, Rng &rng, double yBase, double amplitude, double step, const QColor &c);
void ground(QPainter &p, Rng &rng, double yTop, const QColor &near, const QColor &far,
            double bump = 4.0);
void grassTufts(QPainter &p, Rng &rng, const QRectF &area, int count, const QColor &c);
void stones(QPainter &p, Rng &rng, const QRectF &area, int count, const QColor &c);

// Trees.
void bareTree(QPainter &p, Rng &rng, QPointF base, double height, double width, const QColor &c);
void leafyTree(QPainter &p, Rng &rng, QPointF base, double height, const QColor &trunk,
               const QColor &leaves);
void pine(QPainter &p, Rng &rng, QPointF base, double height, const QColor &c);
// A trunk rising out of the top of the picture, as seen in a thick forest.
void trunkColumn(QPainter &p, Rng &rng, double x, double groundY, double width, const QColor &c);
// A fern or a tuft of broad leaves on the forest floor.
void fern(QPainter &p, Rng &rng, QPointF base, double size, const QColor &c);
// A slanting beam of faint light falling through the canopy.
void lightShaft(QPainter &p, double xTop, double width, double slant, const QColor &c);
// A row of trees along a line, for layered forests.
void forestRow(QPainter &p, Rng &rng, double yBase, double height, double spacing,
               const QColor &trunk, const QColor &leaves, bool leafy);

// Caves.
// A tunnel seen from inside: rings of rock closing towards the vanishing point.
void tunnel(QPainter &p, Rng &rng, QPointF vanish, const QColor &rock, const QColor &deep,
            int rings = 7, double openW = 0.95, double openH = 0.95);
void stalactites(QPainter &p, Rng &rng, double y, double x0, double x1, int count, double maxLen,
                 const QColor &c);
void rockWall(QPainter &p, Rng &rng, const QRectF &r, const QColor &c);
void torch(QPainter &p, QPointF at, double scale);
void campfire(QPainter &p, Rng &rng, QPointF base, double scale, bool burning,
              double glowSize = 1.0);

// Things of people.
void signpost(QPainter &p, Rng &rng, QPointF base, double scale, double tilt = 0.0);
void runes(QPainter &p, Rng &rng, const QRectF &area, const QColor &c, int lines);
void coins(QPainter &p, Rng &rng, QPointF centre, int count, double size);
void keyShape(QPainter &p, QPointF at, double size, const QColor &c, double angle = 0.0);
void chest(QPainter &p, QPointF base, double size, bool open);
void house(QPainter &p, Rng &rng, const QRectF &walls, const QColor &wall, const QColor &roof,
           bool litWindow, bool door = true);
void window(QPainter &p, const QRectF &r, bool lit);
void lantern(QPainter &p, QPointF at, double scale);

// Finishing touches on a whole picture.
void vignette(QImage &img, double strength);
void grain(QImage &img, std::uint32_t seed, int amount);

// A standing person seen from the front, used for figures and distant people.
struct Person {
  QColor skin{196, 150, 112};
  QColor cloth{80, 70, 60};
  QColor cloth2{60, 50, 45}; // trousers, sleeves
  QColor hair{50, 35, 25};
  double headScale = 1.0; // big-headed folk have more
  bool hood = false;
  bool robe = false; // long robe instead of tunic and legs
  bool beard = false;
  QColor beardColour{200, 200, 200};
  bool pointedHat = false;
  QColor hatColour{60, 40, 90};
  bool staff = false;
  bool smile = false;
  bool sad = false;
  double width = 1.0; // broad or thin
  bool longHair = false;
  bool crown = false;
};
// Paints the person filling box (feet at the bottom).
void person(QPainter &p, const Person &who, const QRectF &box);
// A dark silhouette of a person (for distant crowds and the ending).
void personSilhouette(QPainter &p, QPointF feet, double height, const QColor &c);

// A face on a head centred at c with radius r (eyes, brows, nose, mouth).
void face(QPainter &p, QPointF c, double r, const QColor &skin, bool smile, bool sad,
          double eyeGlow = 0.0, const QColor &eyeColour = QColor(30, 20, 15));

} // namespace art
