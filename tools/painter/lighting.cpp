// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The light of the scenes on the figures and monsters that stand in them.
//
// Every figure is drawn lit brightly from the upper left, the same for all.
// Over a dark room that looks pasted on, so once a figure is painted it is
// toned to the room it stands in: darker and in the room's tint, brighter on
// the side the room's light comes from, with a thin edge of that light on
// its outline, the far side in shade, and a soft shadow on the ground cast
// away from the light. The pass works on the finished pixels, in proportion
// to the picture's size, so the 2x pictures get the same light.
#include "catalog.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace art {
namespace {

// Where a picture stands and how that room lights it.
struct Light {
  const char *id;
  double side;  // where the light comes from: -1 left, 1 right, 0 above
  QColor tint;  // the room's colour, multiplied into the figure
  double level; // how much of the drawn brightness the room leaves
  QColor edge;  // the colour of the light on the outline
  bool ground;  // stands on the ground: casts a shadow
};

// The rooms' lights.
// clang-format off
const QColor kMoon     {150, 178, 205};  // the forests under the vault
const QColor kMoonEdge {150, 200, 235};
const QColor kTorch    {255, 196, 140};  // torch-lit caves
const QColor kTorchEdge{255, 170, 80};
const QColor kEmber    {255, 222, 186};  // the same, further from the torch
const QColor kCrystal  {170, 215, 205};  // the first cave's green light
const QColor kMist     {175, 182, 200};  // the cemetery
const QColor kDusk     {245, 196, 168};  // desert and wasteland under a red sky
const QColor kDuskEdge {255, 170, 120};
const QColor kSect     {220, 160, 190};  // the sect's red and purple rooms
const QColor kSectEdge {255, 90, 120};
const QColor kCastle   {185, 225, 185};  // the witch's green torches
const QColor kLamp     {240, 205, 165};  // the town's lamps

const Light kLights[] = {
  // monsters
  {"lobo",        -0.6, kMoon,    0.70, kMoonEdge,  true },
  {"arana",       -0.6, kMoon,    0.74, kMoonEdge,  false},
  {"murcielago",  -1.0, kCrystal, 0.74, kMoonEdge,  false},
  {"murcielagoa", -0.6, kMoon,    0.74, kMoonEdge,  false},
  {"orco",        -0.6, kMoon,    0.68, kMoonEdge,  true },
  {"enemalo",     -1.0, kTorch,   0.72, kTorchEdge, true },
  {"murcazul",    -1.0, kTorch,   0.74, kTorchEdge, false},
  {"troll",        0.6, kDusk,    0.74, kDuskEdge,  true },
  {"drago",        0.6, kDusk,    0.78, kDuskEdge,  true },
  {"fantasma",     0.0, kMist,    0.92, kMoonEdge,  false},
  {"demonio",      0.0, kMist,    0.72, kMoonEdge,  true },
  {"trollg",       0.6, kDusk,    0.74, kDuskEdge,  true },
  {"sacerdote",    0.0, kSect,    0.76, kSectEdge,  true },
  {"vampiro",      0.6, kDusk,    0.74, kDuskEdge,  true },
  {"licantropo",   0.6, kDusk,    0.74, kDuskEdge,  true },
  {"elemental",    0.6, kDusk,    0.88, kDuskEdge,  false},
  {"di",           0.6, kDusk,    0.86, kDuskEdge,  true },
  {"oso",          1.0, kTorch,   0.72, kTorchEdge, true },
  {"v",            0.0, kCastle,  0.80, kCastle,    false},
  // people
  {"eru",         -1.0, kCrystal, 0.76, kMoonEdge,  true },
  {"vendedor",    -0.6, kMoon,    0.74, kMoonEdge,  true },
  {"gnomo1",      -1.0, kTorch,   0.76, kTorchEdge, true },
  {"nene",        -0.6, kMoon,    0.74, kMoonEdge,  true },
  {"elfa",        -0.6, kMoon,    0.76, kMoonEdge,  true },
  {"adivino",      0.6, kLamp,    0.76, kTorchEdge, true },
  {"sabio",        0.6, kLamp,    0.76, kTorchEdge, true },
  {"guarda",       1.0, kLamp,    0.76, kTorchEdge, true },
  {"maurkv",      -0.6, kMoon,    0.70, kMoonEdge,  true },
  {"maurkm",      -0.6, kMoon,    0.70, kMoonEdge,  true },
  {"her1",         0.0, kSect,    0.74, kSectEdge,  true },
  {"her2",         0.0, kSect,    0.74, kSectEdge,  true },
  {"her3",         0.0, kSect,    0.74, kSectEdge,  true },
  {"bruja",        0.0, kSect,    0.76, kSectEdge,  true },
  {"gu",           0.6, kDusk,    0.80, kDuskEdge,  true },
  {"trog1",        0.6, kDusk,    0.74, kDuskEdge,  true },
  {"trog2",        0.6, kDusk,    0.74, kDuskEdge,  true },
  {"trog3",        0.6, kDusk,    0.74, kDuskEdge,  true },
  {"osom",         1.0, kTorch,   0.72, kTorchEdge, true },
  {"osod",         1.0, kTorch,   0.72, kTorchEdge, true },
  // remains and the chest in the torch-lit caves
  {"esqueleto",   -1.0, kEmber,   0.80, kTorchEdge, true },
  {"cofa",        -1.0, kTorch,   0.78, kTorchEdge, true },
  {"cofc",        -1.0, kTorch,   0.78, kTorchEdge, true },
};
// clang-format on

const Light *lightOf(const char *id) {
  for (const Light &l : kLights)
    if (std::strcmp(l.id, id) == 0) return &l;
  return nullptr;
}

int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// A soft shadow on the ground under the figure's feet, cast away from the light.
void groundShadow(QImage &img, const Light &light) {
  const int w = img.width(), h = img.height();
  int feet = -1;
  for (int y = h - 1; y >= 0 && feet < 0; --y) {
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (qAlpha(line[x]) > 160) {
        feet = y;
        break;
      }
  }
  if (feet < 0) return;
  // The width of what stands on the ground: the lowest tenth of the figure.
  int left = w, right = -1;
  for (int y = std::max(0, feet - h / 10); y <= feet; ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (qAlpha(line[x]) > 160) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  }
  const double spread = right - left;
  const double rx = std::max(spread * 0.62, w * 0.16);
  const double ry = std::max(h * 0.045, 2.0);
  const QPointF centre((left + right) / 2.0 - light.side * rx * 0.28,
                       std::min(feet - ry * 0.25, h - ry * 0.9));
  QRadialGradient g(QPointF(0, 0), 1.0);
  g.setColorAt(0.0, QColor(0, 0, 0, 150));
  g.setColorAt(0.55, QColor(0, 0, 0, 95));
  g.setColorAt(1.0, QColor(0, 0, 0, 0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
  p.translate(centre);
  p.scale(rx, ry);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
}

} // namespace

void lightInScene(QImage &img, const char *id) {
  const Light *light = lightOf(id);
  if (!light || img.isNull()) return;
  const int w = img.width(), h = img.height();
  // How far the light's edge reaches into the outline, in device pixels.
  const int reach = std::max(1, static_cast<int>(std::lround(std::min(w, h) / 70.0)));
  const int dx = light->side > 0.2 ? reach : light->side < -0.2 ? -reach : 0;
  const int dy = -reach; // the light comes from above as well
  std::vector<int> alpha(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    for (int x = 0; x < w; ++x)
      alpha[static_cast<std::size_t>(y) * w + x] = qAlpha(line[x]);
  }
  const auto alphaAt = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    return alpha[static_cast<std::size_t>(y) * w + x];
  };
  const double tr = light->tint.redF(), tg = light->tint.greenF(), tb = light->tint.blueF();
  for (int y = 0; y < h; ++y) {
    auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int a = qAlpha(line[x]);
      if (a == 0) continue;
      // Brighter towards the light, darker away from it and towards the feet.
      const double across = (static_cast<double>(x) / w - 0.5) * 2.0 * light->side;
      const double down = static_cast<double>(y) / h;
      double f = light->level * (1.0 + 0.28 * across) * (1.08 - 0.22 * down * down);
      // The outline facing the light catches it; the far side is in shade.
      const double lit = (1.0 - alphaAt(x + dx, y + dy) / 255.0) * a / 255.0;
      const double shaded = dx == 0 ? 0.0 : (1.0 - alphaAt(x - 2 * dx, y) / 255.0) * a / 255.0;
      f *= 1.0 - 0.35 * shaded;
      const double edge = 0.55 * lit;
      const QRgb c = line[x];
      line[x] =
          qRgba(std::min(a, channel(qRed(c) * f * tr + edge * light->edge.red() * a / 255.0)),
                std::min(a, channel(qGreen(c) * f * tg + edge * light->edge.green() * a / 255.0)),
                std::min(a, channel(qBlue(c) * f * tb + edge * light->edge.blue() * a / 255.0)), a);
    }
  }
  if (light->ground) groundShadow(img, *light);
}

} // namespace art
