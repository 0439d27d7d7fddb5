// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/keys.h"

#include <cctype>

namespace vk::tty {

namespace {

// clang-format off
// The cursor keys by their final byte: "ESC [ A", "ESC [ 1 ; 3 A", "ESC O A".
struct Final { char final; const char *key; };
constexpr Final kFinals[] = {
  {'A', "Up"},   {'B', "Down"}, {'C', "Right"}, {'D', "Left"},
  {'H', "Home"}, {'F', "End"},  {'E', "Begin"},
  {'P', "F1"},   {'Q', "F2"},   {'R', "F3"},    {'S', "F4"},
};
// The keys of "ESC [ n ~" (and rxvt's "ESC [ n ^", "ESC [ n $", "ESC [ n @").
struct Tilde { int number; const char *key; };
constexpr Tilde kTildes[] = {
  {1,  "Home"},   {2,  "Ins"},  {3,  "Del"},  {4,  "End"},
  {5,  "PgUp"},   {6,  "PgDown"}, {7, "Home"}, {8, "End"},
  {11, "F1"},  {12, "F2"},  {13, "F3"},  {14, "F4"},  {15, "F5"},
  {17, "F6"},  {18, "F7"},  {19, "F8"},  {20, "F9"},  {21, "F10"},
  {23, "F11"}, {24, "F12"},
};
// The Linux console's F1 to F5: "ESC [ [ A" to "ESC [ [ E".
constexpr const char *kConsoleF[] = {"F1", "F2", "F3", "F4", "F5"};
// The modifier parameter of xterm's form: 1 + Shift(1) + Alt(2) + Ctrl(4).
constexpr const char *kModifiers[] = {
  "", "", "Shift+", "Alt+", "Alt+Shift+", "Ctrl+", "Ctrl+Shift+", "Ctrl+Alt+", "Ctrl+Alt+Shift+",
};
// clang-format on

bool isParameter(char c) { return c >= 0x30 && c <= 0x3F; }
bool isIntermediate(char c) { return c >= 0x20 && c <= 0x2F; }
bool isFinal(char c) { return c >= 0x40 && c <= 0x7E; }

// "1;3" as {1, 3}; a missing number is 1, and -1 where it is not a number.
void numbers(std::string_view p, int &first, int &second) {
  first = second = 1;
  int *into = &first;
  bool any = false;
  for (char c : p) {
    if (c == ';') {
      if (into == &second) {
        first = -1;
        return;
      }
      into = &second;
      any = false;
    } else if (c >= '0' && c <= '9') {
      *into = (any ? *into * 10 : 0) + (c - '0');
      any = true;
      if (*into > 999) {
        first = -1;
        return;
      }
    } else {
      first = -1;
      return;
    }
  }
}

std::string withModifier(int modifier, const char *key) {
  if (modifier < 1 || modifier >= static_cast<int>(std::size(kModifiers))) return "";
  return std::string(kModifiers[modifier]) + key;
}

const char *finalKey(char c) {
  for (const Final &f : kFinals)
    if (f.final == c) return f.key;
  return nullptr;
}

std::string csiChord(std::string_view s) {
  // s: what follows "ESC [".
  if (s.size() == 2 && s[0] == '[' && s[1] >= 'A' && s[1] <= 'E') return kConsoleF[s[1] - 'A'];
  if (s.empty()) return "";
  const char last = s.back();
  const std::string_view params = s.substr(0, s.size() - 1);
  if (last == 'Z' && params.empty()) return "Shift+Tab";
  int a = 0, b = 0;
  numbers(params, a, b);
  if (a < 0) return "";
  if (const char *key = finalKey(last)) {
    // "ESC [ A", "ESC [ 1 ; 3 A"; an old form puts the modifier first ("ESC [ 3 A").
    if (params.find(';') != std::string_view::npos) return a == 1 ? withModifier(b, key) : "";
    return withModifier(params.empty() ? 1 : a, key);
  }
  // rxvt's modifiers of "~": '^' Ctrl, '$' Shift, '@' Ctrl+Shift.
  int modifier = b;
  if (last == '^') modifier = 5;
  if (last == '$') modifier = 2;
  if (last == '@') modifier = 6;
  if (last != '~' && modifier == b) return "";
  if (last != '~' && params.find(';') != std::string_view::npos) return "";
  for (const Tilde &t : kTildes)
    if (t.number == a) return withModifier(modifier, t.key);
  return "";
}

std::string ss3Chord(std::string_view s) {
  // s: what follows "ESC O": one final byte, sometimes after a modifier ("ESC O 5 A").
  if (s.empty()) return "";
  int modifier = 1;
  if (s.size() == 2 && s[0] >= '2' && s[0] <= '8')
    modifier = s[0] - '0';
  else if (s.size() != 1)
    return "";
  if (s.back() == 'M') return withModifier(modifier, "Return");
  if (const char *key = finalKey(s.back())) return withModifier(modifier, key);
  return "";
}

// The name of a key sent as one byte after ESC (Alt with that key).
std::string altByte(unsigned char c) {
  if (c == '\r' || c == '\n') return "Alt+Return";
  if (c == '\t') return "Alt+Tab";
  if (c == 127 || c == 8) return "Alt+Backspace";
  if (c >= 1 && c <= 26) return std::string("Ctrl+Alt+") + static_cast<char>('A' + c - 1);
  if (c > 32 && c < 127) return std::string("Alt+") + static_cast<char>(std::toupper(c));
  return "";
}

} // namespace

std::size_t escapeLength(std::string_view s) {
  if (s.empty()) return 0;
  if (s[0] == '\x1b') {
    // ESC ESC [ A: Alt with a key that has its own sequence (rxvt).
    if (s.size() == 1) return 0;
    const std::size_t rest = s[1] == '[' || s[1] == 'O' ? escapeLength(s.substr(1)) : 1;
    return rest == 0 ? 0 : rest + 1;
  }
  if (s[0] == 'O') {
    if (s.size() < 2) return 0;
    if (s[1] >= '2' && s[1] <= '8') return s.size() < 3 ? 0 : 3;
    return 2;
  }
  if (s[0] != '[') {
    // One character after ESC, UTF-8 included.
    const auto c = static_cast<unsigned char>(s[0]);
    const std::size_t len = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return s.size() < len ? 0 : len;
  }
  if (s.size() < 2) return 0;
  if (s[1] == '[') return s.size() < 3 ? 0 : 3; // the Linux console's F1 to F5
  std::size_t i = 1;
  while (i < s.size() && isParameter(s[i]))
    ++i;
  while (i < s.size() && isIntermediate(s[i]))
    ++i;
  if (i == s.size()) return 0;
  return isFinal(s[i]) ? i + 1 : i;
}

std::string escapeChord(std::string_view s) {
  if (s.empty() || escapeLength(s) != s.size()) return "";
  if (s[0] == '\x1b') {
    if (s.size() == 1) return "";
    const std::string inner = s[1] == '[' || s[1] == 'O' ? escapeChord(s.substr(1)) : "";
    if (inner.empty() || inner.find("Alt+") != std::string::npos) return "";
    return inner.rfind("Ctrl+", 0) == 0 ? "Ctrl+Alt+" + inner.substr(5) : "Alt+" + inner;
  }
  if (s[0] == '[' && s.size() > 1) return csiChord(s.substr(1));
  if (s[0] == 'O' && s.size() > 1) return ss3Chord(s.substr(1));
  if (s.size() == 1) return altByte(static_cast<unsigned char>(s[0]));
  return "";
}

} // namespace vk::tty
