// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The documents the game shows for reading: the introduction in rich text (RTF)
// and plain-text files. Every front end reads them here and draws the result
// its own way: the windows with fonts and colours, the terminal as plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk::rich {

enum class Align { Left, Centre, Right, Justify };

struct Rgb {
  unsigned char red = 0, green = 0, blue = 0;
  bool operator==(const Rgb &) const = default;
};

// Text in one format. Its text is UTF-8; '\n' is a line break inside the
// paragraph and '\t' a tab.
struct Run {
  std::string text;
  bool bold = false, italic = false, underline = false;
  int halfPoints = 24;       // the font size in half points
  std::optional<Rgb> colour; // none: the reader's own (automatic) colour
  bool operator==(const Run &) const = default;
};

struct Paragraph {
  Align align = Align::Left;
  std::vector<Run> runs; // neighbouring runs never share a format
  bool operator==(const Paragraph &) const = default;
};

// Never empty: the last paragraph is the one no paragraph mark ended.
struct Document {
  std::vector<Paragraph> paragraphs;
};

// Reads the part of RTF that formatted letters use: paragraphs and line breaks,
// alignment, bold, italic, underline, font sizes, the colour table, "\'xx"
// characters in the Windows-1252 code page, "\uN" characters, tabs and the
// typographic symbols; groups of other destinations are skipped. Any bytes are
// read: what is broken or nested too deep is left out, never an error.
Document readRtf(std::string_view rtf);

// True when the bytes are rich text (they start with "{\rtf").
bool isRtf(std::string_view bytes);

// The document's text: its paragraphs one after another, each ended by '\n'
// but the last.
std::string plainText(const Document &doc);

// A plain-text document as UTF-8: the bytes themselves when they are UTF-8
// (without a byte-order mark), or read as Windows-1252 when they are not.
std::string decodePlainText(const std::string &bytes);

} // namespace vk::rich
