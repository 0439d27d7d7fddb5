// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pictures.h"

#include <QImageReader>

namespace vk::shell {

namespace {
QImage readImage(const QString &path) {
  QImageReader reader(path);
  reader.setAutoTransform(false);
  QImage img = reader.read();
  return img;
}
} // namespace

PictureStore::PictureStore(QString folder) : folder_(std::move(folder)) {}

bool PictureStore::loadStrip(int strip, const QString &path) {
  if (strip < 1 || strip > 18) return false;
  QImage img = readImage(path);
  if (img.isNull()) return false;
  strips_[strip] = std::move(img);
  cells_[strip] = {};
  return true;
}

QImage PictureStore::cutCell(const QImage &strip, int cell) {
  if (strip.isNull() || cell < 0 || cell > 3) return {};
  const int w = strip.width() / 2, h = strip.height() / 2;
  return strip.copy((cell % 2) * w, (cell / 2) * h, w, h);
}

QImage PictureStore::stripCell(std::array<QImage, 4> &cells, const QImage &strip, int cell) {
  if (cell < 0 || cell > 3) return {};
  if (cells[cell].isNull()) cells[cell] = cutCell(strip, cell);
  return cells[cell];
}

QImage PictureStore::cell(int strip, int cell) {
  if (strip < 1 || strip > 18) return {};
  if (strip <= 2 && !designLoaded_[strip]) {
    designLoaded_[strip] = true;
    strips_[strip] =
        readImage(folder_ + QStringLiteral("strip%1.bmp").arg(strip, 2, 10, QChar('0')));
  }
  return stripCell(cells_[strip], strips_[strip], cell);
}

QImage PictureStore::endingCell(int strip, int cell) {
  if (strip < 1 || strip > 2) return {};
  if (!endingLoaded_[strip]) {
    endingLoaded_[strip] = true;
    ending_[strip] = readImage(folder_ + QStringLiteral("final%1.bmp").arg(strip));
  }
  return stripCell(endingCells_[strip], ending_[strip], cell);
}

QImage PictureStore::picture(const QString &id) {
  if (id.isEmpty()) return {};
  auto it = pictures_.find(id);
  if (it == pictures_.end())
    it = pictures_.insert(id, readImage(folder_ + QStringLiteral("pictures/") + id + ".png"));
  return it.value();
}

QIcon PictureStore::icon(const QString &id) {
  if (id.isEmpty()) return {};
  auto it = icons_.find(id);
  if (it == icons_.end()) {
    const QImage img = readImage(folder_ + QStringLiteral("icons/") + id + ".png");
    it = icons_.insert(id, img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
  }
  return it.value();
}

} // namespace vk::shell
