// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/text_input.h"

#include "core/rich_text.h"
#include "core/text.h"

namespace vk::tty {

namespace {

// C0 controls below space, DEL, and the C1 range 0x80 to 0x9F.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

} // namespace

std::string cleanInput(const std::string &bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const size_t len = text::utf8SequenceAt(bytes, i, cp);
    // A byte that starts no valid sequence is skipped alone and scanning resumes at the next byte.
    // Tabs and newlines are dropped as controls.
    if (len == 0) {
      ++i;
      continue;
    }
    if (!isControl(cp)) out.append(bytes, i, len);
    i += len;
  }
  return out;
}

int charCount(const std::string &utf8) {
  int n = 0;
  // Counts every byte that is not a continuation byte (10xxxxxx), one per code point.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string dropLastChar(const std::string &utf8) {
  size_t end = utf8.size();
  // Steps back over continuation bytes to the lead byte, then drops it. Example: "aé" is 61 C3 A9;
  // end goes from 3 to 2, and substr(0, 1) leaves "a". An empty string stays empty.
  while (end > 0 && (static_cast<unsigned char>(utf8[end - 1]) & 0xC0) == 0x80)
    --end;
  return utf8.substr(0, end > 0 ? end - 1 : 0);
}

std::string firstChars(const std::string &utf8, int count) {
  size_t i = 0;
  for (int n = 0; i < utf8.size(); ++i) {
    // Stops at the lead byte of character number count. If the string is shorter, all of it is
    // returned.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && n++ == count) break;
  }
  return utf8.substr(0, i);
}

std::vector<std::string> wrap(const std::string &utf8, int width) {
  std::vector<std::string> lines;
  if (width < 1) width = 1;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t nl = utf8.find('\n', start);
    if (nl == std::string::npos) nl = utf8.size();
    std::string para = utf8.substr(start, nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    while (charCount(para) > width) {
      // Taking width + 1 characters lets a space just after the width-th character serve as the
      // break; that space is dropped. Example with width 5: "hello world" gives head "hello ", cut
      // 5, so the lines are "hello" and "world". With no space, or only a leading one, the cut
      // falls hard at width.
      std::string head = firstChars(para, width + 1);
      size_t cut = head.find_last_of(' ');
      if (cut == std::string::npos || cut == 0) {
        head = firstChars(para, width);
        lines.push_back(head);
        para.erase(0, head.size());
      } else {
        lines.push_back(para.substr(0, cut));
        para.erase(0, cut + 1);
      }
    }
    lines.push_back(para);
    // Each '\n' ends a line, so a trailing newline yields a final empty line and empty input
    // yields one empty line.
    if (nl == utf8.size()) break;
    start = nl + 1;
  }
  return lines;
}

std::string documentText(const std::string &bytes) {
  return rich::isRtf(bytes) ? rich::plainText(rich::readRtf(bytes)) : rich::decodePlainText(bytes);
}

} // namespace vk::tty
