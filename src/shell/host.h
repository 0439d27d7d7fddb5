// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The machine the game runs on, as the Qt front end gives it: real message
// boxes, the beep, the program's folder, files, the screen and the end of the
// program.
#pragma once

#include <functional>

#include "core/language.h"
#include "core/standard_files.h"

class QWidget;

namespace vk::shell {

class PictureStore;

class QtHost : public StandardFilesHost {
public:
  explicit QtHost(PictureStore &pictures);

  MsgAnswer messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                       MsgButtons buttons) override;
  // A check box under the text (QMessageBox's own).
  MsgAnswer messageBoxWithCheck(const std::string &text, const std::string &title, MsgIcon icon,
                                MsgButtons buttons, Check &check) override;
  void beep() override;
  // A message box, as the game's own.
  void notice(const std::string &text) override;
  std::string programFolder() override;
  // The player's saves folder ($XDG_DATA_HOME/velmarok/partidas), created when
  // missing; the home folder when it cannot be.
  std::string savesFolder() override;
  bool loadStrip(int strip, const std::string &path) override;
  // Qt's settings in the user's configuration folder (velmarok/velmarok.ini);
  // a damaged file reads as no settings.
  std::optional<std::string> setting(const std::string &key) override;
  void setSetting(const std::string &key, const std::string &value) override;
  int screenHeightPixels() override;
  void quit() override;
  std::vector<std::string> drives() override;
  void showMap() override {
    if (onShowMap) onShowMap();
  }

  bool ended() const { return ended_; }
  // How often the game beeped.
  int beeps() const { return beeps_; }
  // For tests: the screen's height in pixels the game sees (the real screen's
  // when 0).
  int screenHeight = 0;

  // Set by the shell: the window message boxes stand over, what happens while
  // a box is up (the game's timers wait), and the end of the program (which
  // closes the windows and leaves the event loop).
  std::function<QWidget *()> parentWindow;
  // Set by the shell: the game's language, for the boxes' buttons.
  std::function<Language()> language = [] { return Language::Spanish; };
  std::function<void()> beforeBox, afterBox, onQuit;
  // Set by the shell: opens the map window.
  std::function<void()> onShowMap;

private:
  MsgAnswer showBox(const std::string &text, const std::string &title, MsgIcon icon,
                    MsgButtons buttons, Check *check);
  PictureStore &pictures_;
  bool ended_ = false;
  int beeps_ = 0;
};

} // namespace vk::shell
