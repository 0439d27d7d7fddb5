// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness for the introduction's rich-text reader: any bytes fill a
// document without a crash, a hang or a leak.
#include <QByteArray>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

#include "shell/documents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  QTextDocument doc;
  vk::shell::readRtf(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)),
                     doc);
  return 0;
}
