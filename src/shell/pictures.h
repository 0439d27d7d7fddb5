// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the game: the picture strips cut into their 2 by 2 cells, the
// pictures that stand over a room, and the icons of the picture buttons. All of
// them are files beside the program; a missing file just shows nothing.
//
// Every picture may also come painted at twice its size, in the folder "2x"
// under the same name: a strip's and a picture's variant is a WebP picture
// ("2x/09g.webp", "2x/pictures/lobo.webp", read through Qt's image-format
// plugins), an icon's a PNG picture ("2x/icons/guardar.png"); a JPEG picture
// or a bitmap strip, or a PNG picture, left by an older painter is read too. A
// picture shown bigger than its drawn size, counted in device pixels, comes
// from that variant when there is one and it can be read; otherwise from the
// drawn picture, scaled.
//
// Nothing is decoded before it is shown: the loading window only checks that
// each strip file can be read, a strip is decoded (in the form of its file, 8
// bits a pixel for an 8-bit bitmap) when one of its cells is first shown, and
// the screen-ready picture of each shown cell is kept for the next time.
#pragma once

#include <QCache>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <array>
#include <list>

namespace vk::shell {

class PictureStore {
public:
  explicit PictureStore(QString folder); // with a trailing '/'

  // The loading window's check of strips 3 to 18: false when the file is
  // missing or is not a picture that can be read.
  bool loadStrip(int strip, const QString &path);

  // Cell 0..3 of a game-screen strip (1 to 18), left to right, top to bottom.
  // Strips 1 and 2 are read from "strip01.bmp" and "strip02.bmp".
  QImage cell(int strip, int cell);
  // Cell 0..3 of one of the ending's two strips ("final1.bmp", "final2.bmp").
  QImage endingCell(int strip, int cell);
  // A picture over a room: "pictures/<id>.png".
  QImage picture(const QString &id);
  // A button icon: "icons/<id>.png", with its 2x variant for large sizes (a
  // null icon when missing).
  QIcon icon(const QString &id);

  // What the window draws: strip `strip`'s cell `cell` (`ending`: the ending's
  // strips), or the picture `id` when `strip` is 0, for a place `wide` device
  // pixels across. Its device-independent size is always the drawn size; a
  // null pixmap when there is no such picture.
  QPixmap shown(int strip, int cell, const QString &id, bool ending, double wide);
  // The drawn size of that picture (read from the file's header when needed).
  QSize drawnSize(int strip, int cell, const QString &id, bool ending);

  const QString &folder() const { return folder_; }

  // Cell n of a bitmap cut into 2 by 2 equal cells.
  static QImage cutCell(const QImage &strip, int cell);

  // How many strips and pictures have been decoded (for tests of the lean start).
  int decoded() const { return decoded_; }

private:
  QString pathOf(int strip, bool ending, bool large) const;
  QImage stripImage(int strip, bool ending, bool large);
  QImage read(const QString &path);

  QString folder_;
  std::array<QString, 19> stripPaths_; // checked by the loading window
  // The last strips decoded, most recent first (path, picture).
  std::list<std::pair<QString, QImage>> recentStrips_;
  QHash<QString, QImage> pictures_;
  QHash<QString, QString> largePaths_; // the 2x variant found, or empty
  QHash<QString, QSize> drawnSizes_;
  QCache<QString, QPixmap> shown_;
  QHash<QString, QIcon> icons_;
  int decoded_ = 0;
};

} // namespace vk::shell
