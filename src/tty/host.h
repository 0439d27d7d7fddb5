// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The terminal's host: files and folders from the file system, the player's
// saves folder as the window keeps it, and the message boxes and the beep
// handed to whichever screen is running (full-screen or plain).
#pragma once

#include <functional>

#include "core/standard_files.h"

namespace vk::tty {

class TtyHost : public StandardFilesHost {
public:
  using BoxHandler =
      std::function<MsgAnswer(const std::string &, const std::string &, MsgIcon, MsgButtons)>;
  BoxHandler onMessageBox;
  std::function<void()> onBeep;
  std::function<void()> onShowMap;

  MsgAnswer messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                       MsgButtons buttons) override;
  void beep() override;
  std::string programFolder() override { return folder; }
  // `$XDG_DATA_HOME/velmarok/partidas/`, as the window keeps it (created when
  // missing; the home folder when it cannot be).
  std::string savesFolder() override;
  // A strip is taken when its file decodes as a bitmap; without pictures to
  // draw (plain mode, --no-pictures) the files are not needed.
  bool loadStrip(int strip, const std::string &path) override;
  void quit() override { ended = true; }
  void showMap() override {
    if (onShowMap) onShowMap();
  }
  // What stopped the start, for standard error: the last critical box's text
  // and the picture file that could not be read.
  std::string startFailure() const;

  std::string folder = "./";
  bool drawsPictures = true;
  bool ended = false;
  std::string criticalText, missingPicture;
};

} // namespace vk::tty
