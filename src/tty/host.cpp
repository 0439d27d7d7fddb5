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

std::vector<std::string> TtyHost::drives() {
  std::vector<std::string> out = {"/"};
  const char *home = std::getenv("HOME");
  if (home && *home == '/' && std::string(home) != "/") out.push_back(home);
  return out;
}

std::optional<std::vector<FolderEntry>> TtyHost::listFolder(const std::string &path) {
  std::error_code ec;
  fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
  if (ec) return std::nullopt;
  std::vector<FolderEntry> out;
  for (const fs::directory_iterator end; it != end;) {
    std::error_code kind;
    const bool isFolder = it->is_directory(kind);
    if (isFolder || it->is_regular_file(kind))
      out.push_back({it->path().filename().string(), isFolder});
    if (it.increment(ec); ec) break;
  }
  return out;
}

bool TtyHost::openForWriting(const std::string &path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) return false;
  std::ofstream f(path, std::ios::binary | std::ios::app); // creates, never truncates
  return static_cast<bool>(f);
}

std::optional<std::string> TtyHost::readFileHead(const std::string &path, size_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::string bytes(maxBytes, '\0');
  f.read(bytes.data(), static_cast<std::streamsize>(maxBytes));
  if (f.bad()) return std::nullopt;
  bytes.resize(static_cast<size_t>(f.gcount()));
  return bytes;
}

} // namespace vk::tty
