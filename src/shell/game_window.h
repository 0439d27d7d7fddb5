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
  ~GameWindow() override;

  void elementChanged(int e, Prop p) override;
  void windowChanged() override;
  bool keyPreview(QWidget *receiver, QKeyEvent *key) override;
  void activated() override;

  PicturePanel *picturePanel() const { return panel_; }
  // The picture holders: never shown, only the sources of copied pictures.
  static bool isHolder(int e);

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

  PicturePanel *panel_ = nullptr;
  uint32_t background_ = 0xFFFFFFFF;
};

} // namespace vk::shell
