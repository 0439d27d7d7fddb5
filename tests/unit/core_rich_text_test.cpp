// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of the introduction's rich text, which every front end draws:
// small documents and the paragraphs, runs and plain text read from them, and
// broken or hostile documents that must still read in bounded time and memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rich_text.h"
#include "core/text.h"

namespace vk::rich {
namespace {

// Each helper sets one field on a default Run. bold uses 24 half-points unless given a size.
Run plain(const char *text) {
  Run r;
  r.text = text;
  return r;
}
Run sized(const char *text, int halfPoints) {
  Run r = plain(text);
  r.halfPoints = halfPoints;
  return r;
}
Run bold(const char *text, int halfPoints = 24) {
  Run r = sized(text, halfPoints);
  r.bold = true;
  return r;
}
Run italic(const char *text) {
  Run r = plain(text);
  r.italic = true;
  return r;
}
Run underlined(const char *text) {
  Run r = plain(text);
  r.underline = true;
  return r;
}
Run coloured(const char *text, Rgb colour) {
  Run r = plain(text);
  r.colour = colour;
  return r;
}

// The name also names the test instance. A final \par leaves an empty last paragraph, as in
// Paragraphs.
struct Case {
  const char *name;
  std::string rtf;
  std::vector<Paragraph> paragraphs;
  std::string text;
};

// These match the ColourTable case's \colortbl. \cf0 and the out-of-table \cf7 give the default
// colour, so "c" and "d" merge into one plain run.
constexpr Rgb kGreen{0, 100, 0}, kRed{128, 0, 0};

// clang-format off
const Case kCases[] = {
  {"Paragraphs",
   "{\\rtf1 Uno\\par Dos\\par}",
   {{Align::Left, {plain("Uno")}}, {Align::Left, {plain("Dos")}}, {}},
   "Uno\nDos\n"},
  {"FormatsAndAlignment",
   "{\\rtf1\\pard\\qc\\b\\fs48 T\\'edtulo\\b0\\par\\pard\\fs24 a \\i b\\i0  \\ul c\\ulnone\\par}",
   {{Align::Centre, {bold("Título", 48)}},
    {Align::Left, {plain("a "), italic("b"), plain(" "), underlined("c")}},
    {}},
   "Título\na b c\n"},
  {"ColourTable",
   "{\\rtf1{\\colortbl ;\\red0\\green100\\blue0;\\red128\\green0\\blue0;}"
   "\\cf1 a\\cf2 b\\cf0 c\\cf7 d}",
   {{Align::Left, {coloured("a", kGreen), coloured("b", kRed), plain("cd")}}},
   "abcd"},
  {"SkippedGroups",
   "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\generator X;}{\\info{\\author Y}}{\\pict 0A0B}a\\par}",
   {{Align::Left, {plain("a")}}, {}},
   "a\n"},
  {"Characters",
   "{\\rtf1 m\\'e1s \\u241?o \\uc2\\u8364 xy\\{\\}\\\\ a\\~b\\_c\\emdash\\ldblquote\\rdblquote}",
   {{Align::Left, {plain("más ño €{}\\ a\u00A0b-c—“”")}}},
   "más ño €{}\\ a\u00A0b-c—“”"},
  {"SurrogatePairs",
   "{\\rtf1 \\u-10179?\\u-8704?\\u-10179? x\\u-8704?\\u-10179?}",
   {{Align::Left, {plain("\U0001F600\uFFFD x\uFFFD\uFFFD")}}},
   "\U0001F600\uFFFD x\uFFFD\uFFFD"},
  {"LineBreaksAndTabs",
   "{\\rtf1\\qr a\\line b\\tab c\\par}",
   {{Align::Right, {plain("a\nb\tc")}}, {}},
   "a\nb\tc\n"},
  {"GroupsKeepTheirFormat",
   "{\\rtf1{\\b a}{\\b b}c\\plain\\i d}",
   {{Align::Left, {bold("ab"), plain("c"), italic("d")}}},
   "abcd"},
  {"HugeNumbers",
   "{\\rtf1\\fs99999999999 a\\u99999999999?b\\u-99999999?c\\cf99999999999 d}",
   {{Align::Left, {sized("a\uFFFDb\uFFFDcd", 3276)}}},
   "a\uFFFDb\uFFFDcd"},
  {"Truncated",
   "{\\rtf1 {\\fonttbl sin cerrar",
   {{}},
   ""},
  {"TruncatedEscapes",
   "{\\rtf1 a\\'4",
   {{Align::Left, {plain("a")}}},
   "a"},
  {"StrayBraces",
   "{\\rtf1 a}}}} b",
   {{Align::Left, {plain("a")}}},
   "a"},
  {"NothingBeforeTheDocument",
   "}{\\rtf1 a}",
   {{}},
   ""},
  {"Empty",
   "",
   {{}},
   ""},
};
// clang-format on

class RichText : public testing::TestWithParam<Case> {};

TEST_P(RichText, ReadsParagraphsRunsAndText) {
  const Case &c = GetParam();
  // plainText joins paragraphs with newlines: three paragraphs, the last empty, give "Uno\nDos\n".
  const Document doc = readRtf(c.rtf);
  EXPECT_EQ(doc.paragraphs, c.paragraphs);
  EXPECT_EQ(plainText(doc), c.text);
}

// Each instance is named after its case, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Documents, RichText, testing::ValuesIn(kCases),
                         [](const auto &c) { return std::string(c.param.name); });

// Groups nested without end are read in bounded depth: what lies too deep is
// left out, and the text around it stays.
TEST(RichTextLimits, DeepNestingIsLeftOut) {
  // In 100000 nested groups the inner word is dropped and the text around stays. Unclosed, only
  // "a" survives, and shallow nesting keeps everything.
  const std::string deep = std::string(100000, '{') + "hondo" + std::string(100000, '}');
  EXPECT_EQ(plainText(readRtf("{\\rtf1 a" + deep + "b}")), "ab");
  EXPECT_EQ(plainText(readRtf("{\\rtf1 a" + std::string(100000, '{') + "x")), "a");
  EXPECT_EQ(plainText(readRtf("{\\rtf1 a{{{\\b b}}}c}")), "abc");
}

TEST(RichTextLimits, EveryTextIsUtf8) {
  std::string all = "{\\rtf1 ";
  for (int b = 1; b < 256; ++b)
    if (b != '\\' && b != '{' && b != '}') all += static_cast<char>(b);
  for (int b = 0; b < 256; ++b)
    all += "\\'" + std::string(1, "0123456789abcdef"[b / 16]) + "0123456789abcdef"[b % 16];
  for (int u : {-1, 0, 1, 9, 55296, 56320, 65535, 65536})
    all += "\\u" + std::to_string(u) + "?";
  EXPECT_TRUE(text::validUtf8(plainText(readRtf(all))));
}

TEST(RichTextDocuments, TellsRichTextFromPlainText) {
  EXPECT_TRUE(isRtf("{\\rtf1 a}"));
  EXPECT_FALSE(isRtf("{\\rt"));
  EXPECT_FALSE(isRtf("Instrucciones"));
}

// Valid UTF-8 is kept and a leading byte-order mark dropped. Anything else, including an encoded
// surrogate, is read as Windows-1252.
TEST(RichTextDocuments, DecodesPlainTextAsUtf8OrWindows1252) {
  struct Plain {
    std::string bytes, text;
  };
  // clang-format off
  const Plain cases[] = {
    {"Cami\xc3\xb3n",          "Camión"},
    {"Cami\xf3n \x80",         "Camión €"},     // not UTF-8: Windows-1252
    {"\xef\xbb\xbf" "Hola",    "Hola"},         // the byte-order mark is no text
    {"\xed\xa0\x80",           "í\u00A0\u20AC"}, // an encoded surrogate is no UTF-8
    {"",                       ""},
  };
  // clang-format on
  for (const Plain &p : cases)
    EXPECT_EQ(decodePlainText(p.bytes), p.text) << p.bytes;
}

} // namespace
} // namespace vk::rich
