// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every host may do the same way: a notice on standard error, and with
// standard files the whole-file replacement and the renaming that the
// automatic save relies on.
#include "core/host.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace vk {

namespace fs = std::filesystem;

void Host::notice(const std::string &text) { std::fprintf(stderr, "%s\n", text.c_str()); }

bool Host::replaceFile(const std::string &path, const std::string &bytes) {
  // A name no other program writing the same file at the same moment picks.
  std::random_device seed;
  const std::string fresh = path + ".nuevo-" + std::to_string(seed());
  bool whole = false;
  {
    std::ofstream f(fresh, std::ios::binary | std::ios::trunc);
    if (f) {
      f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      f.flush();
      whole = static_cast<bool>(f);
    }
    if (f.is_open()) {
      f.close();
      whole = whole && !f.fail();
    }
  }
  std::error_code ec;
  if (whole) {
    fs::rename(fresh, path, ec);
    if (!ec) return true;
  }
  fs::remove(fresh, ec);
  return false;
}

bool Host::renameFile(const std::string &from, const std::string &to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

} // namespace vk
