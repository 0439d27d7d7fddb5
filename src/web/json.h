// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small JSON writer for what the page is told: objects, arrays, strings,
// numbers and booleans, written in order with the commas between them. The
// strings are the game's own UTF-8 text, escaped as JSON asks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vk::web {

class Json {
public:
  Json &beginObject() { return open('{'); }
  Json &endObject() { return close('}'); }
  Json &beginArray() { return open('['); }
  Json &endArray() { return close(']'); }
  // The name of the next member of an object.
  Json &key(const std::string &name) {
    comma();
    quote(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
  }
  Json &value(const std::string &s) {
    comma();
    quote(s);
    return *this;
  }
  Json &value(const char *s) { return value(std::string(s)); }
  Json &value(bool b) {
    comma();
    out_ += b ? "true" : "false";
    return *this;
  }
  Json &value(int64_t n) {
    comma();
    out_ += std::to_string(n);
    return *this;
  }
  Json &value(int n) { return value(static_cast<int64_t>(n)); }
  // A fraction or measure, to four significant digits.
  Json &value(double d) {
    comma();
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", d);
    out_ += text;
    return *this;
  }
  Json &value(const std::vector<std::string> &list) {
    beginArray();
    for (const std::string &s : list)
      value(s);
    return endArray();
  }
  template <typename T> Json &member(const std::string &name, const T &v) {
    return key(name).value(v);
  }
  const std::string &text() const { return out_; }

private:
  Json &open(char c) {
    comma();
    out_ += c;
    first_ = true;
    return *this;
  }
  Json &close(char c) {
    out_ += c;
    first_ = false;
    return *this;
  }
  // A comma before every item but the first of its object or array.
  void comma() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (!first_ && !out_.empty()) out_ += ',';
    first_ = false;
  }
  void quote(const std::string &s) {
    static const char *const hex = "0123456789abcdef";
    out_ += '"';
    for (const char c : s) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (c == '\n') {
        out_ += "\\n";
      } else if (c == '\r') {
        out_ += "\\r";
      } else if (c == '\t') {
        out_ += "\\t";
      } else if (u < 0x20) {
        out_ += "\\u00";
        out_ += hex[u >> 4];
        out_ += hex[u & 15];
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }
  std::string out_;
  bool first_ = true;
  bool afterKey_ = false;
};

} // namespace vk::web
