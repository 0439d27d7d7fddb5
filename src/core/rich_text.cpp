// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rich_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/text.h"

namespace vk::rich {

namespace {

// Groups nested deeper than this are skipped whole, so that no document can
// make the reader keep more than this many saved formats.
constexpr std::size_t kMaxDepth = 100;
// Numbers after control words stop growing here.
constexpr int kMaxNumber = 1000000;
// The largest font size kept, in half points (1638 points).
constexpr int kMaxHalfPoints = 3276;

// clang-format off
// Destinations whose text is never shown.
constexpr std::string_view kSkipped[] = {
  "fonttbl",   "stylesheet",   "info",       "pict",               "object",
  "header",    "headerl",      "headerr",    "footer",             "footerl",
  "footerr",   "footnote",     "annotation", "author",             "operator",
  "generator", "themedata",    "listtable",  "listoverridetable",  "rsidtbl",
  "xmlnstbl",  "latentstyles", "datastore",  "colorschememapping", "filetbl",
  "revtbl",    "fldinst",      "bkmkstart",  "bkmkend",            "mmathPr",
  "pgdsctbl",
};

// Characters written as control words.
struct Symbol {
  std::string_view word;
  char32_t character;
};
constexpr Symbol kSymbols[] = {
  {"emdash",    0x2014},
  {"endash",    0x2013},
  {"bullet",    0x2022},
  {"lquote",    0x2018},
  {"rquote",    0x2019},
  {"ldblquote", 0x201C},
  {"rdblquote", 0x201D},
  {"tab",       '\t'},
  {"line",      '\n'},
};

// Paragraph alignments.
constexpr std::pair<std::string_view, Align> kAlignments[] = {
  {"ql", Align::Left},
  {"qc", Align::Centre},
  {"qr", Align::Right},
  {"qj", Align::Justify},
};
// clang-format on

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string utf8(char32_t c) { return text::encode(std::u32string(1, c)); }

// The UTF-8 of the Windows-1252 byte `b`.
const std::string &cp1252(unsigned char b) {
  static const std::array<std::string, 256> kTable = [] {
    std::array<std::string, 256> t;
    for (int i = 0; i < 256; ++i)
      t[static_cast<std::size_t>(i)] = text::fromCp1252(std::string(1, static_cast<char>(i)));
    return t;
  }();
  return kTable[b];
}

// The format in force, saved at each '{' and given back at its '}'.
struct State {
  bool bold = false, italic = false, underline = false;
  int halfPoints = 24;
  int colour = 0; // \cfN: index into the colour table, 0 = its first entry
  Align align = Align::Left;
  int unicodeSkip = 1; // \ucN: characters that stand in for a \uN character
  bool skip = false;   // inside a group whose text is not shown
  bool colourTable = false;

  bool sameLetters(const State &o) const {
    return bold == o.bold && italic == o.italic && underline == o.underline &&
           halfPoints == o.halfPoints && colour == o.colour;
  }
};

class Reader {
public:
  explicit Reader(std::string_view in) : in_(in) { doc_.paragraphs.emplace_back(); }

  Document read() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        flush();
        if (stack_.size() >= kMaxDepth) {
          skipGroup();
          afterBrace_ = false;
          continue;
        }
        stack_.push_back(st_);
        afterBrace_ = true;
        continue;
      }
      const bool groupStart = afterBrace_;
      afterBrace_ = false;
      if (c == '}') {
        flush();
        if (stack_.empty()) break; // the end of the document
        const bool leavingColours = st_.colourTable;
        st_ = stack_.back();
        stack_.pop_back();
        if (leavingColours && !st_.colourTable && pendingColour_) endColour();
        continue;
      }
      if (c == '\\') {
        control(groupStart);
        continue;
      }
      if (c == '\r' || c == '\n') continue;
      if (st_.colourTable) {
        if (c == ';') endColour();
        continue;
      }
      text(cp1252(static_cast<unsigned char>(c)));
    }
    flush();
    doc_.paragraphs.back().align = st_.align;
    return std::move(doc_);
  }

private:
  void control(bool groupStart) {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!isLetter(c)) {
      ++pos_;
      symbol(c, groupStart);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && isLetter(in_[pos_]))
      ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    bool hasNumber = false, negative = false;
    int n = 0;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
      hasNumber = true;
      n = std::min(n * 10 + (in_[pos_++] - '0'), kMaxNumber);
    }
    if (negative) n = -n;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_; // the delimiter
    controlWord(word, hasNumber, n, groupStart);
  }

  // A backslash and one character that is not a letter.
  void symbol(char c, bool groupStart) {
    switch (c) {
    case '\\':
    case '{':
    case '}':
      text(std::string(1, c));
      break;
    case '~':
      text(utf8(0x00A0));
      break;
    case '_':
      text("-");
      break;
    case '*':
      if (groupStart) st_.skip = true;
      break;
    case '\'': {
      const int b = hex();
      if (b >= 0) text(cp1252(static_cast<unsigned char>(b)));
      break;
    }
    case '\r':
    case '\n':
      paragraph();
      break;
    default: // "\-", an optional hyphen, and what the format does not define
      break;
    }
  }

  void controlWord(std::string_view w, bool hasNumber, int n, bool groupStart) {
    const bool on = !hasNumber || n != 0;
    if (groupStart &&
        std::find(std::begin(kSkipped), std::end(kSkipped), w) != std::end(kSkipped)) {
      st_.skip = true;
      return;
    }
    if (w == "colortbl") {
      st_.colourTable = true;
      st_.skip = true;
      colours_.clear();
      pendingColour_ = false;
      return;
    }
    if (st_.colourTable) {
      if (w == "red") red_ = n, pendingColour_ = true;
      if (w == "green") green_ = n, pendingColour_ = true;
      if (w == "blue") blue_ = n, pendingColour_ = true;
      return;
    }
    for (const Symbol &s : kSymbols)
      if (w == s.word) return text(utf8(s.character));
    for (const auto &[word, align] : kAlignments)
      if (w == word) {
        st_.align = align;
        return;
      }
    if (w == "par") {
      paragraph();
    } else if (w == "pard") {
      st_.align = Align::Left;
    } else if (w == "plain") {
      State plain;
      plain.align = st_.align;
      plain.unicodeSkip = st_.unicodeSkip;
      plain.skip = st_.skip;
      st_ = plain;
    } else if (w == "b") {
      st_.bold = on;
    } else if (w == "i") {
      st_.italic = on;
    } else if (w == "ul") {
      st_.underline = on;
    } else if (w == "ulnone") {
      st_.underline = false;
    } else if (w == "fs" && hasNumber && n > 0) {
      st_.halfPoints = std::min(n, kMaxHalfPoints);
    } else if (w == "cf" && hasNumber) {
      st_.colour = n;
    } else if (w == "uc" && hasNumber) {
      st_.unicodeSkip = std::max(0, n);
    } else if (w == "u" && hasNumber) {
      unicode(n);
      skipStandIns(st_.unicodeSkip);
    }
  }

  // "\uN": a UTF-16 unit as a signed 16-bit number; a character beyond the
  // first 65536 comes as two of them.
  void unicode(int n) {
    if (n < 0) n += 65536;
    char32_t c = n < 0 || n > 0xFFFF ? 0xFFFD : static_cast<char32_t>(n);
    if (st_.skip) return;
    if (c >= 0xD800 && c <= 0xDBFF) {
      loneSurrogate();
      highSurrogate_ = c;
      return;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
      c = highSurrogate_ != 0 ? 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00) : 0xFFFD;
      highSurrogate_ = 0;
    }
    if (c < 0x20 && c != '\t') return; // no control characters in the text
    text(utf8(c));
  }

  // The characters after "\uN" that readers without Unicode show instead.
  void skipStandIns(int count) {
    while (count > 0 && pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{' || c == '}') return;
      ++pos_;
      if (c == '\r' || c == '\n') continue;
      if (c == '\\' && pos_ < in_.size()) {
        if (in_[pos_] == '\'') {
          ++pos_;
          hex();
        } else {
          while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
          if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
          while (pos_ < in_.size() && isDigit(in_[pos_]))
            ++pos_;
          if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        }
      }
      --count;
    }
  }

  // Passes over the rest of a group, with the groups inside it.
  void skipGroup() {
    std::size_t depth = 1;
    while (pos_ < in_.size() && depth > 0) {
      const char c = in_[pos_++];
      if (c == '\\' && pos_ < in_.size())
        ++pos_; // an escaped brace is no brace
      else if (c == '{')
        ++depth;
      else if (c == '}')
        --depth;
    }
  }

  // Two hexadecimal digits, -1 when they are not there.
  int hex() {
    int v = 0;
    for (int i = 0; i < 2; ++i) {
      if (pos_ >= in_.size()) return -1;
      const char c = in_[pos_];
      int d;
      if (isDigit(c))
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return -1;
      ++pos_;
      v = v * 16 + d;
    }
    return v;
  }

  void endColour() {
    colours_.push_back(pendingColour_
                           ? std::optional<Rgb>(Rgb{static_cast<unsigned char>(red_ & 255),
                                                    static_cast<unsigned char>(green_ & 255),
                                                    static_cast<unsigned char>(blue_ & 255)})
                           : std::nullopt);
    red_ = green_ = blue_ = 0;
    pendingColour_ = false;
  }

  // Entry `index` of the colour table; the first entry is usually the
  // automatic colour (an empty entry), and so is an entry the table lacks.
  std::optional<Rgb> colour(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= colours_.size()) return std::nullopt;
    return colours_[static_cast<std::size_t>(index)];
  }

  // A first half of a character that no second half followed.
  void loneSurrogate() {
    if (highSurrogate_ == 0) return;
    highSurrogate_ = 0;
    text(utf8(0xFFFD));
  }

  void text(const std::string &t) {
    if (st_.skip) return;
    loneSurrogate();
    if (!run_.empty() && !runState_.sameLetters(st_)) flush();
    if (run_.empty()) runState_ = st_;
    run_ += t;
  }

  void flush() {
    loneSurrogate();
    if (run_.empty()) return;
    Run r{std::move(run_),     runState_.bold,       runState_.italic,
          runState_.underline, runState_.halfPoints, colour(runState_.colour)};
    run_.clear();
    std::vector<Run> &runs = doc_.paragraphs.back().runs;
    const auto sameLook = [&](const Run &a) {
      return a.bold == r.bold && a.italic == r.italic && a.underline == r.underline &&
             a.halfPoints == r.halfPoints && a.colour == r.colour;
    };
    if (!runs.empty() && sameLook(runs.back()))
      runs.back().text += r.text;
    else
      runs.push_back(std::move(r));
  }

  void paragraph() {
    if (st_.skip) return;
    flush();
    doc_.paragraphs.back().align = st_.align;
    doc_.paragraphs.emplace_back();
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  Document doc_;
  State st_;
  std::vector<State> stack_;
  bool afterBrace_ = false;
  std::string run_;
  State runState_;
  char32_t highSurrogate_ = 0; // the first half of a character not yet complete
  std::vector<std::optional<Rgb>> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool pendingColour_ = false;
};

} // namespace

Document readRtf(std::string_view rtf) { return Reader(rtf).read(); }

bool isRtf(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

std::string plainText(const Document &doc) {
  std::string out;
  for (const Paragraph &p : doc.paragraphs) {
    if (&p != &doc.paragraphs.front()) out += '\n';
    for (const Run &r : p.runs)
      out += r.text;
  }
  return out;
}

std::string decodePlainText(const std::string &bytes) {
  if (!text::validUtf8(bytes)) return text::fromCp1252(bytes);
  return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
}

} // namespace vk::rich
