// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/standard_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vk {

namespace fs = std::filesystem;

// "/" is always listed; HOME is added only when it is absolute and not "/" itself.
std::vector<std::string> StandardFilesHost::drives() {
  std::vector<std::string> out = {"/"};
  const char *home = std::getenv("HOME");
  if (home && *home == '/' && std::string(home) != "/") out.push_back(home);
  return out;
}

// Returns nullopt when the folder cannot be opened. Only folders and regular files are listed. An
// error while moving to the next entry ends the listing with what was gathered.
std::optional<std::vector<FolderEntry>> StandardFilesHost::listFolder(const std::string &path) {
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

// Reads the whole file as raw bytes; nullopt for a path that is not a regular file or cannot be
// opened.
std::optional<std::string> StandardFilesHost::readFile(const std::string &path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Append mode creates a missing file and keeps an existing one's contents. A path that exists but
// is not a regular file gives false.
bool StandardFilesHost::openForWriting(const std::string &path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) return false;
  std::ofstream f(path, std::ios::binary | std::ios::app); // creates, never truncates
  return static_cast<bool>(f);
}

// A file shorter than maxBytes sets failbit, not badbit, so it is returned trimmed to the gcount
// bytes actually read.
std::optional<std::string> StandardFilesHost::readFileHead(const std::string &path,
                                                           size_t maxBytes) {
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

} // namespace vk
