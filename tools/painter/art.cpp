// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;

int clampByte(int v) { return std::clamp(v, 0, 255); }

// Mixes the two lattice coordinates and the seed into 32 well-stirred bits, so neighbouring cells
// get unrelated values. The same inputs always give the same output, which keeps every noise field
// and every grain pattern repeatable.
std::uint32_t hash2(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x27d4eb2dU;
  h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bU;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35U;
  h *= 0x165667b1U;
  h ^= h >> 15;
  h *= 0x2c1b3c6dU;
  h ^= h >> 12;
  return h;
}

// Smoothstep weight for t in [0,1]: zero slope at both ends, so interpolated noise has no visible
// creases at cell borders. For example, smooth(0.75) = 0.5625 * 1.5 = 0.84375.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// Thread-local, so each thread painting its own image keeps its own factor; it starts at 1.
thread_local int gResolution = 1;
} // namespace

int resolution() { return gResolution; }
// Scoped override of the resolution factor: the constructor remembers the old value and the
// destructor puts it back. Nested guards unwind correctly only when they are destroyed in reverse
// order of creation, as stack objects are.
Resolution::Resolution(int factor) : previous_(gResolution) { gResolution = factor; }
Resolution::~Resolution() { gResolution = previous_; }

// Each call advances state_ by a fixed odd step and scrambles the result with shifts and
// multiplies, so the sequence depends only on the starting state. Every drawing helper below pulls
// values in a fixed order, so reordering or adding a draw changes everything drawn after it for
// the same seed.
std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits of next() and scales them by 2^-53. The result therefore lies in [0, 1)
// and never reaches 1.
double Rng::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

// Uniform value in [lo, hi); if lo > hi the range simply runs backwards.
double Rng::range(double lo, double hi) { return lo + (hi - lo) * unit(); }

// Integer in [0, n) taken by modulo; any n of zero or below yields 0 without consuming a draw.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<unsigned>(n)); }

// Turns a name into a 64-bit seed by xoring in each byte and then multiplying. Equal strings
// always give equal seeds, and an empty string gives the starting constant.
std::uint64_t seedOf(const char *name) {
  std::uint64_t h = 1469598103934665603ull;
  for (const char *c = name; *c; ++c) {
    h ^= static_cast<unsigned char>(*c);
    h *= 1099511628211ull;
  }
  return h;
}

// Channel-wise linear blend, alpha included, with t clamped to [0,1] and results rounded. For
// example, red 100 mixed with red 200 at t = 0.25 gives 125.
QColor mix(const QColor &a, const QColor &b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

// Scales red, green and blue by factor, truncates toward zero and clamps to 0..255, leaving alpha
// untouched. A factor above 1 brightens: 200 * 1.5 = 300 clamps to 255.
QColor shade(const QColor &c, double factor) {
  return QColor(clampByte(static_cast<int>(c.red() * factor)),
                clampByte(static_cast<int>(c.green() * factor)),
                clampByte(static_cast<int>(c.blue() * factor)), c.alpha());
}

QColor withAlpha(const QColor &c, int alpha) {
  QColor r = c;
  r.setAlpha(clampByte(alpha));
  return r;
}

// Value noise: each integer lattice corner gets a pseudo-random value in [0,1], and the point is
// blended bilinearly between its four corners using smoothstep weights. The result stays in [0,1]
// and equals the corner value exactly at integer points.
double valueNoise(double x, double y, std::uint32_t seed) {
  const int xi = static_cast<int>(std::floor(x));
  const int yi = static_cast<int>(std::floor(y));
  // floor rather than truncation keeps negative coordinates in the right cell: x = -0.25 gives xi
  // = -1 and a fraction of 0.75.
  const double fx = smooth(x - xi);
  const double fy = smooth(y - yi);
  // Only the low 16 bits of the hash are used, divided by 65535 so that corner values span exactly
  // 0..1.
  auto v = [seed](int a, int b) { return (hash2(a, b, seed) & 0xffff) / 65535.0; };
  const double top = v(xi, yi) + (v(xi + 1, yi) - v(xi, yi)) * fx;
  const double bottom = v(xi, yi + 1) + (v(xi + 1, yi + 1) - v(xi, yi + 1)) * fx;
  return top + (bottom - top) * fy;
}

// Sums octaves of value noise, each at half the amplitude and roughly twice the frequency of the
// one before. Dividing by the summed amplitudes brings the total back into [0,1]; with 4 octaves
// the divisor is 0.9375. octaves must be at least 1 for the division to have a non-zero divisor.
double fbm(double x, double y, std::uint32_t seed, int octaves) {
  double sum = 0.0;
  double amp = 0.5;
  double norm = 0.0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave uses its own seed, so octaves do not repeat one another's pattern at different
    // scales.
    sum += amp * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
    norm += amp;
    // A factor slightly off 2 keeps the lattices of successive octaves from lining up on the same
    // grid lines.
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

// Builds a closed, wobbly ellipse. Points are placed evenly around the ellipse starting at a
// random phase, each radius scaled by 1 ± jitter, and the outline is then drawn as a smooth curve
// through them. It consumes 1 + 2 * points random draws.
QPainterPath blob(Rng &rng, QPointF centre, double rx, double ry, double jitter, int points) {
  std::vector<QPointF> pts;
  const double phase = rng.range(0.0, 2.0 * kPi);
  for (int i = 0; i < points; ++i) {
    const double a = phase + 2.0 * kPi * i / points;
    const double k = 1.0 + rng.range(-jitter, jitter);
    pts.emplace_back(centre.x() + std::cos(a) * rx * k, centre.y() + std::sin(a) * ry * k);
  }
  QPainterPath path;
  // Starting at the midpoint between the last and first points, and ending each quad segment at a
  // midpoint, makes the outline pass through midpoints with the sample points as control points.
  // The result is a smooth closed curve with no corner at the seam.
  const QPointF start = (pts.back() + pts.front()) / 2.0;
  path.moveTo(start);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const QPointF &c = pts[i];
    const QPointF &n = pts[(i + 1) % pts.size()];
    path.quadTo(c, (c + n) / 2.0);
  }
  path.closeSubpath();
  return path;
}

// Straight-edged closed shape: the first point starts the subpath, each later point adds a line,
// and the path is closed back to the start.
QPainterPath polygonPath(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  bool first = true;
  for (const QPointF &pt : pts) {
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// Filled silhouette of a ragged skyline, from a random walk in y held within yBase ± amplitude.
// The shape starts and ends at yBottom so it fills everything below the line. With x0 = 0, x1 = 30
// and step = 12 the samples fall at 0, 12, 24 and then 36 clamped to 30, so the last vertex lands
// exactly on x1.
QPainterPath ridgePath(Rng &rng, double x0, double x1, double yBase, double amplitude, double step,
                       double yBottom) {
  QPainterPath path;
  path.moveTo(x0, yBottom);
  double y = yBase + rng.range(-amplitude, amplitude) * 0.5;
  for (double x = x0; x <= x1 + step; x += step) {
    // Each step moves by up to 0.6 of the amplitude from the previous height, so the line wanders
    // rather than jumping about; the clamp on the next line stops the drift from running away.
    y += rng.range(-amplitude, amplitude) * 0.6;
    y = std::clamp(y, yBase - amplitude, yBase + amplitude);
    path.lineTo(std::min(x, x1), y);
  }
  path.lineTo(x1, yBottom);
  path.closeSubpath();
  return path;
}

// Like ridgePath but hanging from yTop. Each vertex is drawn independently within yBase ±
// amplitude rather than walked, giving a jagged edge instead of a rolling one.
QPainterPath ceilingPath(Rng &rng, double x0, double x1, double yBase, double amplitude,
                         double step, double yTop) {
  QPainterPath path;
  path.moveTo(x0, yTop);
  for (double x = x0; x <= x1 + step; x += step) {
    path.lineTo(std::min(x, x1), yBase + rng.range(-amplitude, amplitude));
  }
  path.lineTo(x1, yTop);
  path.closeSubpath();
  return path;
}

// Fills r with a top-to-bottom gradient. Stop positions are fractions of the rect's height, so
// they must lie within [0,1].
void verticalGradient(QPainter &p, const QRectF &r,
                      std::initializer_list<std::pair<double, QColor>> stops) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  for (const auto &[at, c] : stops)
    g.setColorAt(at, c);
  p.fillRect(r, g);
}

// Fills path with base modulated by fbm noise. The noise is rendered into an image covering the
// path's bounds, and the image is drawn clipped to the path. Noise is sampled at painter
// coordinates divided by scale, so a given seed gives the same pattern at any resolution factor;
// only the number of texels changes.
void textured(QPainter &p, const QPainterPath &path, const QColor &base, std::uint32_t seed,
              double scale, double contrast) {
  // The 2-unit margin on each side keeps the smoothed image edges outside the clip, so
  // anti-aliased path borders are not left unfilled.
  const QRect box = path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
  if (box.isEmpty()) return;
  // Broad textures are computed at half resolution and smoothed up: the
  // noise is soft anyway and the whole set paints in a fraction of the time.
  // At a higher resolution the texture has as many more pixels.
  const int step = scale >= 6.0 ? 2 : 1;
  const int res = resolution();
  // The extra texel in each direction lets the last sample sit at or beyond the far edge. For
  // example, a 100-unit box at resolution 1 with step 2 gives 51 texels spanning 102 units.
  QImage tex(box.width() * res / step + 1, box.height() * res / step + 1,
             QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < tex.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(tex.scanLine(y));
    for (int x = 0; x < tex.width(); ++x) {
      const double n = fbm((box.x() + static_cast<double>(x * step) / res) / scale,
                           (box.y() + static_cast<double>(y * step) / res) / scale, seed, 4);
      // n lies in [0,1], so f lies in 1 ± contrast. For example, contrast 0.4 with n = 0.75 gives
      // f = 1.2, a 20% brightening.
      const double f = 1.0 + (n - 0.5) * 2.0 * contrast;
      // The image format stores premultiplied colour, so each texel must be premultiplied before
      // it is written, or translucent bases would come out too bright.
      line[x] = qPremultiply(qRgba(clampByte(static_cast<int>(base.red() * f)),
                                   clampByte(static_cast<int>(base.green() * f)),
                                   clampByte(static_cast<int>(base.blue() * f)), base.alpha()));
    }
  }
  p.save();
  // Intersecting with any clip the caller already set means the texture never spills outside an
  // outer clip; save/restore undoes both the clip and the render hint.
  p.setClipPath(path, Qt::IntersectClip);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(box.x(), box.y(), static_cast<double>(tex.width() * step) / res,
                     static_cast<double>(tex.height() * step) / res),
              tex);
  p.restore();
}

// Soft light disc: full colour at the centre, half alpha at 35% of the radius and transparent at
// the rim. Plus composition adds the colour onto what is underneath, so overlapping glows brighten
// each other instead of covering.
void glow(QPainter &p, QPointF centre, double radius, const QColor &colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0.0, colour);
  g.setColorAt(0.35, withAlpha(colour, colour.alpha() / 2));
  g.setColorAt(1.0, withAlpha(colour, 0));
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

// Horizontal band of haze centred on y: opaque in the middle and fading to nothing at both edges.
// It spans the painter's full window width, whatever transform is set.
void mist(QPainter &p, double y, double height, const QColor &colour) {
  QLinearGradient g(0, y - height / 2, 0, y + height / 2);
  g.setColorAt(0.0, withAlpha(colour, 0));
  g.setColorAt(0.5, colour);
  g.setColorAt(1.0, withAlpha(colour, 0));
  const QRectF dev = p.window();
  p.fillRect(QRectF(dev.left(), y - height / 2, dev.width(), height), g);
}

// Scatters count specks over area, each a faint halo three times its size plus a small solid core.
// Each speck consumes three random draws.
void motes(QPainter &p, Rng &rng, const QRectF &area, int count, const QColor &colour,
           double size) {
  for (int i = 0; i < count; ++i) {
    const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
    const double s = size * rng.range(0.5, 1.3);
    glow(p, at, s * 3.0, withAlpha(colour, colour.alpha() / 2));
    // Pen and brush are left as set here, since this function does not save and restore the
    // painter.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, s * 0.5, s * 0.5);
  }
}

// Paints the whole cell as an underground sky. The passes are a dark-edged gradient with its
// brightest band near horizonY, a pale glow, five translucent veils, and a ragged rock ceiling
// across the top.
void caveSky(QPainter &p, Rng &rng, const QColor &top, const QColor &horizon, double horizonY) {
  // The third stop is capped at 1 because a gradient stop beyond 1 is not valid; for a horizon
  // near the bottom of the cell the horizon colour then sits on the last stop.
  verticalGradient(p, QRectF(0, 0, kCellW, kCellH),
                   {
                       {0.0,                        shade(top, 0.6)},
                       {0.55 * horizonY / kCellH,   top      },
                       {std::min(1.0, (horizonY + 30) / kCellH),   horizon    },
                       {1.0,             shade(horizon,      0.6)}
  });
  // A pale glow in the vault, the nearest thing to a moon this world has.
  glow(p, QPointF(rng.range(90, 280), horizonY * 0.45), 170,
       withAlpha(mix(horizon, QColor(200, 230, 220), 0.3), 70));
  // The vault of the underworld: faint, slow-moving veils instead of clouds.
  for (int i = 0; i < 5; ++i) {
    // Veils only ever sit between y = 10 and 80% of the way down to the horizon.
    const double y = rng.range(10, horizonY * 0.8);
    const double w = rng.range(120, 260);
    const double x = rng.range(-60, kCellW - 40);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(mix(top, horizon, 0.6), 26));
    p.drawPath(blob(rng, QPointF(x + w / 2, y), w / 2, rng.range(6, 14), 0.3, 12));
  }
  // Hanging rock far above, barely seen.
  p.setBrush(withAlpha(shade(top, 0.45), 200));
  // Ceiling from x = -5 to kCellW + 5, jagged within 1 to 11 units of the top and filled up to y =
  // -2, so it meets the top edge with no gap.
  p.drawPath(ceilingPath(rng, -5, kCellW + 5, 6, 5, 9, -2));
}

// Fills a distant ridge line across the whole cell; the 5-unit overrun on the left, right and
// bottom keeps anti-aliasing from showing seams at the cell edges.
void ridge(QPainter &p, Rng &rng, double yBase, double amplitude, double step, const QColor &c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(ridgePath(rng, -5, kCellW + 5, yBase, amplitude, step, kCellH + 5));
}

// Ground is a ridge shape filled with a gradient from far at yTop to near at the bottom of the
// cell. A faint mid-grey texture over it adds mottling without shifting the hue much.
void ground(QPainter &p, Rng &rng, double yTop, const QColor &near, const QColor &far,
            double bump) {
  const QPainterPath path = ridgePath(rng, -5, kCellW + 5, yTop, bump, 12, kCellH + 5);
  QLinearGradient g(0, yTop, 0, kCellH);
  g.setColorAt(0.0, far);
  g.setColorAt(1.0, near);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  // The texture seed is drawn after the path, so the ground outline and its mottling both follow
  // from the same Rng sequence.
  textured(p, path, QColor(128, 128, 128, 38), static_cast<std::uint32_t>(rng.next()), 9.0, 0.9);
}

// Scatters tufts of four blades each, with a random shade per tuft.
void grassTufts(QPainter &p, Rng &rng, const QRectF &area, int count, const QColor &c) {
  for (int i = 0; i < count; ++i) {
    const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
    // Height grows with depth in the area: a tuft at the top is 0.5 times its random size and one
    // at the bottom nearly 1.5 times, so nearer tufts look larger. The +1 avoids dividing by zero
    // when area has no height.
    const double h = rng.range(3, 9) * (0.5 + (at.y() - area.top()) / (area.height() + 1));
    p.setPen(QPen(shade(c, rng.range(0.7, 1.3)), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int b = 0; b < 4; ++b) {
      const double dx = rng.range(-h * 0.5, h * 0.5);
      p.drawLine(at, at + QPointF(dx, -h * rng.range(0.6, 1.0)));
    }
  }
}

// Scatters small pebbles, each a dark offset ellipse under a lit one, scaled by depth in area the
// same way as grassTufts (0.6 at the top, nearly 1.6 at the bottom).
void stones(QPainter &p, Rng &rng, const QRectF &area, int count, const QColor &c) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
    const double s = rng.range(1.5, 4.5) * (0.6 + (at.y() - area.top()) / (area.height() + 1));
    p.setBrush(shade(c, 0.45));
    p.drawEllipse(at + QPointF(0.6, 0.8), s, s * 0.55);
    p.setBrush(shade(c, rng.range(0.8, 1.2)));
    p.drawEllipse(at, s, s * 0.55);
  }
}

namespace {
// Draws one slightly bent limb from `from` and recurses from its tip with shorter, thinner
// children. Recursion ends when depth runs out or the limb is shorter than 2 units. Deep levels
// always fork in two; at depth 3 or less, rng.chance(0.6) picks between two and three children.
void branch(QPainter &p, Rng &rng, QPointF from, double angle, double length, double width,
            int depth, const QColor &c) {
  if (depth <= 0 || length < 2.0) return;
  const QPointF to = from + QPointF(std::cos(angle) * length, std::sin(angle) * length);
  const QPointF bend =
      (from + to) / 2.0 + QPointF(rng.range(-length, length) * 0.15, rng.range(-3, 3));
  QPainterPath path(from);
  path.quadTo(bend, to);
  p.setPen(QPen(c, std::max(0.6, width), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  const int kids = depth > 3 ? 2 : (rng.chance(0.6) ? 2 : 3);
  for (int i = 0; i < kids; ++i) {
    // Children alternate left and right of the parent's angle by 0.25 to 0.7 radians, so a fork
    // does not send both children the same way.
    const double spread = rng.range(0.25, 0.7) * (i % 2 == 0 ? -1.0 : 1.0);
    branch(p, rng, to, angle + spread, length * rng.range(0.6, 0.78), width * 0.62, depth - 1, c);
  }
}
} // namespace

// Leafless tree: a leaning trunk that flares into roots, topping out at 45% of height, with three
// or four recursive limbs of depth 5. The painter state is saved and restored around the drawing.
void bareTree(QPainter &p, Rng &rng, QPointF base, double height, double width, const QColor &c) {
  p.save();
  // Trunk: a tapering, slightly twisted shape with roots.
  const double lean = rng.range(-0.12, 0.12);
  // In y-down coordinates the trunk top is above base; lean shifts it sideways by up to 12% of the
  // height.
  const QPointF top = base + QPointF(lean * height, -height * 0.45);
  QPainterPath trunk;
  trunk.moveTo(base + QPointF(-width * 1.4, 0));
  trunk.quadTo(base + QPointF(-width * 0.5, -height * 0.06),
               base + QPointF(-width * 0.5, -height * 0.15));
  trunk.lineTo(top + QPointF(-width * 0.25, 0));
  trunk.lineTo(top + QPointF(width * 0.25, 0));
  trunk.lineTo(base + QPointF(width * 0.5, -height * 0.15));
  trunk.quadTo(base + QPointF(width * 0.5, -height * 0.06), base + QPointF(width * 1.5, 0));
  trunk.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(trunk);
  const int limbs = 3 + rng.below(2);
  for (int i = 0; i < limbs; ++i) {
    // -pi/2 points straight up on screen; limbs fan within about ±0.9 radians of it and start
    // between 55% of the way up the trunk and its top.
    const double a = -kPi / 2 + rng.range(-0.9, 0.9);
    const QPointF start = base + (top - base) * rng.range(0.55, 1.0);
    branch(p, rng, start, a, height * rng.range(0.22, 0.32), width * 0.5, 5, c);
  }
  p.restore();
}

// Broadleaf tree: a tapered trunk to 70% of height, three short depth-3 limbs, then seven leaf
// clumps between 60% and 95% of the height. Each clump is drawn twice, a darker copy offset
// down-right as shadow and a lit copy on top.
void leafyTree(QPainter &p, Rng &rng, QPointF base, double height, const QColor &trunk,
               const QColor &leaves) {
  p.save();
  const double w = height * 0.06;
  p.setPen(Qt::NoPen);
  p.setBrush(trunk);
  p.drawPath(polygonPath({base + QPointF(-w * 1.6, 0), base + QPointF(-w * 0.6, -height * 0.7),
                          base + QPointF(w * 0.6, -height * 0.7), base + QPointF(w * 1.6, 0)}));
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi / 2 + rng.range(-0.8, 0.8);
    branch(p, rng, base + QPointF(0, -height * rng.range(0.4, 0.65)), a, height * 0.2, w * 0.8, 3,
           trunk);
  }
  const int clumps = 7;
  for (int i = 0; i < clumps; ++i) {
    const QPointF c = base + QPointF(rng.range(-0.3, 0.3) * height, -height * rng.range(0.6, 0.95));
    const double r = height * rng.range(0.13, 0.22);
    p.setBrush(shade(leaves, 0.7));
    p.drawPath(blob(rng, c + QPointF(1.5, 2), r, r * 0.8, 0.25));
    p.setBrush(shade(leaves, rng.range(0.9, 1.15)));
    p.drawPath(blob(rng, c, r, r * 0.8, 0.25));
  }
  p.restore();
}

// Conifer: a short dark stem in the bottom 20% and a six-tier crown. The crown outline runs from
// the apex down the right side, zig-zagging out and back in at each tier, then up the left side in
// reverse, and closes at the apex.
void pine(QPainter &p, Rng &rng, QPointF base, double height, const QColor &c) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(shade(c, 0.8));
  p.drawRect(
      QRectF(base.x() - height * 0.02, base.y() - height * 0.2, height * 0.04, height * 0.2));
  p.setBrush(c);
  QPainterPath path;
  const int tiers = 6;
  path.moveTo(base.x(), base.y() - height);
  for (int i = 1; i <= tiers; ++i) {
    // Tier i sits at height * 0.85 * i / 6 below the apex and is 0.05h + 0.24h * i / 6 wide. With
    // height 60, tier 6 is 17.4 units either side, 9 units above base.
    const double y = base.y() - height + height * 0.85 * i / tiers;
    const double w = height * 0.05 + height * 0.24 * i / tiers;
    path.lineTo(base.x() + w + rng.range(-2, 2), y);
    path.lineTo(base.x() + w * 0.45, y - height * 0.03);
  }
  for (int i = tiers; i >= 1; --i) {
    const double y = base.y() - height + height * 0.85 * i / tiers;
    const double w = height * 0.05 + height * 0.24 * i / tiers;
    path.lineTo(base.x() - w * 0.45, y - height * 0.03);
    path.lineTo(base.x() - w + rng.range(-2, 2), y);
  }
  path.closeSubpath();
  p.drawPath(path);
  p.restore();
}

// Tree trunk rising from below groundY to above the top of the cell, bent by a lean proportional
// to groundY so taller columns drift further at the top. Wide trunks are noise-textured and narrow
// ones filled flat; both get a left-lit shading gradient and two broken branch stubs.
void trunkColumn(QPainter &p, Rng &rng, double x, double groundY, double width, const QColor &c) {
  const double lean = rng.range(-0.08, 0.08);
  const double xt = x + lean * groundY;
  QPainterPath t;
  t.moveTo(x - width * 1.6, groundY + 3);
  t.quadTo(QPointF(x - width * 0.55, groundY - width * 0.4),
           QPointF(x - width * 0.5, groundY - width * 1.8));
  t.cubicTo(QPointF(x - width * 0.45, groundY * 0.6), QPointF(xt - width * 0.5, groundY * 0.3),
            QPointF(xt - width * 0.42, -10));
  t.lineTo(xt + width * 0.42, -10);
  t.cubicTo(QPointF(xt + width * 0.5, groundY * 0.3), QPointF(x + width * 0.45, groundY * 0.6),
            QPointF(x + width * 0.5, groundY - width * 1.8));
  t.quadTo(QPointF(x + width * 0.55, groundY - width * 0.4), QPointF(x + width * 1.6, groundY + 3));
  t.closeSubpath();
  // Below 6 units wide the texture would be too small to read, so a plain fill is used instead.
  if (width >= 6)
    textured(p, t, c, static_cast<std::uint32_t>(rng.next()), std::max(2.0, width * 0.25), 0.4);
  else {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(t);
  }
  // Rounded by light from the left, dark on the right.
  QLinearGradient across(x - width * 0.5, 0, x + width * 0.5, 0);
  // The shading gradient is pinned between the trunk's base edges and extends unchanged left and
  // right, so it matches the trunk near the ground and only approximates it where the column
  // leans.
  across.setColorAt(0, withAlpha(mix(c, QColor(200, 220, 210), 0.35), 60));
  across.setColorAt(0.35, QColor(0, 0, 0, 0));
  across.setColorAt(1, QColor(0, 0, 0, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(across);
  p.drawPath(t);
  // Broken stubs of old branches.
  p.setPen(QPen(c, std::max(1.0, width * 0.25), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 2; ++i) {
    const double y = rng.range(groundY * 0.15, groundY * 0.6);
    const double s = rng.chance(0.5) ? -1.0 : 1.0;
    // Places each stub on the leaning centre line at height y: at y = groundY the offset is 0, at
    // y = 0 it is the full lean. Halfway up, for example, it lies midway between x and xt. The
    // offset is then pushed to one side.
    const double bx = x + (xt - x) * (1 - y / groundY) + s * width * 0.4;
    p.drawLine(QPointF(bx, y),
               QPointF(bx + s * width * rng.range(0.8, 1.6), y - width * rng.range(0.3, 0.9)));
  }
}

// Fern of five to seven curved fronds fanned about straight up, 0.45 radians apart plus a small
// random twist. Six pairs of leaflets per frond shrink towards the tip.
void fern(QPainter &p, Rng &rng, QPointF base, double size, const QColor &c) {
  const int fronds = 5 + rng.below(3);
  for (int f = 0; f < fronds; ++f) {
    // For five fronds the offsets from vertical are -0.9, -0.45, 0, 0.45 and 0.9 radians, before
    // the random twist.
    const double a = -kPi / 2 + (f - (fronds - 1) / 2.0) * 0.45 + rng.range(-0.1, 0.1);
    const QPointF tip = base + QPointF(std::cos(a) * size, std::sin(a) * size * 0.8);
    const QPointF mid = (base + tip) / 2.0 + QPointF(0, -size * 0.15);
    QPainterPath stem(base);
    stem.quadTo(mid, tip);
    const QColor col = shade(c, rng.range(0.75, 1.2));
    p.setPen(QPen(col, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    for (int l = 1; l < 7; ++l) {
      const double t = l / 7.0;
      const QPointF at = stem.pointAtPercent(t);
      const double len = size * 0.18 * (1 - t * 0.7);
      // angleAtPercent gives degrees measured counter-clockwise with y up, so the frond direction
      // on screen is (cos, -sin). The vector n built from it is perpendicular to that direction,
      // giving leaflets on both sides.
      const double ang = stem.angleAtPercent(t) * kPi / 180.0;
      const QPointF n(-std::sin(ang), -std::cos(ang));
      p.drawLine(at, at + n * len);
      p.drawLine(at, at - n * len);
    }
  }
}

// Additive beam falling from the top edge: a quad that widens to 1.8 times its top width at the
// bottom and is offset sideways by slant. It fades from c to transparent along the same slant.
void lightShaft(QPainter &p, double xTop, double width, double slant, const QColor &c) {
  QLinearGradient g(0, 0, slant, kCellH);
  g.setColorAt(0, c);
  g.setColorAt(1, withAlpha(c, 0));
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(
      polygonPath({QPointF(xTop, -2), QPointF(xTop + width, -2),
                   QPointF(xTop + width * 1.8 + slant, kCellH), QPointF(xTop + slant, kCellH)}));
  p.restore();
}

// Plants a row of trees across the cell with uneven spacing. Each tree varies in height and base
// line. Leafy rows always use leafyTree; otherwise rows lower than 130 use pine about half the
// time and bareTree the rest, while taller rows are all bare.
void forestRow(QPainter &p, Rng &rng, double yBase, double height, double spacing,
               const QColor &trunk, const QColor &leaves, bool leafy) {
  // Starting up to one spacing left of 0 and continuing past kCellW + spacing makes trees overlap
  // both edges instead of leaving gaps.
  for (double x = rng.range(-spacing, 0); x < kCellW + spacing;
       x += spacing * rng.range(0.7, 1.3)) {
    const double h = height * rng.range(0.75, 1.2);
    const QPointF base(x, yBase + rng.range(-3, 3));
    if (leafy)
      leafyTree(p, rng, base, h, trunk, leaves);
    else if (height < 130 && rng.chance(0.5))
      pine(p, rng, base, h, leaves);
    else
      bareTree(p, rng, base, h, h * 0.05, trunk);
  }
}

// Perspective tunnel. The whole cell is first covered with rock texture, then rings are drawn from
// the mouth inwards. Each ring is a smaller, darker textured hole drawn nearer the vanishing
// point. Later rings paint over earlier ones, so the innermost ring ends up on top.
void tunnel(QPainter &p, Rng &rng, QPointF vanish, const QColor &rock, const QColor &deep,
            int rings, double openW, double openH) {
  p.save();
  // The rock nearest to the eye frames the picture; every ring further in is
  // smaller, closer to the vanishing point and darker.
  QPainterPath all;
  all.addRect(QRectF(-5, -5, kCellW + 10, kCellH + 10));
  textured(p, all, shade(rock, 0.8), static_cast<std::uint32_t>(rng.next()), 16, 0.45);
  const QPointF centre(kCellW / 2.0, kCellH / 2.0);
  for (int i = 0; i < rings; ++i) {
    const double t = static_cast<double>(i) / rings;
    // t^0.6 moves early rings towards the vanishing point quickly and later ones slowly, while (1
    // - t)^1.5 shrinks their size. With rings = 4 and i = 2, scale is about 0.354 and the
    // half-width is about 0.264 * kCellW * openW.
    const QPointF c = centre + (vanish - centre) * std::pow(t, 0.6);
    const double scale = std::pow(1.0 - t, 1.5);
    const double rx = kCellW * openW * (0.07 + 0.55 * scale);
    const double ry = kCellH * openH * (0.08 + 0.62 * scale);
    const QPainterPath hole =
        blob(rng, c + QPointF(rng.range(-8, 8), rng.range(-4, 4)), rx, ry, 0.2, 11);
    // depth reaches exactly 1 on the last ring, so the innermost ring is coloured almost wholly
    // deep and the first ring leans towards rock.
    const double depth = std::pow(static_cast<double>(i + 1) / rings, 0.7);
    textured(p, hole, shade(mix(rock, deep, 0.15 + depth * 0.85), rng.range(0.85, 1.1)),
             static_cast<std::uint32_t>(rng.next()), 9, 0.5);
    // The lip of each ring of rock casts a shadow inwards, so the rings read
    // as overlapping ledges rather than as bands.
    p.save();
    p.setClipPath(hole);
    p.setBrush(Qt::NoBrush);
    // Three strokes clipped to the hole, widest first, each with alpha 28. Their overlap makes the
    // shadow darkest right at the lip and fading inwards; the width shrinks for deeper rings.
    for (int k = 3; k >= 1; --k) {
      p.setPen(QPen(QColor(0, 0, 0, 28), (10 * (1 - t) + 4) * k, Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin));
      p.drawPath(hole);
    }
    p.restore();
    // Faint warm rim line whose alpha falls from 55 at the mouth towards 0 for the innermost
    // rings.
    p.setPen(QPen(withAlpha(mix(rock, QColor(255, 225, 180), 0.35), static_cast<int>(55 * (1 - t))),
                  1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hole);
  }
  p.restore();
}

// Hangs count stalactites from the line y between x0 and x1. Each is a triangle up to maxLen long,
// 12 to 25% as wide as long on each side, shaded dark-light-dark across its width to look round.
void stalactites(QPainter &p, Rng &rng, double y, double x0, double x1, int count, double maxLen,
                 const QColor &c) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(x0, x1);
    const double len = rng.range(maxLen * 0.3, maxLen);
    const double w = len * rng.range(0.12, 0.25);
    QLinearGradient g(x - w, 0, x + w, 0);
    g.setColorAt(0, shade(c, 0.35));
    g.setColorAt(0.4, shade(c, 0.8));
    g.setColorAt(1, shade(c, 0.3));
    p.setBrush(g);
    p.drawPath(polygonPath(
        {QPointF(x - w, y - 2), QPointF(x + w, y - 2), QPointF(x + rng.range(-1, 1), y + len)}));
  }
}

// Textured rock rectangle crossed by seven downward cracks of five jagged segments each.
void rockWall(QPainter &p, Rng &rng, const QRectF &r, const QColor &c) {
  QPainterPath path;
  path.addRect(r);
  textured(p, path, c, static_cast<std::uint32_t>(rng.next()), 14.0, 0.45);
  // Cracks.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 7; ++i) {
    QPointF at(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
    QPainterPath crack(at);
    for (int s = 0; s < 5; ++s) {
      at += QPointF(rng.range(-8, 8), rng.range(2, 9));
      crack.lineTo(at);
    }
    p.setPen(QPen(shade(c, 0.4), 1.0));
    p.drawPath(crack);
    // A lighter copy of each crack, offset slightly down and right, makes it read as a cut edge
    // rather than a flat line.
    p.setPen(QPen(withAlpha(shade(c, 1.5), 70), 0.7));
    p.drawPath(crack.translated(0.8, 0.6));
  }
}

// Wall torch drawn in its own frame around at, then scaled, so the bracket, shaft, flame and both
// glows all grow together. The flame tip is 30 units above the anchor.
void torch(QPainter &p, QPointF at, double scale) {
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  glow(p, QPointF(0, -14), 90, QColor(255, 140, 40, 120));
  glow(p, QPointF(0, -14), 30, QColor(255, 200, 120, 160));
  // Iron bracket and wooden shaft.
  p.setPen(QPen(QColor(40, 35, 30), 2.0));
  p.drawLine(QPointF(-6, 6), QPointF(0, 2));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 60, 35));
  p.drawPath(
      polygonPath({QPointF(-2.5, -6), QPointF(2.5, -6), QPointF(1.5, 16), QPointF(-1.5, 16)}));
  p.setBrush(QColor(50, 40, 30));
  p.drawRect(QRectF(-3.5, -8, 7, 4));
  // Flame.
  QPainterPath flame;
  flame.moveTo(-4, -8);
  flame.cubicTo(-6, -16, 0, -20, 0, -30);
  flame.cubicTo(2, -22, 7, -16, 4, -8);
  flame.closeSubpath();
  QLinearGradient g(0, -30, 0, -8);
  g.setColorAt(0, QColor(255, 240, 180, 220));
  g.setColorAt(0.5, QColor(255, 160, 40));
  g.setColorAt(1, QColor(200, 60, 10));
  p.setBrush(g);
  p.drawPath(flame);
  p.restore();
}

// Campfire in a local frame scaled about base. Burning fires get a large warm glow, five flames
// and rising sparks; dead fires get a small dim glow, embers and smoke. Random draws happen only
// in the branch taken, so the two states consume different amounts of the Rng.
void campfire(QPainter &p, Rng &rng, QPointF base, double scale, bool burning, double glowSize) {
  p.save();
  p.translate(base);
  p.scale(scale, scale);
  glow(p, QPointF(0, -8), (burning ? 110 : 40) * glowSize,
       burning ? QColor(255, 130, 40, 140) : QColor(200, 60, 20, 70));
  // Ring of stones.
  for (int i = 0; i < 9; ++i) {
    // Angles run from 0.05π to 0.95π, so with y pointing down the nine stones sit along the front
    // half of a flat ellipse, 22 wide and 4 deep.
    const double a = kPi * (0.05 + 0.9 * i / 8.0);
    const QPointF s(std::cos(a) * 22, 2 + std::sin(a) * 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 66, 60));
    p.drawEllipse(s, 5, 3.5);
  }
  // Logs.
  p.setPen(QPen(QColor(60, 38, 22), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-16, 2), QPointF(12, -6));
  p.drawLine(QPointF(16, 2), QPointF(-10, -7));
  p.setPen(QPen(QColor(40, 25, 15), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-4, 3), QPointF(4, -10));
  if (burning) {
    for (int i = 0; i < 5; ++i) {
      const double x = rng.range(-10, 10);
      const double h = rng.range(18, 34);
      QPainterPath flame;
      flame.moveTo(x - 6, -2);
      flame.cubicTo(x - 8, -h * 0.5, x + rng.range(-4, 4), -h * 0.7, x + rng.range(-3, 3), -h);
      flame.cubicTo(x + 3, -h * 0.6, x + 8, -h * 0.4, x + 6, -2);
      flame.closeSubpath();
      QLinearGradient g(0, -h, 0, 0);
      g.setColorAt(0, QColor(255, 240, 160, 200));
      g.setColorAt(0.4, QColor(255, 150, 30, 230));
      g.setColorAt(1, QColor(190, 40, 10, 240));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawPath(flame);
    }
    motes(p, rng, QRectF(-20, -70, 40, 40), 6, QColor(255, 180, 80, 220), 1.2);
  } else {
    // Embers and a thin thread of smoke.
    for (int i = 0; i < 9; ++i) {
      p.setPen(Qt::NoPen);
      // Green between 60 and 139 gives embers ranging from deep red to orange.
      p.setBrush(QColor(255, rng.below(80) + 60, 20, 220));
      p.drawEllipse(QPointF(rng.range(-10, 10), rng.range(-5, 1)), 1.6, 1.2);
    }
    QPainterPath smoke(QPointF(0, -6));
    smoke.cubicTo(QPointF(-8, -20), QPointF(8, -34), QPointF(-2, -54));
    p.setPen(QPen(QColor(150, 150, 150, 70), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smoke);
  }
  p.restore();
}

// Weathered signpost in a local frame: translated to base, rotated by tilt degrees, then scaled. A
// 40-unit post carries a 40 by 20 textured board with two rows of short scratch strokes.
void signpost(QPainter &p, Rng &rng, QPointF base, double scale, double tilt) {
  p.save();
  p.translate(base);
  p.rotate(tilt);
  p.scale(scale, scale);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(58, 40, 26));
  p.drawRect(QRectF(-2, -40, 4, 40));
  const QRectF board(-20, -44, 40, 20);
  QPainterPath path;
  path.addRect(board);
  textured(p, path, QColor(82, 62, 42), static_cast<std::uint32_t>(rng.next()), 5.0, 0.35);
  p.setPen(QPen(QColor(45, 30, 20), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(board);
  // Weathered scratches that were letters once.
  p.setPen(QPen(QColor(40, 28, 18, 200), 1.1));
  for (int row = 0; row < 2; ++row) {
    double x = -16;
    const double y = -38 + row * 8;
    // Strokes of 2 to 5 units separated by gaps of 1.5 to 3.5 continue until the start position
    // passes 14, so the last stroke may end a few units past it.
    while (x < 14) {
      const double w = rng.range(2, 5);
      p.drawLine(QPointF(x, y + rng.range(-1, 1)), QPointF(x + w, y + rng.range(-1, 1)));
      x += w + rng.range(1.5, 3.5);
    }
  }
  p.restore();
}

// Fills area with rows of invented glyphs. Each row is area.height() / lines tall, and glyphs are
// 60% of the row height. lines must be positive, since it divides the height.
void runes(QPainter &p, Rng &rng, const QRectF &area, const QColor &c, int lines) {
  p.save();
  p.setPen(QPen(c, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const double lineH = area.height() / lines;
  const double g = lineH * 0.6;
  for (int l = 0; l < lines; ++l) {
    double x = area.left() + rng.range(0, g);
    const double y = area.top() + l * lineH + lineH * 0.2;
    while (x + g < area.right()) {
      // Some 15% of positions are skipped as word gaps.
      if (rng.chance(0.15)) {
        x += g * 0.8;
        continue;
      }
      // Each glyph: a stem and two or three strokes.
      QPainterPath glyph;
      glyph.moveTo(x + g * 0.5, y);
      glyph.lineTo(x + g * 0.5, y + g);
      // rng.below(3) gives 0 to 2, so each glyph gets one to three side strokes off its stem.
      const int strokes = 1 + rng.below(3);
      for (int s = 0; s < strokes; ++s) {
        const double y0 = y + rng.range(0, g);
        glyph.moveTo(x + g * 0.5, y0);
        glyph.lineTo(x + (rng.chance(0.5) ? 0.0 : g), y0 + rng.range(-g * 0.4, g * 0.4));
      }
      p.drawPath(glyph);
      x += g * 1.1;
    }
  }
  p.restore();
}

// Scatters count coins around centre, up to two sizes either side and half a size above or below.
// Each coin is a flattened ellipse lit from its upper left. A single warm glow covering the pile
// is added last.
void coins(QPainter &p, Rng &rng, QPointF centre, int count, double size) {
  p.save();
  for (int i = 0; i < count; ++i) {
    const QPointF at =
        centre + QPointF(rng.range(-size * 2, size * 2), rng.range(-size, size) * 0.5);
    QRadialGradient g(at + QPointF(-size * 0.3, -size * 0.2), size);
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(0.6, QColor(220, 170, 50));
    g.setColorAt(1, QColor(130, 90, 20));
    p.setPen(QPen(QColor(90, 60, 10), 0.6));
    p.setBrush(g);
    p.drawEllipse(at, size, size * 0.55);
  }
  glow(p, centre, size * 5, QColor(255, 200, 80, 50));
  p.restore();
}

// Key outline made of a ring, a shaft and two teeth, rotated by angle degrees about at, with a
// dark hole punched through the bow.
void keyShape(QPainter &p, QPointF at, double size, const QColor &c, double angle) {
  p.save();
  p.translate(at);
  p.rotate(angle);
  p.setPen(QPen(shade(c, 0.5), size * 0.08));
  p.setBrush(c);
  QPainterPath key;
  key.addEllipse(QPointF(-size * 0.35, 0), size * 0.18, size * 0.18);
  key.addRect(QRectF(-size * 0.2, -size * 0.05, size * 0.6, size * 0.1));
  key.addRect(QRectF(size * 0.25, 0.0, size * 0.06, size * 0.14));
  key.addRect(QRectF(size * 0.34, 0.0, size * 0.06, size * 0.1));
  // Winding fill plus simplified() merges the overlapping parts into one outline, so the pen
  // strokes only the outer edge and not the seams between them.
  key.setFillRule(Qt::WindingFill);
  p.drawPath(key.simplified());
  p.setBrush(QColor(0, 0, 0, 160));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(-size * 0.35, 0), size * 0.08, size * 0.08);
  p.restore();
}

// Strongbox drawn in a 100-unit local frame scaled to size, with base at the bottom middle.
// Drawing order is shadow, side, textured front, iron bands, then either an open lid with a
// gold-filled mouth or a closed barrel lid with a lock plate.
void chest(QPainter &p, QPointF base, double size, bool open) {
  // A strongbox of planks bound with iron, seen a little from the right and
  // above: front, side and a rounded lid with a lock plate.
  p.save();
  p.translate(base);
  p.scale(size / 100.0, size / 100.0);
  const QColor wood(112, 66, 32);
  const QColor iron(64, 60, 56);
  const QColor rivet(150, 140, 124);
  // The front face spans x from -52 to 34 and y from -40 to 0. Adding depth to a front corner
  // gives the matching back corner.
  const double l = -52, r = 34, top = -40; // the front face
  const QPointF depth(14, -10);            // towards the back
  const QPen outline(QColor(26, 14, 8), 0.9);
  // Feet and shadow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawEllipse(QPointF(-4, -1), 60, 7);
  // Side face, in shade.
  const QPainterPath side =
      polygonPath({QPointF(r, 0), QPointF(r, top), QPointF(r, top) + depth, QPointF(r, 0) + depth});
  p.setPen(outline);
  p.setBrush(shade(wood, 0.55));
  p.drawPath(side);
  // Front face: planks with a grain.
  QPainterPath front;
  front.addRect(QRectF(l, top, r - l, -top));
  // A fixed texture seed gives every chest the same wood grain.
  textured(p, front, wood, 4101, 5, 0.3);
  p.setPen(QPen(shade(wood, 0.45), 0.8));
  for (int i = 1; i < 3; ++i)
    p.drawLine(QPointF(l, top * i / 3.0), QPointF(r, top * i / 3.0));
  QLinearGradient light(l, 0, r, 0);
  light.setColorAt(0, QColor(0, 0, 0, 70));
  light.setColorAt(0.45, QColor(255, 220, 160, 30));
  light.setColorAt(1, QColor(0, 0, 0, 90));
  p.setPen(outline);
  p.setBrush(light);
  p.drawPath(front);
  // Iron bands and corners, with rivets.
  p.setBrush(iron);
  // Four bands, each carrying three rivets; the brush is swapped to rivet colour and back for each
  // band.
  for (double x : {l, l + 18.0, r - 24.0, r - 6.0}) {
    p.drawRect(QRectF(x, top, 6, -top));
    p.setBrush(rivet);
    for (double y : {top + 5.0, top / 2, -5.0})
      p.drawEllipse(QPointF(x + 3, y), 1.2, 1.2);
    p.setBrush(iron);
  }
  p.drawPath(polygonPath({QPointF(r, top + 6), QPointF(r, top) + depth + QPointF(0, 6),
                          QPointF(r, top) + depth + QPointF(0, 11), QPointF(r, top + 11)}));
  if (open) {
    // The lid thrown back, its inside dark; gold glinting in the box.
    const QPointF hinge(0, top);
    // The open lid rises 40 units behind the back edge. Its two iron straps are drawn as
    // parallelograms at the same x positions as the front bands.
    const QPainterPath lid =
        polygonPath({QPointF(l, top) + depth, QPointF(r, top) + depth,
                     QPointF(r + 4, top - 40) + depth, QPointF(l + 4, top - 40) + depth});
    QLinearGradient inside(0, top - 56, 0, top);
    inside.setColorAt(0, shade(wood, 0.5));
    inside.setColorAt(1, shade(wood, 0.3));
    p.setPen(outline);
    p.setBrush(inside);
    p.drawPath(lid);
    p.setBrush(iron);
    for (double x : {l + 18.0, r - 24.0})
      p.drawPath(
          polygonPath({QPointF(x, top) + depth, QPointF(x + 6, top) + depth,
                       QPointF(x + 10, top - 40) + depth, QPointF(x + 4, top - 40) + depth}));
    // The mouth of the box.
    const QPainterPath mouth = polygonPath(
        {QPointF(l, top), QPointF(r, top), QPointF(r, top) + depth, QPointF(l, top) + depth});
    p.setBrush(QColor(22, 12, 8));
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
      // Coin positions come from fixed arithmetic on i rather than from an Rng, so every open
      // chest shows the same heap.
      const double x = l + 6 + (i * 37) % 80, y = top - 2 - (i * 13) % 8;
      p.setBrush(i % 3 ? QColor(230, 180, 60) : QColor(255, 226, 120));
      p.drawEllipse(QPointF(x, y), 4, 1.8);
    }
    p.restore();
    glow(p, QPointF(-8, top - 4), 30, QColor(255, 200, 90, 60));
  } else {
    // The rounded lid: a half barrel over the box.
    QPainterPath lid;
    lid.moveTo(l, top);
    // The closed lid is a half barrel. The cubic's control points 22 units above the top edge make
    // it bulge upward, and lidTop extends the same curve back along depth.
    lid.cubicTo(l, top - 22, r, top - 22, r, top);
    lid.closeSubpath();
    QPainterPath lidSide;
    lidSide.moveTo(QPointF(r, top));
    lidSide.cubicTo(QPointF(r, top - 22), QPointF(r, top - 22) + depth, QPointF(r, top) + depth);
    lidSide.closeSubpath();
    QPainterPath lidTop;
    lidTop.moveTo(l, top);
    lidTop.cubicTo(QPointF(l, top - 22), QPointF(r, top - 22), QPointF(r, top));
    lidTop.cubicTo(QPointF(r, top - 22) + depth, QPointF(r, top - 22) + depth,
                   QPointF(r, top) + depth);
    lidTop.cubicTo(QPointF(r, top - 22) + depth, QPointF(l, top - 22) + depth,
                   QPointF(l, top) + depth);
    lidTop.closeSubpath();
    QLinearGradient g(0, top - 24, 0, top);
    g.setColorAt(0, shade(wood, 1.25));
    g.setColorAt(1, shade(wood, 0.75));
    p.setPen(outline);
    p.setBrush(g);
    p.drawPath(lidTop.united(lid));
    p.setBrush(shade(wood, 0.5));
    p.drawPath(lidSide);
    p.setBrush(iron);
    p.drawRect(QRectF(l, top - 3, r - l, 4));
    for (double x : {l + 18.0, r - 24.0}) {
      QPainterPath band;
      band.moveTo(x, top);
      band.cubicTo(x, top - 22, x + 6, top - 22, x + 6, top);
      band.closeSubpath();
      p.drawPath(band.translated(0, 0));
      p.drawRect(QRectF(x, top - 17, 6, 17));
    }
    // Lock plate and keyhole.
    p.setBrush(QColor(150, 120, 60));
    p.drawRoundedRect(QRectF(-14, top - 6, 12, 14), 2, 2);
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(QPointF(-8, top), 1.6, 1.6);
    p.drawRect(QRectF(-8.6, top, 1.2, 4));
  }
  p.restore();
}

// Four-pane window. When lit it is filled warm and gets a glow 2.5 times its width; otherwise it
// is dark with no glow.
void window(QPainter &p, const QRectF &r, bool lit) {
  p.save();
  p.setPen(QPen(QColor(35, 25, 18), 1.5));
  p.setBrush(lit ? QColor(255, 190, 90) : QColor(25, 28, 38));
  p.drawRect(r);
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  if (lit) glow(p, r.center(), r.width() * 2.5, QColor(255, 160, 60, 70));
  p.restore();
}

// Cottage drawn onto walls: textured stone with course lines, a textured triangular roof, and
// either a door between two windows or one centred window. In the door layout only the left window
// can be lit.
void house(QPainter &p, Rng &rng, const QRectF &walls, const QColor &wall, const QColor &roof,
           bool litWindow, bool door) {
  p.save();
  QPainterPath body;
  body.addRect(walls);
  textured(p, body, wall, static_cast<std::uint32_t>(rng.next()), 6.0, 0.3);
  // Stone courses.
  p.setPen(QPen(withAlpha(shade(wall, 0.5), 110), 0.7));
  // Course lines every 6 units from the top, stopping above the bottom edge.
  for (double y = walls.top() + 6; y < walls.bottom(); y += 6)
    p.drawLine(QPointF(walls.left(), y), QPointF(walls.right(), y));
  // Roof.
  const double overhang = walls.width() * 0.1;
  // The roof peak rises 60% of the wall height above the walls, and the eaves overhang each side
  // by 10% of the width.
  const QPainterPath roofPath =
      polygonPath({QPointF(walls.left() - overhang, walls.top()),
                   QPointF(walls.center().x(), walls.top() - walls.height() * 0.6),
                   QPointF(walls.right() + overhang, walls.top())});
  textured(p, roofPath, roof, static_cast<std::uint32_t>(rng.next()), 4.0, 0.35);
  p.setPen(QPen(shade(roof, 0.5), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(roofPath);
  const double ww = walls.width() * 0.18;
  if (door) {
    const QRectF d(walls.center().x() - ww * 0.6, walls.bottom() - walls.height() * 0.5, ww * 1.2,
                   walls.height() * 0.5);
    p.setPen(QPen(QColor(30, 20, 12), 1));
    p.setBrush(QColor(70, 45, 25));
    p.drawRect(d);
    window(p,
           QRectF(walls.left() + walls.width() * 0.1, walls.top() + walls.height() * 0.25, ww, ww),
           litWindow);
    window(p,
           QRectF(walls.right() - walls.width() * 0.1 - ww, walls.top() + walls.height() * 0.25, ww,
                  ww),
           false);
  } else {
    window(p, QRectF(walls.center().x() - ww / 2, walls.top() + walls.height() * 0.3, ww, ww),
           litWindow);
  }
  p.restore();
}

// Street lantern in a local frame at at: a 34-unit post, lamp box centred 38 units up, cap, and a
// glow around the lamp.
void lantern(QPainter &p, QPointF at, double scale) {
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  glow(p, QPointF(0, -38), 60, QColor(255, 170, 70, 110));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 28, 26));
  p.drawRect(QRectF(-1.5, -34, 3, 34));
  p.drawRect(QRectF(-5, -44, 10, 2));
  p.setBrush(QColor(255, 200, 110));
  p.drawRect(QRectF(-4, -42, 8, 8));
  p.setBrush(QColor(30, 28, 26));
  p.drawPath(polygonPath({QPointF(-6, -44), QPointF(0, -49), QPointF(6, -44)}));
  p.restore();
}

// Darkens an image towards its edges in place. The image must use a 32-bit per pixel format, since
// each scan line is read as QRgb values.
void vignette(QImage &img, double strength) {
  const double cx = img.width() / 2.0;
  const double cy = img.height() / 2.0;
  for (int y = 0; y < img.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double dx = (x - cx) / cx;
      const double dy = (y - cy) / cy;
      // Distance is normalised so the image centre is 0. Horizontal distance is weighted by 0.8 so
      // the falloff is gentler sideways, and the whole is divided by 1.15.
      const double d = std::sqrt(dx * dx * 0.8 + dy * dy) / 1.15;
      // At a corner d is about 1.167, d^2.2 about 1.404, so a strength of 0.5 leaves about 30%
      // brightness while the centre keeps 100%. Strengths above about 0.71 drive the outermost
      // pixels to black through the clamp.
      const double f = 1.0 - strength * std::pow(std::clamp(d, 0.0, 1.2), 2.2);
      const QRgb c = line[x];
      line[x] = qRgba(clampByte(static_cast<int>(qRed(c) * f)),
                      clampByte(static_cast<int>(qGreen(c) * f)),
                      clampByte(static_cast<int>(qBlue(c) * f)), qAlpha(c));
    }
  }
}

// Adds repeatable monochrome noise in place: each pixel gets the same offset on all three
// channels, chosen by hashing its position with seed. As with vignette, the image must be 32 bits
// per pixel.
void grain(QImage &img, std::uint32_t seed, int amount) {
  for (int y = 0; y < img.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // The offset lies in [-amount, amount]. For example, amount 6 gives one of 13 values from -6
      // to 6, and amount 0 leaves the image unchanged.
      const int n =
          static_cast<int>(hash2(x, y, seed) % static_cast<unsigned>(2 * amount + 1)) - amount;
      const QRgb c = line[x];
      line[x] = qRgba(clampByte(qRed(c) + n), clampByte(qGreen(c) + n), clampByte(qBlue(c) + n),
                      qAlpha(c));
    }
  }
}

// Face features scaled to radius r around c: shadowed sockets, eyes with optional glow, brows,
// nose and mouth. The expression comes from smile and sad, with sad taking precedence over smile
// for the brows and smile taking precedence for the mouth.
void face(QPainter &p, QPointF c, double r, const QColor &skin, bool smile, bool sad,
          double eyeGlow, const QColor &eyeColour) {
  p.save();
  const double ey = c.y() - r * 0.1;
  const double ex = r * 0.36;
  // Eye sockets in shadow, then the eyes.
  p.setPen(Qt::NoPen);
  p.setBrush(withAlpha(shade(skin, 0.6), 160));
  p.drawEllipse(QPointF(c.x() - ex, ey), r * 0.24, r * 0.17);
  p.drawEllipse(QPointF(c.x() + ex, ey), r * 0.24, r * 0.17);
  p.setBrush(QColor(235, 230, 215));
  p.drawEllipse(QPointF(c.x() - ex, ey), r * 0.16, r * 0.1);
  p.drawEllipse(QPointF(c.x() + ex, ey), r * 0.16, r * 0.1);
  p.setBrush(eyeColour);
  p.drawEllipse(QPointF(c.x() - ex, ey), r * 0.08, r * 0.09);
  p.drawEllipse(QPointF(c.x() + ex, ey), r * 0.08, r * 0.09);
  if (eyeGlow > 0) {
    glow(p, QPointF(c.x() - ex, ey), r * 0.5 * eyeGlow, withAlpha(eyeColour, 160));
    glow(p, QPointF(c.x() + ex, ey), r * 0.5 * eyeGlow, withAlpha(eyeColour, 160));
  }
  // Brows.
  p.setPen(QPen(shade(skin, 0.4), std::max(1.0, r * 0.07), Qt::SolidLine, Qt::RoundCap));
  // With y pointing down, a positive tilt lowers the inner ends of the brows into a frown, and a
  // negative one raises them into a worried look; a smile keeps them level.
  const double tilt = sad ? -r * 0.08 : (smile ? 0.0 : r * 0.06);
  p.drawLine(QPointF(c.x() - ex - r * 0.18, ey - r * 0.2 - tilt),
             QPointF(c.x() - ex + r * 0.16, ey - r * 0.2 + tilt));
  p.drawLine(QPointF(c.x() + ex - r * 0.16, ey - r * 0.2 + tilt),
             QPointF(c.x() + ex + r * 0.18, ey - r * 0.2 - tilt));
  // Nose.
  p.setPen(QPen(shade(skin, 0.55), std::max(0.8, r * 0.05), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(c.x(), ey + r * 0.05), QPointF(c.x() + r * 0.06, c.y() + r * 0.3));
  p.drawLine(QPointF(c.x() + r * 0.06, c.y() + r * 0.3),
             QPointF(c.x() - r * 0.06, c.y() + r * 0.32));
  // Mouth.
  QPainterPath mouth;
  const double my = c.y() + r * 0.52;
  mouth.moveTo(c.x() - r * 0.25, my);
  // The quad control point below the mouth line bends it downward in the middle, a smile; a
  // negative bend arches it into a frown.
  const double bend = smile ? r * 0.16 : (sad ? -r * 0.12 : 0.0);
  mouth.quadTo(QPointF(c.x(), my + bend), QPointF(c.x() + r * 0.25, my));
  p.setPen(QPen(QColor(90, 35, 30), std::max(0.9, r * 0.06), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);
  p.restore();
}

// Draws a standing figure described by who into box. All drawing happens in a fixed 160 by 220
// frame that is stretched to the box, so non-square boxes distort the figure. Paint order does the
// layering: staff, body, arms, hood and long hair are behind the head, and hair, beard, face, hat
// and crown go in front.
void person(QPainter &p, const Person &who, const QRectF &box) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / 160.0, box.height() / 220.0);
  // In a 160 x 220 frame: feet at 214, head centred near 46.
  const double w = who.width;
  // With headScale 1 the head radius is 22, its centre is at (80, 46) and the shoulders at y = 72.
  // A larger head pushes the shoulders down with it.
  const double headR = 22.0 * who.headScale;
  const QPointF headC(80, 24 + headR);
  const double shoulderY = headC.y() + headR + 4;
  const QColor outline(15, 10, 8, 200);

  // Shadow on the ground.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawEllipse(QPointF(80, 213), 40 * w, 6);

  // The staff is drawn before the body so the figure stands in front of it.
  if (who.staff) {
    p.setPen(QPen(QColor(80, 55, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(130, 30), QPointF(124, 214));
    glow(p, QPointF(130, 28), 18, QColor(140, 200, 255, 120));
  }

  // Legs or robe.
  auto clothBrush = [&](const QColor &c, double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, shade(c, 0.6));
    g.setColorAt(0.35, shade(c, 1.2));
    g.setColorAt(1, shade(c, 0.5));
    return QBrush(g);
  };
  p.setPen(QPen(outline, 1.5));
  if (who.robe) {
    p.setBrush(clothBrush(who.cloth, 80 - 45 * w, 80 + 45 * w));
    p.drawPath(polygonPath({QPointF(80 - 30 * w, shoulderY), QPointF(80 + 30 * w, shoulderY),
                            QPointF(80 + 46 * w, 212), QPointF(80 - 46 * w, 212)}));
    p.setPen(QPen(withAlpha(shade(who.cloth, 0.4), 160), 1.2));
    p.drawLine(QPointF(80 - 10 * w, shoulderY + 40), QPointF(80 - 16 * w, 210));
    p.drawLine(QPointF(80 + 12 * w, shoulderY + 40), QPointF(80 + 20 * w, 210));
  } else {
    p.setBrush(clothBrush(who.cloth2, 50, 110));
    p.drawPath(polygonPath({QPointF(80 - 22 * w, 140), QPointF(80 - 2, 140), QPointF(80 - 6, 210),
                            QPointF(80 - 22 * w, 210)}));
    p.drawPath(polygonPath({QPointF(80 + 2, 140), QPointF(80 + 22 * w, 140),
                            QPointF(80 + 22 * w, 210), QPointF(80 + 6, 210)}));
    p.setBrush(QColor(45, 30, 20));
    p.drawRoundedRect(QRectF(80 - 26 * w, 204, 22 * w, 10), 3, 3);
    p.drawRoundedRect(QRectF(80 + 4, 204, 22 * w, 10), 3, 3);
    // Tunic.
    p.setBrush(clothBrush(who.cloth, 80 - 36 * w, 80 + 36 * w));
    p.drawPath(polygonPath({QPointF(80 - 30 * w, shoulderY), QPointF(80 + 30 * w, shoulderY),
                            QPointF(80 + 34 * w, 150), QPointF(80 - 34 * w, 150)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 35, 20));
    p.drawRect(QRectF(80 - 32 * w, 128, 64 * w, 6));
    p.setBrush(QColor(190, 160, 80));
    p.drawRect(QRectF(76, 127, 8, 8));
  }
  // Arms.
  p.setPen(QPen(outline, 1.5));
  p.setBrush(clothBrush(who.robe ? who.cloth : who.cloth2, 0, 160));
  p.drawPath(
      polygonPath({QPointF(80 - 30 * w, shoulderY + 2), QPointF(80 - 42 * w, shoulderY + 60),
                   QPointF(80 - 32 * w, shoulderY + 64), QPointF(80 - 22 * w, shoulderY + 14)}));
  p.drawPath(
      polygonPath({QPointF(80 + 30 * w, shoulderY + 2), QPointF(80 + 42 * w, shoulderY + 60),
                   QPointF(80 + 32 * w, shoulderY + 64), QPointF(80 + 22 * w, shoulderY + 14)}));
  p.setBrush(who.skin);
  p.drawEllipse(QPointF(80 - 38 * w, shoulderY + 66), 6, 7);
  p.drawEllipse(QPointF(80 + 38 * w, shoulderY + 66), 6, 7);
  if (who.staff) {
    p.setBrush(who.skin);
    p.drawEllipse(QPointF(126, 110), 6, 7);
  }

  // Neck and head.
  p.setBrush(shade(who.skin, 0.8));
  p.drawRect(QRectF(74, headC.y() + headR - 6, 12, 12));
  if (who.hood) {
    p.setBrush(shade(who.cloth, 0.8));
    // A fixed seed gives every hood the same outline and keeps person from needing a random
    // generator of its own.
    Rng hoodRng(7);
    p.drawPath(blob(hoodRng, headC + QPointF(0, -2), headR * 1.45, headR * 1.5, 0.05, 12));
  }
  // Long hair is painted before the head as a backdrop and is skipped under a hood.
  if (who.longHair && !who.hood) {
    p.setBrush(who.hair);
    p.drawRoundedRect(QRectF(headC.x() - headR * 1.15, headC.y() - headR, headR * 2.3, headR * 2.9),
                      headR, headR);
  }
  QRadialGradient skin(headC + QPointF(-headR * 0.3, -headR * 0.3), headR * 1.4);
  skin.setColorAt(0, shade(who.skin, 1.15));
  skin.setColorAt(1, shade(who.skin, 0.65));
  p.setBrush(skin);
  p.drawEllipse(headC, headR * 0.92, headR);
  if (!who.hood) {
    p.setPen(Qt::NoPen);
    p.setBrush(who.hair);
    QPainterPath hair;
    hair.moveTo(headC + QPointF(-headR * 0.95, 0));
    hair.quadTo(headC + QPointF(-headR, -headR * 1.25), headC + QPointF(0, -headR * 1.08));
    hair.quadTo(headC + QPointF(headR, -headR * 1.25), headC + QPointF(headR * 0.95, 0));
    hair.quadTo(headC + QPointF(0, -headR * 0.7), headC + QPointF(-headR * 0.95, 0));
    p.drawPath(hair);
  }
  if (who.beard) {
    p.setPen(Qt::NoPen);
    p.setBrush(who.beardColour);
    QPainterPath beard;
    beard.moveTo(headC + QPointF(-headR * 0.85, headR * 0.1));
    beard.quadTo(headC + QPointF(-headR * 0.6, headR * 2.4), headC + QPointF(0, headR * 2.6));
    beard.quadTo(headC + QPointF(headR * 0.6, headR * 2.4),
                 headC + QPointF(headR * 0.85, headR * 0.1));
    beard.quadTo(headC + QPointF(0, headR * 0.9), headC + QPointF(-headR * 0.85, headR * 0.1));
    p.drawPath(beard);
  }
  face(p, headC, headR, who.skin, who.smile, who.sad);
  if (who.beard) {
    // Moustache over the mouth.
    p.setPen(QPen(shade(who.beardColour, 0.85), headR * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(headC + QPointF(-headR * 0.35, headR * 0.45),
               headC + QPointF(headR * 0.35, headR * 0.45));
  }
  if (who.pointedHat) {
    p.setPen(QPen(outline, 1.2));
    p.setBrush(who.hatColour);
    p.drawPath(polygonPath({headC + QPointF(-headR * 1.5, -headR * 0.55),
                            headC + QPointF(headR * 0.3, -headR * 3.2),
                            headC + QPointF(headR * 1.5, -headR * 0.55)}));
    p.setBrush(shade(who.hatColour, 0.7));
    p.drawEllipse(headC + QPointF(0, -headR * 0.6), headR * 1.6, headR * 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 220, 120));
    p.drawEllipse(headC + QPointF(-headR * 0.2, -headR * 1.6), 2.5, 2.5);
    p.drawEllipse(headC + QPointF(headR * 0.3, -headR * 1.1), 2, 2);
  }
  if (who.crown) {
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(230, 190, 70));
    p.drawPath(polygonPath(
        {headC + QPointF(-headR * 0.8, -headR * 0.8), headC + QPointF(-headR * 0.8, -headR * 1.35),
         headC + QPointF(-headR * 0.4, -headR * 1.05), headC + QPointF(0, -headR * 1.45),
         headC + QPointF(headR * 0.4, -headR * 1.05), headC + QPointF(headR * 0.8, -headR * 1.35),
         headC + QPointF(headR * 0.8, -headR * 0.8)}));
  }
  p.restore();
}

// Solid figure of the given height standing at feet: a head centred 88% of the height up, and one
// outline for shoulders, body and legs. The legs split at 35% of the height.
void personSilhouette(QPainter &p, QPointF feet, double height, const QColor &c) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  const double h = height;
  p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.88), h * 0.075, h * 0.09);
  p.drawPath(polygonPath(
      {QPointF(feet.x() - h * 0.12, feet.y() - h * 0.76),
       QPointF(feet.x() + h * 0.12, feet.y() - h * 0.76),
       QPointF(feet.x() + h * 0.14, feet.y() - h * 0.4), QPointF(feet.x() + h * 0.07, feet.y()),
       QPointF(feet.x() + h * 0.01, feet.y()), QPointF(feet.x(), feet.y() - h * 0.35),
       QPointF(feet.x() - h * 0.01, feet.y()), QPointF(feet.x() - h * 0.07, feet.y()),
       QPointF(feet.x() - h * 0.14, feet.y() - h * 0.4)}));
  p.restore();
}

} // namespace art
