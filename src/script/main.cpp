// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmarok-script FILE|-  : plays a script against the game, headless.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "app/command_line.h"
#include "script/driver.h"

int main(int argc, char **argv) {
  const vk::app::CommandLine line =
      vk::app::parseScriptArguments(std::vector<std::string>(argv + 1, argv + argc));
  // The driver plays in Spanish unless told otherwise, whatever the system says.
  const vk::Language language = line.language.value_or(vk::Language::Spanish);
  switch (line.action) {
  case vk::app::CommandLine::Action::Help:
    std::cout << vk::app::scriptUsage(language);
    return 0;
  case vk::app::CommandLine::Action::Version:
    std::cout << "velmarok-script " << vk::app::version() << '\n';
    return 0;
  case vk::app::CommandLine::Action::Error:
    std::cerr << "velmarok-script: " << vk::app::errorMessage(line, language)
              << "\nusage: velmarok-script FILE|-\n"
              << vk::app::tryHelp("velmarok-script", language) << '\n';
    return 2;
  case vk::app::CommandLine::Action::Play:
    break;
  }
  const std::string &name = line.file;
  vk::script::Driver driver;
  driver.language = line.language;
  // The program's folder: where this executable lies (the pictures and documents are there).
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) driver.host.folder = self.parent_path().string() + "/";
  if (name == "-") return driver.run(std::cin, "-", std::cerr);
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    std::cerr << name << ": cannot be read\n";
    return 2;
  }
  return driver.run(in, name, std::cerr);
}
