// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's host: the player's games in the saves folder `/saves`, kept
// in the browser's IndexedDB (written back after each write; when the browser
// keeps nothing, in memory only, and the page says so), the settings in the
// browser's local storage, and the message boxes, the beep, the map, the
// downloads and the file picker handed to the page's hooks
// (web/src/game.ts: PageHooks). A message box waits for the page's answer:
// the game stands still meanwhile, as under a modal box on the desktop.
#pragma once

#include <vector>

#include "core/standard_files.h"

namespace vk::web {

class WebHost : public StandardFilesHost {
public:
  // Puts the saves folder in place before the game starts; false when the
  // browser keeps nothing (the page has been told).
  bool mountSaves();

  MsgAnswer messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                       MsgButtons buttons) override;
  MsgAnswer messageBoxWithCheck(const std::string &text, const std::string &title, MsgIcon icon,
                                MsgButtons buttons, Check &check) override;
  void beep() override;
  void notice(const std::string &text) override;
  // The page serves the pictures and documents; the game only names them.
  std::string programFolder() override { return "/juego/"; }
  std::string savesFolder() override { return "/saves/"; }
  std::vector<std::string> drives() override { return {"/saves"}; }
  bool loadStrip(int, const std::string &) override { return true; }

  bool writeFile(const std::string &path, const std::string &bytes) override;
  bool replaceFile(const std::string &path, const std::string &bytes) override;
  files::Rotation rotateIn(const std::vector<files::Copy> &ages, const std::string &bytes,
                           const std::string &companionBytes, const std::string &lockFile) override;

  std::optional<std::string> setting(const std::string &key) override;
  void setSetting(const std::string &key, const std::string &value) override;

  void quit() override;
  void showMap() override;

  bool exchangesFiles() override { return true; }

  // What a replayed script's expectations look at: each message box as the
  // game asked for it, the beeps, the program's end (web/replay.h).
  struct Record {
    struct Box {
      std::string text, title, check;
      MsgIcon icon;
      MsgButtons buttons;
    };
    std::vector<Box> boxes;
    int beeps = 0;
    bool ended = false;
  };
  Record record;
  bool exportFile(const std::string &path) override;
  std::optional<PickedFile> pickFile() override;

  // The saves folder goes to the browser's storage (after each write, and
  // after a replayed script's own changes to it).
  void keep();
};

} // namespace vk::web
