// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/host.h"

#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"
#include "tty/bitmap.h"

namespace vk::tty {

namespace fs = std::filesystem;

// Keeps the text of each critical box so startFailure can report it, even when a screen's handler
// shows the box. Without a handler, an Ok-only box answers Ok and any other box answers No.
MsgAnswer TtyHost::messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                              MsgButtons buttons) {
  if (icon == MsgIcon::Critical) criticalText = text;
  if (onMessageBox) return onMessageBox(text, title, icon, buttons);
  return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

void TtyHost::beep() {
  if (onBeep) onBeep();
}

std::string TtyHost::savesFolder() {
  const char *home = std::getenv("HOME");
  const std::string saves = app::savesFolder(std::getenv("XDG_DATA_HOME"), home);
  std::error_code ec;
  if (!saves.empty()) {
    // Errors land in ec rather than throwing. If the folder already exists or can't be made, the
    // is_directory check decides.
    fs::create_directories(saves, ec);
    if (fs::is_directory(saves, ec)) return saves;
  }
  // Used when the saves path is empty or isn't a directory. HOME gets a trailing slash, and "/"
  // stands in when HOME is unset or empty.
  std::string fallback = home && *home ? home : "/";
  if (fallback.back() != '/') fallback += '/';
  return fallback;
}

bool TtyHost::loadStrip(int strip, const std::string &path) {
  (void)strip;
  if (!drawsPictures) return true;
  const auto bytes = readFile(path);
  // A file that reads but doesn't decode as a bitmap fails the same way as a missing one.
  if (bytes && decodeBmp(*bytes).has_value()) return true;
  missingPicture = path;
  return false;
}

std::string TtyHost::startFailure() const {
  std::string out = criticalText.empty() ? "no se pudo empezar" : criticalText;
  if (!missingPicture.empty()) out += " (" + missingPicture + ")";
  return out;
}

} // namespace vk::tty
