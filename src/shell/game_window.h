// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game screen (Form2): every panel of the game, its menus and its rules for
// the keyboard, bound to the game screen's model.
#pragma once

#include "shell/binding.h"

class QMainWindow;
class QMenu;

namespace vk::shell {

class PicturePanel;

class GameWindow : public WindowBinding {
  Q_OBJECT
public:
  explicit GameWindow(Shell &shell);

  void elementChanged(int e, Prop p) override;
  void windowChanged() override;
  bool keyPreview(QWidget *receiver, QKeyEvent *key) override;
  void activated() override;

  PicturePanel *picturePanel() const { return panel_; }
  // The picture holders: never shown, only the sources of copied pictures.
  static bool isHolder(int e);

private:
  QWidget *buildTop();
  QWidget *buildDice();
  QWidget *buildActions();
  QWidget *buildExits();
  QWidget *buildMessages();
  QWidget *buildInventory();
  QWidget *buildCharacter();
  QWidget *buildFiles();
  void buildMenus(QMainWindow *main);

  PicturePanel *panel_ = nullptr;
  uint32_t background_ = 0xFFFFFFFF;
};

} // namespace vk::shell
