// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scratch folders and whole files for the tests that write saved games.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vk::testing_files {

// A fresh, empty folder of its own, under the test's temporary folder.
inline std::filesystem::path freshFolder(const std::string &name) {
  const std::filesystem::path p = std::filesystem::path(testing::TempDir()) / ("velmarok-" + name);
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

// The whole file, byte for byte (empty when it cannot be read).
inline std::string contents(const std::filesystem::path &p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace vk::testing_files
