// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/host.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "tty/bitmap.h"

namespace vk::tty {

namespace fs = std::filesystem;

MsgAnswer TtyHost::messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                              MsgButtons buttons) {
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
    fs::create_directories(saves, ec);
    if (fs::is_directory(saves, ec)) return saves;
  }
  std::string fallback = home && *home ? home : "/";
  if (fallback.back() != '/') fallback += '/';
  return fallback;
}

std::optional<std::string> TtyHost::readFile(const std::string &path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool TtyHost::writeFile(const std::string &path, const std::string &bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f << bytes;
  f.flush();
  return static_cast<bool>(f);
}

bool TtyHost::loadStrip(int strip, const std::string &path) {
  (void)strip;
  if (!drawsPictures) return true;
  const auto bytes = readFile(path);
  return bytes && decodeBmp(*bytes).has_value();
}

} // namespace vk::tty
