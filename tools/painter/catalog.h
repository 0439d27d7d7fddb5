// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of everything the painter makes: the picture strips cell by cell,
// the pictures that stand over a room, and the icons.
#pragma once

#include "art.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace art {

// A room picture: one cell of a strip, painted in a kCellW x kCellH frame.
using ScenePaint = void (*)(QPainter &, Rng &);
struct Scene {
  ScenePaint paint;
  const char *what; // what the cell shows, for the contact sheet
};
// How a strip's bitmap stores its colours: three bytes a pixel, or one byte
// into a palette of 256 colours chosen for the picture.
enum class Colours { TrueColour, Palette256 };
struct Strip {
  const char *file;
  std::array<Scene, 4> cells; // 0 top left, 1 top right, 2 bottom left, 3 bottom right
  Colours colours = Colours::TrueColour;
};

// A picture on a transparent background, painted in a w x h frame.
using PicturePaint = void (*)(QPainter &, Rng &);
struct Picture {
  const char *id; // file name without ".png"
  int w;
  int h;
  PicturePaint paint;
};

// Strips, in the order of their numbers.
std::vector<Strip> openingStrips(); // 1 start caves, 2 forest, 3 clearings, 4 forest edges
std::vector<Strip> townStrips();    // 5 to 8: streets, houses, shops, wasteland
std::vector<Strip> caveStrips();    // 9 to 12: torch-lit caves, rocks, altar
std::vector<Strip> farStrips();     // 13 to 18: cemetery, dragon, sect, desert, castle
std::vector<Strip> endingStrips();  // the ending's two strips

std::vector<Picture> monsterPictures();
std::vector<Picture> figurePictures();
std::vector<Picture> objectPictures();
std::vector<Picture> iconPictures();
// The application's icon, "velmarok" of iconPictures().
Picture appIconPicture();

// Tones a finished figure, monster or thing to the room it stands in (see
// lighting.cpp); pictures without a room of their own are left as drawn.
void lightInScene(QImage &premultiplied, const char *id);

// Rendering.
// `scale` paints at that many times the drawn size, from the same drawing.
QImage renderScene(const Scene &scene, const char *file, int cell, int scale = 1);
QImage renderStrip(const Strip &strip, int scale = 1);
QImage renderPicture(const Picture &picture, int scale = 1);
// The same picture scaled to another size, painted at that size (not resampled).
QImage renderPicture(const Picture &picture, QSize size);
// The same picture as a scalable vector drawing; false if the file cannot be written.
bool writeSvg(const Picture &picture, const QString &path, const QString &title);
// A contact sheet of rendered strips and pictures, for reviewing the artwork.
struct SheetItem {
  QString name;
  QImage image;
};
struct SheetItems {
  std::vector<SheetItem> strips;
  std::vector<SheetItem> pictures;
};
// The drawn size first, then the same pictures at 2x shown twice as large.
QImage contactSheet(const SheetItems &drawn, const SheetItems &doubled);

} // namespace art
