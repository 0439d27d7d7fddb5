// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness for the introduction's rich-text reader: any bytes are read
// without a crash, a hang or a leak, into paragraphs of UTF-8 runs whose
// neighbours differ in format, and no bigger than the bytes allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/rich_text.h"
#include "core/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string_view in(reinterpret_cast<const char *>(data), size);
  const vk::rich::Document doc = vk::rich::readRtf(in);
  if (doc.paragraphs.empty()) std::abort();
  for (const vk::rich::Paragraph &p : doc.paragraphs)
    for (size_t i = 0; i < p.runs.size(); ++i) {
      const vk::rich::Run &r = p.runs[i];
      if (r.text.empty() || !vk::text::validUtf8(r.text)) std::abort();
      if (r.halfPoints < 1 || r.halfPoints > 3276) std::abort();
      if (i > 0) {
        vk::rich::Run before = p.runs[i - 1];
        before.text = r.text;
        if (before == r) std::abort(); // two runs in one format
      }
    }
  // A paragraph mark takes at least two bytes, and no byte read gives more than
  // three bytes of UTF-8.
  if (doc.paragraphs.size() > size / 2 + 1 || vk::rich::plainText(doc).size() > 3 * size)
    std::abort();
  return 0;
}
