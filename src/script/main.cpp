// velmarok-script FILE|-  : plays a script against the game, headless.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "script/driver.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: velmarok-script FILE|-\n";
    return 2;
  }
  const std::string name = argv[1];
  vk::script::Driver driver;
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
