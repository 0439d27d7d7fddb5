// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/text_input.h"

#include <cctype>

#include "core/text.h"

namespace vk::tty {

namespace {

// The length of the well-formed sequence at `i`, 0 when it is not one.
size_t sequenceAt(const std::string &s, size_t i, char32_t &cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  size_t len;
  char32_t min;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2, min = 0x80, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, min = 0x800, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, min = 0x10000, cp = lead & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

} // namespace

std::string cleanInput(const std::string &bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const size_t len = sequenceAt(bytes, i, cp);
    if (len == 0) {
      ++i;
      continue;
    }
    if (!isControl(cp)) out.append(bytes, i, len);
    i += len;
  }
  return out;
}

bool validUtf8(const std::string &bytes) {
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const size_t len = sequenceAt(bytes, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

int charCount(const std::string &utf8) {
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string dropLastChar(const std::string &utf8) {
  size_t end = utf8.size();
  while (end > 0 && (static_cast<unsigned char>(utf8[end - 1]) & 0xC0) == 0x80)
    --end;
  return utf8.substr(0, end > 0 ? end - 1 : 0);
}

std::string firstChars(const std::string &utf8, int count) {
  size_t i = 0;
  for (int n = 0; i < utf8.size(); ++i) {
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
    if (nl == utf8.size()) break;
    start = nl + 1;
  }
  return lines;
}

std::string documentText(const std::string &bytes) {
  if (bytes.rfind("{\\rtf", 0) != 0) return validUtf8(bytes) ? bytes : text::fromCp1252(bytes);
  // Rich text: the letters and paragraphs, without the formatting. Groups that
  // hold no text (font and colour tables, pictures, "\*" destinations) are left out.
  std::string out, cp1252;
  int depth = 0, skipFrom = -1;
  const auto flush = [&] {
    out += text::fromCp1252(cp1252);
    cp1252.clear();
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '{') {
      ++depth;
      continue;
    }
    if (c == '}') {
      if (depth == skipFrom) skipFrom = -1;
      --depth;
      continue;
    }
    const bool skipping = skipFrom >= 0;
    if (c == '\\' && i + 1 < bytes.size()) {
      const char n = bytes[i + 1];
      if (n == '\'' && i + 3 < bytes.size()) {
        if (!skipping) cp1252 += static_cast<char>(std::stoi(bytes.substr(i + 2, 2), nullptr, 16));
        i += 3;
        continue;
      }
      if (n == '*') {
        if (skipFrom < 0) skipFrom = depth;
        ++i;
        continue;
      }
      if (!std::isalpha(static_cast<unsigned char>(n))) {
        if (!skipping && (n == '\\' || n == '{' || n == '}')) cp1252 += n;
        if (!skipping && n == '~') cp1252 += ' ';
        ++i;
        continue;
      }
      size_t j = i + 1;
      while (j < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes[j])))
        ++j;
      const std::string word = bytes.substr(i + 1, j - i - 1);
      size_t k = j;
      if (k < bytes.size() &&
          (bytes[k] == '-' || std::isdigit(static_cast<unsigned char>(bytes[k])))) {
        ++k;
        while (k < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[k])))
          ++k;
      }
      const std::string param = bytes.substr(j, k - j);
      if (k < bytes.size() && bytes[k] == ' ') ++k;
      i = k - 1;
      if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
          word == "pict") {
        if (skipFrom < 0) skipFrom = depth;
      } else if (skipping) {
      } else if (word == "par" || word == "line") {
        cp1252 += '\n';
      } else if (word == "tab") {
        cp1252 += '\t';
      } else if (word == "u" && !param.empty()) {
        flush();
        long v = std::stol(param);
        if (v < 0) v += 65536;
        out += text::encode(std::u32string(1, static_cast<char32_t>(v)));
        if (i + 1 < bytes.size() && bytes[i + 1] == '?') ++i; // its stand-in letter
      }
      continue;
    }
    if (skipping || c == '\r' || c == '\n') continue;
    cp1252 += c;
  }
  flush();
  return out;
}

} // namespace vk::tty
