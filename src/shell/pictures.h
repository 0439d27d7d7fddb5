// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the game: the picture strips cut into their 2 by 2 cells, the
// pictures that stand over a room, and the icons of the picture buttons. All of
// them are files beside the program; a missing file just shows nothing.
#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

namespace vk::shell {

class PictureStore {
public:
  explicit PictureStore(QString folder); // with a trailing '/'

  // The loading window fills strips 3 to 18 from their bitmap files; false when
  // the file is missing or cannot be decoded.
  bool loadStrip(int strip, const QString &path);

  // Cell 0..3 of a game-screen strip (1 to 18), left to right, top to bottom.
  // Strips 1 and 2 are read from "strip01.bmp" and "strip02.bmp" when first used.
  QImage cell(int strip, int cell);
  // Cell 0..3 of one of the ending's two strips ("final1.bmp", "final2.bmp").
  QImage endingCell(int strip, int cell);
  // A picture over a room: "pictures/<id>.png".
  QImage picture(const QString &id);
  // A button icon: "icons/<id>.png" (a null icon when missing).
  QIcon icon(const QString &id);

  const QString &folder() const { return folder_; }

  // Cell n of a bitmap cut into 2 by 2 equal cells.
  static QImage cutCell(const QImage &strip, int cell);

private:
  QImage stripCell(std::array<QImage, 4> &cells, const QImage &strip, int cell);

  QString folder_;
  std::array<QImage, 19> strips_; // index = strip number
  std::array<std::array<QImage, 4>, 19> cells_;
  std::array<bool, 3> designLoaded_{}; // strips 1 and 2 tried
  std::array<QImage, 3> ending_;
  std::array<std::array<QImage, 4>, 3> endingCells_;
  std::array<bool, 3> endingLoaded_{};
  QHash<QString, QImage> pictures_;
  QHash<QString, QIcon> icons_;
};

} // namespace vk::shell
