// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lossy WebP files for the pictures painted at twice the size: a painted scene
// keeps its look at a small part of a bitmap's or a PNG picture's size, and a
// transparent background stays transparent (its alpha is kept without loss).
// The window reads them through Qt's image-format plugins.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// The qualities the twice-size pictures are written at (0 to 100), each the
// lowest at which no loss shows on a 4K screen at the size they are shown. The
// strips are whole scenes: above 70 the encoder spends a third more on the
// single-pixel grain laid over them, which nobody sees at that density. The
// pictures over the room are small, with sharp outlines against transparency.
inline constexpr float kStripWebpQuality = 70.0f;
inline constexpr float kPictureWebpQuality = 80.0f;

// Writes `img` to `path` as a lossy WebP picture, with its alpha channel when
// it has one. The same picture gives the same bytes on every run. False when
// the picture cannot be encoded or the file cannot be written.
bool writeWebp(const QImage &img, const QString &path, float quality);

} // namespace art
