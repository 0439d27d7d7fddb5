// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map window: the rooms visited so far and the exits between them, one
// level at a time, drawn from world::map::mapView(). It only shows the game;
// nothing in it changes the game.
#pragma once

#include <QWidget>

#include "world/map.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace vk {
class Game;
}

namespace vk::shell {

class MapCanvas;

class MapWindow : public QWidget {
  Q_OBJECT
public:
  explicit MapWindow(Game &game, QWidget *parent = nullptr);

  // Reads the map again from the game; `followPlayer` shows the player's level.
  void refresh(bool followPlayer = false);
  // The level shown, and the levels the selector offers.
  int level() const;
  void setLevel(int level);
  const world::map::MapView &view() const { return view_; }
  MapCanvas *canvas() const { return canvas_; }
  // Cell size in pixels (zoom).
  void zoom(int steps);

protected:
  void keyPressEvent(QKeyEvent *e) override;

private:
  void fillLevels();
  // The window's own words, in the game's language (again at each refresh).
  void useLanguage();
  QString words(const char *spanish) const;
  Game &game_;
  world::map::MapView view_;
  QComboBox *levels_ = nullptr;
  QScrollArea *scroll_ = nullptr;
  MapCanvas *canvas_ = nullptr;
  QLabel *summary_ = nullptr;
  QLabel *levelCaption_ = nullptr, *legend_ = nullptr;
  QPushButton *close_ = nullptr;
};

// The drawing of one level of the map.
class MapCanvas : public QWidget {
  Q_OBJECT
public:
  explicit MapCanvas(QWidget *parent = nullptr);
  void display(const world::map::MapView *view, int level);
  // What a cell's tooltip adds for the player's room and for a living monster.
  void setMarks(const QString &here, const QString &monster);
  void setCellSize(int px);
  int cellSize() const { return cell_; }
  // The cell under a point of the canvas, or -1.
  int cellAt(QPoint p) const;
  QRect cellRect(int index) const;

protected:
  void paintEvent(QPaintEvent *e) override;
  bool event(QEvent *e) override;

private:
  void relayout();
  const world::map::MapView *view_ = nullptr;
  int level_ = 0;
  int cell_ = 64;
  int minX_ = 0, minY_ = 0;
  QString hereMark_, monsterMark_;
};

} // namespace vk::shell
