// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace vk::shell {

namespace {

// The screen-ready pictures kept, in kilobytes.
constexpr int kShownCacheKb = 48 * 1024;
// Decoded strips kept at once (a room and its neighbour usually share one).
constexpr size_t kRecentStrips = 2;

// A reader told the format by the file's name: the built-in readers of bitmaps
// and PNG pictures answer at once, with no look through the image plugins.
std::unique_ptr<QImageReader> readerOf(const QString &path) {
  auto reader = std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLower().toLatin1());
  reader->setAutoTransform(false);
  reader->setAutoDetectImageFormat(false);
  return reader;
}

// The forms of a 2x variant, the first found is taken: the painter writes the
// strips and the pictures as WebP pictures (read through Qt's image-format
// plugins); an older painter wrote the strips as JPEG pictures or bitmaps and
// the pictures as PNG pictures.
constexpr const char *kLargeStripSuffixes[] = {".webp", ".jpg", ".bmp"};
constexpr const char *kLargePictureSuffixes[] = {".webp", ".png"};

template <std::size_t N> QString firstThere(const QString &base, const char *const (&suffixes)[N]) {
  for (const char *suffix : suffixes)
    if (const QString path = base + QLatin1String(suffix); QFileInfo::exists(path)) return path;
  return {};
}

QString keyOf(int strip, int cell, const QString &id, bool ending) {
  if (strip > 0) return QStringLiteral("%1%2/%3").arg(ending ? 'e' : 's').arg(strip).arg(cell);
  return QStringLiteral("p/") + id;
}

// Whether an uncompressed bitmap file is as long as its header says its pixels
// need: a cut-off file is caught when it is checked, not when it is first
// shown. Compressed or unusual bitmaps are left to their reader.
bool wholeBitmap(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray h = f.read(34);
  if (h.size() < 34 || !h.startsWith("BM")) return true;
  auto u16 = [&h](int at) { return uint32_t(uint8_t(h[at])) | uint32_t(uint8_t(h[at + 1])) << 8; };
  auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
  const uint32_t offset = u32(10), bits = u16(28), compression = u32(30);
  const int64_t width = int32_t(u32(18)), height = std::abs(int64_t(int32_t(u32(22))));
  if (compression != 0 || width <= 0 || bits == 0) return true;
  const int64_t row = (width * bits + 31) / 32 * 4;
  return f.size() >= int64_t(offset) + row * height;
}

} // namespace

PictureStore::PictureStore(QString folder) : folder_(std::move(folder)) {
  shown_.setMaxCost(kShownCacheKb);
}

QImage PictureStore::read(const QString &path) {
  QImage img = readerOf(path)->read();
  if (!img.isNull()) ++decoded_;
  return img;
}

bool PictureStore::loadStrip(int strip, const QString &path) {
  if (strip < 1 || strip > 18) return false;
  // Only the header is read now; the picture itself when it is first shown.
  const auto reader = readerOf(path);
  if (!reader->canRead() || reader->size().isEmpty() || !wholeBitmap(path)) return false;
  stripPaths_[strip] = path;
  recentStrips_.clear();
  shown_.clear();
  drawnSizes_.clear();
  largePaths_.clear();
  return true;
}

QString PictureStore::pathOf(int strip, bool ending, bool large) const {
  QString path;
  if (ending)
    path =
        strip >= 1 && strip <= 2 ? folder_ + QStringLiteral("final%1.bmp").arg(strip) : QString();
  else if (strip >= 1 && strip <= 2)
    path = folder_ + QStringLiteral("strip%1.bmp").arg(strip, 2, 10, QChar('0'));
  else if (strip >= 3 && strip <= 18)
    path = stripPaths_[strip];
  if (path.isEmpty() || !large) return path;
  return firstThere(folder_ + QStringLiteral("2x/") + QFileInfo(path).completeBaseName(),
                    kLargeStripSuffixes);
}

QImage PictureStore::stripImage(int strip, bool ending, bool large) {
  const QString path =
      large ? largePaths_.value(keyOf(strip, 0, {}, ending)) : pathOf(strip, ending, false);
  if (path.isEmpty()) return {};
  for (auto it = recentStrips_.begin(); it != recentStrips_.end(); ++it)
    if (it->first == path) {
      recentStrips_.splice(recentStrips_.begin(), recentStrips_, it);
      return recentStrips_.front().second;
    }
  QImage img = read(path);
  recentStrips_.emplace_front(path, img);
  if (recentStrips_.size() > kRecentStrips) recentStrips_.pop_back();
  return img;
}

QImage PictureStore::cutCell(const QImage &strip, int cell) {
  if (strip.isNull() || cell < 0 || cell > 3) return {};
  const int w = strip.width() / 2, h = strip.height() / 2;
  return strip.copy((cell % 2) * w, (cell / 2) * h, w, h);
}

QImage PictureStore::cell(int strip, int cell) {
  if (strip < 1 || strip > 18) return {};
  return cutCell(stripImage(strip, false, false), cell);
}

QImage PictureStore::endingCell(int strip, int cell) {
  if (strip < 1 || strip > 2) return {};
  return cutCell(stripImage(strip, true, false), cell);
}

QImage PictureStore::picture(const QString &id) {
  if (id.isEmpty()) return {};
  auto it = pictures_.find(id);
  if (it == pictures_.end())
    it = pictures_.insert(id, read(folder_ + QStringLiteral("pictures/") + id + ".png"));
  return it.value();
}

QSize PictureStore::drawnSize(int strip, int cell, const QString &id, bool ending) {
  if (strip <= 0) return picture(id).size();
  if (cell < 0 || cell > 3) return {};
  const QString key = keyOf(strip, 0, {}, ending);
  auto it = drawnSizes_.find(key);
  if (it == drawnSizes_.end()) {
    const QString path = pathOf(strip, ending, false);
    const QSize whole = path.isEmpty() ? QSize() : readerOf(path)->size();
    it = drawnSizes_.insert(key, whole.isValid() ? whole / 2 : QSize());
  }
  return it.value();
}

QPixmap PictureStore::shown(int strip, int cell, const QString &id, bool ending, double wide) {
  const QSize drawn = drawnSize(strip, cell, id, ending);
  if (drawn.isEmpty()) return {};
  const QString key = keyOf(strip, cell, id, ending);
  // The 2x variant, when the place is wider than the drawn picture.
  bool large = false;
  if (wide > drawn.width() + 0.5) {
    const QString largeKey = strip > 0 ? keyOf(strip, 0, {}, ending) : key;
    auto has = largePaths_.find(largeKey);
    if (has == largePaths_.end()) {
      has = largePaths_.insert(largeKey,
                               strip > 0 ? pathOf(strip, ending, true)
                                         : firstThere(folder_ + QStringLiteral("2x/pictures/") + id,
                                                      kLargePictureSuffixes));
    }
    large = !has.value().isEmpty();
  }
  const QString shownKey = large ? key + QStringLiteral("@2x") : key;
  if (const QPixmap *kept = shown_.object(shownKey)) return *kept;
  QImage img;
  if (strip > 0)
    img = cutCell(stripImage(strip, ending, large), cell);
  else
    img = large ? read(largePaths_.value(key)) : picture(id);
  if (img.isNull() && large) {
    // An unreadable variant (or no plugin for its form): the drawn picture,
    // scaled, from now on.
    largePaths_[strip > 0 ? keyOf(strip, 0, {}, ending) : key] = QString();
    return shown(strip, cell, id, ending, 0);
  }
  if (img.isNull()) return {};
  auto *pm = new QPixmap(QPixmap::fromImage(img));
  pm->setDevicePixelRatio(double(pm->width()) / drawn.width());
  const QPixmap result = *pm;
  shown_.insert(shownKey, pm, std::max(1, int(img.sizeInBytes() / 1024)));
  return result;
}

QIcon PictureStore::icon(const QString &id) {
  if (id.isEmpty()) return {};
  auto it = icons_.find(id);
  if (it == icons_.end()) {
    // The drawn icon, and its 2x variant for large sizes and dense screens.
    QIcon icon;
    const QImage drawn = read(folder_ + QStringLiteral("icons/") + id + ".png");
    if (!drawn.isNull()) {
      icon.addPixmap(QPixmap::fromImage(drawn));
      const QString large = folder_ + QStringLiteral("2x/icons/") + id + ".png";
      if (QFileInfo::exists(large))
        if (const QImage img = read(large); !img.isNull()) icon.addPixmap(QPixmap::fromImage(img));
    }
    it = icons_.insert(id, icon);
  }
  return it.value();
}

} // namespace vk::shell
