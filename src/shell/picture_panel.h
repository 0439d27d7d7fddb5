// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture panel of the game screen: the room picture (one cell of a strip,
// kept at the strips' proportions and scaled with the window) with the
// monsters, figures and objects of the room standing over it.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <string>

#include "core/screen.h"

namespace vk::shell {

class PictureStore;

class PicturePanel : public QWidget {
  Q_OBJECT
public:
  PicturePanel(const Screen &ui, PictureStore &store, QWidget *parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The room picture's frame inside the panel (the panel keeps its proportions).
  QRect frame() const;
  // Where element `e` of the game screen stands in the frame (empty when it does
  // not stand over the room picture).
  QRectF place(int e) const;
  // Whether element `e` is drawn over the room picture.
  static bool standsOver(int e);

protected:
  // The width of the room picture's border, in proportion to the window.
  int border() const;
  void paintEvent(QPaintEvent *) override;

private:
  // What the panel shows, as text: the scene is composed again when it changes.
  std::string drawnState() const;
  void compose(QPixmap &into);

  const Screen &ui_;
  PictureStore &store_;
  QPixmap composed_;
  std::string composedState_;
};

} // namespace vk::shell
