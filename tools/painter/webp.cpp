// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webp.h"

#include <QByteArray>
#include <QSaveFile>

#include <webp/encode.h>

#include <cstdint>
#include <memory>

namespace art {

namespace {

// Collects the encoder's output.
int appendTo(const std::uint8_t *data, size_t size, const WebPPicture *picture) {
  auto *out = static_cast<QByteArray *>(picture->custom_ptr);
  out->append(reinterpret_cast<const char *>(data), qsizetype(size));
  return 1;
}

} // namespace

bool writeWebp(const QImage &img, const QString &path, float quality) {
  if (img.isNull()) return false;
  WebPConfig config;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, quality)) return false;
  // A thorough search (a sixth smaller than the default one, as fast on these
  // pictures; the slowest one saves a little more at seven times the time),
  // and the colour edges kept sharp.
  config.method = 5;
  config.use_sharp_yuv = 1;
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) return false;
  const std::unique_ptr<WebPPicture, void (*)(WebPPicture *)> owned(&picture, WebPPictureFree);
  picture.width = img.width();
  picture.height = img.height();
  // libwebp takes plain bytes in RGB or RGBA order, alpha not premultiplied.
  const bool alpha = img.hasAlphaChannel();
  const QImage bytes = img.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  const int stride = int(bytes.bytesPerLine());
  if (!(alpha ? WebPPictureImportRGBA(&picture, bytes.constBits(), stride)
              : WebPPictureImportRGB(&picture, bytes.constBits(), stride)))
    return false;
  QByteArray encoded;
  picture.writer = appendTo;
  picture.custom_ptr = &encoded;
  if (!WebPEncode(&config, &picture)) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(encoded) == encoded.size() && file.commit();
}

} // namespace art
