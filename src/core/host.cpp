// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every host may do the same way: a notice on standard error.
#include "core/host.h"

#include <cstdio>

namespace vk {

void Host::notice(const std::string &text) { std::fprintf(stderr, "%s\n", text.c_str()); }

} // namespace vk
