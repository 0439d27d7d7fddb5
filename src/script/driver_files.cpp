// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The script driver's own file operations: folders, removal, files.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "script/driver.h"

namespace vk::script {

namespace fs = std::filesystem;

bool makeFolder(const std::string &path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool removeFile(const std::string &path) {
  std::error_code ec;
  const auto status = fs::symlink_status(path, ec);
  if (!fs::exists(status)) return true;
  if (fs::is_directory(status)) return false;
  return fs::remove(path, ec) && !ec;
}

bool isFile(const std::string &path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

} // namespace vk::script
