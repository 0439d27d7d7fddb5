// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The machine's own files for every host: the folders and files are read with
// the standard library, names as the bytes the file system holds (a name that
// is not UTF-8 is listed and opened all the same). The drives are "/" and the
// home folder; the window offers its mounted volumes too.
#pragma once

#include "core/host.h"

namespace vk {

class StandardFilesHost : public Host {
public:
  std::vector<std::string> drives() override;
  // Only regular files: a device or a pipe could keep the game waiting.
  std::optional<std::string> readFile(const std::string &path) override;
  std::optional<std::vector<FolderEntry>> listFolder(const std::string &path) override;
  bool openForWriting(const std::string &path) override;
  std::optional<std::string> readFileHead(const std::string &path, size_t maxBytes) override;
};

} // namespace vk
