// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text.h"

namespace vk::text {

// The length comes from the lead byte's high bits, then six bits are taken from each continuation
// byte. A bad lead, a sequence cut short by the end, or a byte that is not 10xxxxxx gives one
// U+FFFD and resumes at the very next byte, so what followed a bad lead is read again on its own.
std::u32string decode(const std::string &s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

// Reads as decode does, but also refuses overlong forms, values past U+10FFFF and surrogates, and
// copies good characters as their own bytes. For "caf\xe9.sav", 0xE9 announces three bytes and '.'
// is no continuation, so only 0xE9 becomes "\xe9" and '.' is read next.
std::string shownName(const std::string &s) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  auto escape = [&out](size_t from, size_t to, const std::string &bytes) {
    for (size_t k = from; k < to; ++k) {
      const unsigned char b = static_cast<unsigned char>(bytes[k]);
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  };
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      ok = (d & 0xC0) == 0x80;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Only the shortest form of a character that exists.
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && cp >= kLeast[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    if (!ok) {
      escape(i, i + 1, s);
      ++i;
    } else {
      if (control)
        escape(i, i + len, s);
      else
        out.append(s, i, len);
      i += len;
    }
  }
  return out;
}

std::string encode(const std::u32string &t) {
  std::string out;
  out.reserve(t.size());
  for (char32_t c : t) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // For U+00E9: 0xC0 | (0xE9 >> 6) is 0xC3, and 0x80 | 0x29 is 0xA9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// Needs i < s.size(), because the lead byte is read unchecked. Leads C0, C1 and F5 to FF are
// refused at once; other overlong or out-of-range values fail the final check. For example, E0 80
// 80 decodes to 0, which is below 0x800, so the result is 0.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i, char32_t &cp) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  std::size_t len;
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
  for (std::size_t k = 1; k < len; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool validUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const std::size_t len = utf8SequenceAt(bytes, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

// ß (0xDF) lies outside the Latin-1 range and stays as it is; Ÿ's small form ÿ is U+00FF, not the
// code point one above it.
char32_t foldChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // Latin-1 capitals À..Þ but the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // Windows-1252 extras: Š Œ Ž Ÿ.
  if (c == 0x160 || c == 0x152 || c == 0x17D) return c + 1;
  if (c == 0x178) return 0xFF;
  return c;
}

std::u32string foldCase(std::u32string s) {
  for (auto &c : s)
    c = foldChar(c);
  return s;
}

// Either side empty gives false. Folding is per code point, so "ÉL" finds "él" but "e" never finds
// "é".
bool containsNoCase(const std::string &haystack, const std::string &needle) {
  if (needle.empty() || haystack.empty()) return false;
  const std::u32string h = foldCase(decode(haystack));
  const std::u32string n = foldCase(decode(needle));
  return h.find(n) != std::u32string::npos;
}

namespace {
// Windows-1252 bytes 0x80..0x9F.
const char32_t kHigh[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                            0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
} // namespace

std::string fromCp1252(const std::string &bytes) {
  std::u32string t;
  t.reserve(bytes.size());
  for (char ch : bytes) {
    const unsigned char b = static_cast<unsigned char>(ch);
    // kHigh covers bytes 0x80 to 0x9F, and its unassigned slots give U+FFFD; every other byte
    // becomes the code point of equal value.
    t.push_back(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : static_cast<char32_t>(b));
  }
  return encode(t);
}

// Code points below 0x80 and from 0xA0 to 0xFF become their own byte; the rest are sought in
// kHigh, so € (U+20AC) becomes 0x80, while C1 code points and U+FFFD never match and become '?'.
std::string toCp1252(const std::string &utf8) {
  std::string out;
  for (char32_t c : decode(utf8)) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    char rep = '?';
    for (int i = 0; i < 32; ++i)
      if (kHigh[i] == c && c != 0xFFFD) rep = static_cast<char>(0x80 + i);
    out.push_back(rep);
  }
  return out;
}

} // namespace vk::text
