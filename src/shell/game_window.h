// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game screen (Form2): every panel of the game, its menus and its rules for
// the keyboard, bound to the game screen's model.
#pragma once

#include <QPointer>

#include <memory>

#include "shell/binding.h"
#include "shell/journal_window.h"
#include "shell/text_zoom.h"

class QMainWindow;
class QMenu;

namespace vk::shell {

class PicturePanel;

class GameWindow : public WindowBinding {
  Q_OBJECT
public:
  explicit GameWindow(Shell &shell);
  ~GameWindow() override;

  void elementChanged(int e, Prop p) override;
  void windowChanged() override;
  bool keyPreview(QWidget *receiver, QKeyEvent *key) override;
  void activated() override;

  PicturePanel *picturePanel() const { return panel_; }
  // The picture holders: never shown, only the sources of copied pictures.
  static bool isHolder(int e);
  // The "Diario" window, once the player opened it.
  JournalWindow *journalWindow() const { return journal_; }
  TextZoom &textZoom() const { return *zoom_; }

protected:
  bool eventFilter(QObject *o, QEvent *ev) override;

private:
  // Keeps the window's size and place for the next start.
  void rememberGeometry();
  QWidget *buildTop();
  QWidget *buildDice();
  QWidget *buildDiceLog();
  QWidget *buildActions();
  QWidget *buildExits();
  QWidget *buildMessages();
  QWidget *buildInventory();
  QWidget *buildCharacter();
  QWidget *buildFiles();
  void buildMenus(QMainWindow *main);
  void showTop(bool on) override;
  // Asks the window system for full screen, or for the window as it was.
  void applyFullScreen();
  // "Pantalla completa" is ticked as the window really is: the window system
  // may not have made it full screen (with no window manager), or the player
  // may have left full screen through the window manager.
  void followFullScreen();
  // The menu bar and its menus grow with the window (never below their
  // normal size).
  void scaleMenus();
  double menuScale_ = 1.0;
  // Reading aloud, the journal and bigger text (game_window_comforts.cpp).
  void installComforts();
  void removeComforts();
  void showJournal();
  void speechAvailabilityChanged();

  PicturePanel *panel_ = nullptr;
  uint32_t background_ = 0xFFFFFFFF;
  std::unique_ptr<TextZoom> zoom_;
  QPointer<JournalWindow> journal_;
  int journalListener_ = 0, voiceListener_ = 0;
};

} // namespace vk::shell
