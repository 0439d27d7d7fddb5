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

QImage renderScene(const Scene &scene, const char *file, int cell) {
  QImage img(kCellW, kCellH, QImage::Format_RGB32);
  img.fill(Qt::black);
  const std::string key = std::string(file) + "#" + std::to_string(cell);
  Rng rng(seedOf(key.c_str()));
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    scene.paint(p, rng);
  }
  vignette(img, 0.55);
  grain(img, static_cast<std::uint32_t>(seedOf(key.c_str())), 5);
  return img;
}

QImage renderStrip(const Strip &strip) {
  QImage img(2 * kCellW, 2 * kCellH, QImage::Format_RGB32);
  QPainter p(&img);
  for (int cell = 0; cell < 4; ++cell) {
    const QImage part = renderScene(strip.cells[static_cast<std::size_t>(cell)], strip.file, cell);
    p.drawImage(QPoint((cell % 2) * kCellW, (cell / 2) * kCellH), part);
  }
  p.end();
  return img;
}

QImage renderPicture(const Picture &picture) {
  return renderPicture(picture, QSize(picture.w, picture.h));
}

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
  return img.convertToFormat(QImage::Format_ARGB32);
}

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
  for (int y = 0; y * 10 < r.height(); ++y)
    for (int x = 0; x * 10 < r.width(); ++x)
      p.fillRect(QRectF(r.left() + x * 10, r.top() + y * 10, 10, 10),
                 (x + y) % 2 ? QColor(70, 74, 80) : QColor(52, 55, 60));
  p.restore();
}
} // namespace

QImage contactSheet(const std::vector<SheetItem> &strips, const std::vector<SheetItem> &pictures) {
  // Strips at half size, four to a row; then every picture on a checkerboard
  // tile that shows its transparency.
  const int margin = 10;
  const int titleH = 18;
  const int stripW = kCellW;
  const int stripH = kCellH;
  const int perRow = 4;
  const int width = perRow * (stripW + margin) + margin;
  const int stripRows = static_cast<int>((strips.size() + perRow - 1) / perRow);
  const int tile = 110;
  const int tileCap = 16;
  const int tilesPerRow = (width - margin) / (tile + margin);
  const int tileRows = static_cast<int>((pictures.size() + tilesPerRow - 1) / tilesPerRow);
  const int height = margin + stripRows * (titleH + stripH + margin) +
                     tileRows * (tile + tileCap + margin) + margin;

  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(24, 22, 26));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QFont bold = font;
  bold.setBold(true);
  bold.setPixelSize(13);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const int x = margin + static_cast<int>(i % perRow) * (stripW + margin);
    const int y = margin + static_cast<int>(i / perRow) * (titleH + stripH + margin);
    p.setFont(bold);
    p.setPen(QColor(240, 200, 120));
    p.drawText(QRectF(x, y, stripW, titleH), Qt::AlignLeft | Qt::AlignVCenter, strips[i].name);
    p.drawImage(QRectF(x, y + titleH, stripW, stripH), strips[i].image);
  }
  p.setFont(font);
  const int top = margin + stripRows * (titleH + stripH + margin);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int x = margin + static_cast<int>(i % tilesPerRow) * (tile + margin);
    const int y = top + static_cast<int>(i / tilesPerRow) * (tile + tileCap + margin);
    const QRectF box(x, y, tile, tile);
    checker(p, box);
    const QImage &img = pictures[i].image;
    const double s =
        std::min(tile / static_cast<double>(img.width()), tile / static_cast<double>(img.height()));
    const QSizeF size(img.width() * s, img.height() * s);
    p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), img);
    label(p, QRectF(x, y + tile, tile, tileCap), QFileInfo(pictures[i].name).baseName());
  }
  p.end();
  return sheet;
}

} // namespace art
