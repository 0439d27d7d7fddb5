// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "webp.h"

#include <QSaveFile>

#include <webp/encode.h>

#include <cstdint>
#include <memory>

namespace art {

bool writeWebp(const QImage &img, const QString &path, float quality) {
  if (img.isNull()) return false;
  const bool alpha = img.hasAlphaChannel();
  // libwebp takes plain bytes in RGB or RGBA order, alpha not premultiplied.
  const QImage bytes = img.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  std::uint8_t *out = nullptr;
  const size_t size = alpha ? WebPEncodeRGBA(bytes.constBits(), bytes.width(), bytes.height(),
                                             int(bytes.bytesPerLine()), quality, &out)
                            : WebPEncodeRGB(bytes.constBits(), bytes.width(), bytes.height(),
                                            int(bytes.bytesPerLine()), quality, &out);
  const std::unique_ptr<std::uint8_t, void (*)(void *)> encoded(out, WebPFree);
  if (size == 0 || !encoded) return false;
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char *>(encoded.get()), qint64(size)) == qint64(size) &&
         file.commit();
}

} // namespace art
