// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalog.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <string>

namespace art {

// Draws one cell at `scale` times its size. The generator's seed comes from the file name and cell
// index joined by '#' (file "a", cell 2 gives "a#2"), and grain gets a seed from the same key, cut
// to 32 bits.
QImage renderScene(const Scene &scene, const char *file, int cell, int scale) {
  QImage img(kCellW * scale, kCellH * scale, QImage::Format_RGB32);
  img.fill(Qt::black);
  const std::string key = std::string(file) + "#" + std::to_string(cell);
  Rng rng(seedOf(key.c_str()));
  {
    const Resolution res(scale);
    // The painter ends at the closing brace, before vignette and grain change the finished pixels;
    // `res` lives only for that block too.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scenes draw in cell units (kCellW by kCellH); scaling the painter lets them draw unchanged
    // at any output size.
    if (scale != 1) p.scale(scale, scale);
    scene.paint(p, rng);
  }
  vignette(img, 0.55);
  grain(img, static_cast<std::uint32_t>(seedOf(key.c_str())), 5);
  return img;
}

// Lays the four cells out two by two: 0 top left, 1 top right, 2 bottom left, 3 bottom right, so
// cell 3 lands at (w, h). The image is never filled because the four parts cover it exactly.
QImage renderStrip(const Strip &strip, int scale) {
  const int w = kCellW * scale, h = kCellH * scale;
  QImage img(2 * w, 2 * h, QImage::Format_RGB32);
  QPainter p(&img);
  for (int cell = 0; cell < 4; ++cell) {
    const QImage part =
        renderScene(strip.cells[static_cast<std::size_t>(cell)], strip.file, cell, scale);
    p.drawImage(QPoint((cell % 2) * w, (cell / 2) * h), part);
  }
  p.end();
  return img;
}

QImage renderPicture(const Picture &picture, int scale) {
  const Resolution res(scale);
  // A 100 by 60 picture at scale 2 becomes 200 by 120; `res` stays alive for the whole call.
  return renderPicture(picture, QSize(picture.w * scale, picture.h * scale));
}

// Scales the picture's own w by h coordinates to `size` separately on each axis, so a size of
// another shape stretches it. Painting starts fully transparent on premultiplied ARGB, and the
// result is converted only after lightInScene has worked on the pixels.
QImage renderPicture(const Picture &picture, QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  Rng rng(seedOf(picture.id));
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(static_cast<double>(size.width()) / picture.w,
            static_cast<double>(size.height()) / picture.h);
    picture.paint(p, rng);
  }
  lightInScene(img, picture.id);
  return img.convertToFormat(QImage::Format_ARGB32);
}

// Draws in the picture's own units without scaling, with the generator seeded from the same id as
// renderPicture. lightInScene is not applied. Returns false if the painter cannot begin, otherwise
// what ending it reports.
bool writeSvg(const Picture &picture, const QString &path, const QString &title) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(picture.w, picture.h));
  svg.setViewBox(QRect(0, 0, picture.w, picture.h));
  svg.setTitle(title);
  svg.setDescription(title);
  Rng rng(seedOf(picture.id));
  QPainter p;
  if (!p.begin(&svg)) return false;
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  picture.paint(p, rng);
  return p.end();
}

namespace {
void label(QPainter &p, const QRectF &r, const QString &text) {
  p.setPen(QColor(220, 210, 190));
  p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void checker(QPainter &p, const QRectF &r) {
  p.save();
  p.setClipRect(r);
  // Draws 10 by 10 squares from the top left, so the last row and column can overhang: a 110 high
  // box gets 11 rows. The clip keeps them inside `r`, and restore removes it.
  for (int y = 0; y * 10 < r.height(); ++y)
    for (int x = 0; x * 10 < r.width(); ++x)
      p.fillRect(QRectF(r.left() + x * 10, r.top() + y * 10, 10, 10),
                 (x + y) % 2 ? QColor(70, 74, 80) : QColor(52, 55, 60));
  p.restore();
}
} // namespace

namespace {
// One part of the contact sheet: the strips `zoom` times half their drawn
// size, then every picture on a checkerboard tile that shows its transparency.
struct SheetPart {
  // A reference, so the items must outlive the part.
  const SheetItems &items;
  int zoom;   // 1 for the drawn size, 2 for the 2x pictures shown twice as large
  int perRow; // strips in a row
  QString title;
};

constexpr int kMargin = 10;
constexpr int kTitleH = 18;
constexpr int kTileCap = 16;
constexpr int kSheetW = 4 * (kCellW + kMargin) + kMargin;

// Rounds up: 5 strips at 4 per row need 2 rows, and none need 0.
int rowsOf(std::size_t n, int perRow) { return static_cast<int>((n + perRow - 1) / perRow); }
int tilesPerRow(int tile) { return (kSheetW - kMargin) / (tile + kMargin); }

// Repeats paintPart's layout arithmetic. contactSheet sizes the image from this before painting,
// so changing one without the other cuts parts off or leaves gaps.
int partHeight(const SheetPart &part) {
  const int stripH = kCellH * part.zoom;
  const int tile = 110 * part.zoom;
  return kTitleH + kMargin +
         rowsOf(part.items.strips.size(), part.perRow) * (kTitleH + stripH + kMargin) +
         rowsOf(part.items.pictures.size(), tilesPerRow(tile)) * (tile + kTileCap + kMargin);
}

// Returns the y where the next part may start.
int paintPart(QPainter &p, const SheetPart &part, int top, const QFont &font, const QFont &bold) {
  const int stripW = kCellW * part.zoom, stripH = kCellH * part.zoom;
  const int tile = 110 * part.zoom;
  p.setFont(bold);
  p.setPen(QColor(250, 230, 180));
  p.drawText(QRectF(kMargin, top, kSheetW - 2 * kMargin, kTitleH), Qt::AlignLeft | Qt::AlignVCenter,
             part.title);
  top += kTitleH + kMargin;
  const auto &strips = part.items.strips;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const int x = kMargin + static_cast<int>(i % part.perRow) * (stripW + kMargin);
    const int y = top + static_cast<int>(i / part.perRow) * (kTitleH + stripH + kMargin);
    p.setPen(QColor(240, 200, 120));
    p.drawText(QRectF(x, y, stripW, kTitleH), Qt::AlignLeft | Qt::AlignVCenter, strips[i].name);
    p.drawImage(QRectF(x, y + kTitleH, stripW, stripH), strips[i].image);
  }
  top += rowsOf(strips.size(), part.perRow) * (kTitleH + stripH + kMargin);
  p.setFont(font);
  const auto &pictures = part.items.pictures;
  const int perRow = tilesPerRow(tile);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int x = kMargin + static_cast<int>(i % perRow) * (tile + kMargin);
    const int y = top + static_cast<int>(i / perRow) * (tile + kTileCap + kMargin);
    const QRectF box(x, y, tile, tile);
    checker(p, box);
    const QImage &img = pictures[i].image;
    // Fits the picture in the square tile and keeps its shape: a 220 by 110 image in a 110 tile
    // gets s = 0.5, is drawn 110 by 55 and is centred 27.5 below the tile's top.
    const double s =
        std::min(tile / static_cast<double>(img.width()), tile / static_cast<double>(img.height()));
    const QSizeF size(img.width() * s, img.height() * s);
    p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), img);
    label(p, QRectF(x, y + tile, tile, kTileCap), QFileInfo(pictures[i].name).baseName());
  }
  return top + rowsOf(pictures.size(), perRow) * (tile + kTileCap + kMargin);
}
} // namespace

// Adds up both parts' heights first, so the sheet is made once at its final size. Each part then
// starts where the previous one returned.
QImage contactSheet(const SheetItems &drawn, const SheetItems &doubled) {
  const SheetPart parts[] = {
      {drawn,   1, 4, QStringLiteral("Drawn size (strips at half size)") },
      {doubled, 2, 2, QStringLiteral("2x, shown twice as large as above")}
  };
  int height = kMargin;
  for (const SheetPart &part : parts)
    height += partHeight(part);
  QImage sheet(kSheetW, height, QImage::Format_RGB32);
  sheet.fill(QColor(24, 22, 26));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QFont bold = font;
  bold.setBold(true);
  bold.setPixelSize(13);
  int top = kMargin;
  for (const SheetPart &part : parts)
    top = paintPart(p, part, top, font, bold);
  p.end();
  return sheet;
}

} // namespace art
