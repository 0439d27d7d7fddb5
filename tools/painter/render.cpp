#include "catalog.h"

#include <QFont>
#include <QPainter>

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
  QImage img(picture.w, picture.h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  Rng rng(seedOf(picture.id));
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    picture.paint(p, rng);
  }
  return img.convertToFormat(QImage::Format_ARGB32);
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

QImage contactSheet(const std::vector<Strip> &strips, const std::vector<Picture> &pictures,
                    const std::vector<Picture> &icons) {
  // Strips at full cell size, four cells in a row, the cell's description under it.
  const int cellW = kCellW;
  const int cellH = kCellH;
  const int capH = 30;
  const int titleH = 22;
  const int cols = 4;
  const int margin = 10;
  const int width = cols * (cellW + margin) + margin;
  const int stripBlock = titleH + cellH + capH + margin;
  const int tile = 150;
  const int tileCap = 18;
  const int perRow = width / (tile + margin);
  const int picRows = static_cast<int>((pictures.size() + icons.size() + perRow - 1) / perRow);
  const int height =
      margin + static_cast<int>(strips.size()) * stripBlock + picRows * (tile + tileCap + margin) + margin;

  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(24, 22, 26));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  p.setFont(font);
  int y = margin;
  for (const Strip &strip : strips) {
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(14);
    p.setFont(bold);
    p.setPen(QColor(240, 200, 120));
    p.drawText(QRectF(margin, y, width - 2 * margin, titleH), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(strip.file));
    p.setFont(font);
    const QImage img = renderStrip(strip);
    for (int cell = 0; cell < 4; ++cell) {
      const int x = margin + cell * (cellW + margin);
      p.drawImage(QPoint(x, y + titleH),
                  img.copy((cell % 2) * kCellW, (cell / 2) * kCellH, kCellW, kCellH));
      label(p, QRectF(x, y + titleH + cellH, cellW, capH),
            QString::number(cell) + ": " + QString::fromUtf8(strip.cells[static_cast<std::size_t>(cell)].what));
    }
    y += stripBlock;
  }
  int i = 0;
  auto place = [&](const Picture &pic) {
    const int x = margin + (i % perRow) * (tile + margin);
    const int ty = y + (i / perRow) * (tile + tileCap + margin);
    const QRectF box(x, ty, tile, tile);
    checker(p, box);
    const QImage img = renderPicture(pic);
    const double s = std::min(tile / static_cast<double>(img.width()), tile / static_cast<double>(img.height()));
    const QSizeF size(img.width() * s, img.height() * s);
    p.drawImage(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), img);
    label(p, QRectF(x, ty + tile, tile, tileCap), QString::fromLatin1(pic.id));
    ++i;
  };
  for (const Picture &pic : pictures)
    place(pic);
  for (const Picture &pic : icons)
    place(pic);
  p.end();
  return sheet;
}

} // namespace art
