// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved games' dialogs on the machine's own files, for the hosts without a
// toolkit (the script driver and the terminal): the drives are "/" and the
// home folder, and the folders are read with the standard library.
#pragma once

#include "core/host.h"

namespace vk {

class StandardFilesHost : public Host {
public:
  std::vector<std::string> drives() override;
  std::optional<std::vector<FolderEntry>> listFolder(const std::string &path) override;
  bool openForWriting(const std::string &path) override;
  std::optional<std::string> readFileHead(const std::string &path, size_t maxBytes) override;
};

} // namespace vk
