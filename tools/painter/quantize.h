// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of 256 colours: a palette chosen for each picture (median cut over
// the colours it uses, then refined by moving each palette colour to the mean
// of the colours it stands for), and every pixel given its nearest palette
// colour through a light ordered dither, so that soft gradients (skies, glows,
// the dark of a cave) break into fine grain instead of bands.
#pragma once

#include <QImage>

namespace art {

// `img` (any opaque format) as an 8-bit picture of at most 256 colours
// (QImage::Format_Indexed8). The same picture gives the same palette and the
// same pixels on every run.
QImage withPalette256(const QImage &img);

} // namespace art
