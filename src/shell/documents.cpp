// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/documents.h"

#include <QColor>
#include <QFile>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/text.h"

namespace vk::shell {

namespace {

// The Windows-1252 character of byte `b`.
QString cp1252(unsigned char b) {
  return QString::fromStdString(vk::text::fromCp1252(std::string(1, static_cast<char>(b))));
}

// Groups whose text is never shown.
bool skippedDestination(const QByteArray &word) {
  static const char *const kSkipped[] = {"fonttbl",    "stylesheet",
                                         "info",       "pict",
                                         "header",     "footer",
                                         "headerl",    "headerr",
                                         "footerl",    "footerr",
                                         "object",     "themedata",
                                         "listtable",  "listoverridetable",
                                         "rsidtbl",    "generator",
                                         "xmlnstbl",   "latentstyles",
                                         "datastore",  "colorschememapping",
                                         "filetbl",    "revtbl",
                                         "fldinst",    "bkmkstart",
                                         "bkmkend",    "footnote",
                                         "annotation", "mmathPr",
                                         "pgdsctbl",   "operator",
                                         "author"};
  for (const char *s : kSkipped)
    if (word == s) return true;
  return false;
}

struct State {
  bool bold = false, italic = false, underline = false;
  int halfPoints = 24; // \fsN: font size in half points
  int colour = 0;      // \cfN: index into the colour table, 0 = automatic
  Qt::Alignment align = Qt::AlignLeft;
  int unicodeSkip = 1; // \ucN: characters that stand in for a \uN character
  bool skip = false;   // inside a group whose text is not shown
  bool colourTable = false;
};

class Reader {
public:
  Reader(const QByteArray &in, QTextDocument &doc) : in_(in), doc_(doc), cursor_(&doc) {}

  void run() {
    doc_.clear();
    cursor_ = QTextCursor(&doc_);
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        flush();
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
        controlWord(groupStart);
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
    cursor_.setBlockFormat(blockFormat());
  }

private:
  void controlWord(bool groupStart) {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      switch (c) {
      case '\\':
      case '{':
      case '}':
        text(QString(QChar(c)));
        break;
      case '~':
        text(QString(QChar(0x00A0)));
        break;
      case '_':
        text(QStringLiteral("-"));
        break;
      case '-':
        break; // optional hyphen
      case '*':
        if (groupStart) st_.skip = true;
        break;
      case '\'': {
        const int b = hex(2);
        if (b >= 0) text(cp1252(static_cast<unsigned char>(b)));
        break;
      }
      case '\r':
      case '\n':
        paragraph();
        break;
      default:
        break;
      }
      return;
    }
    QByteArray word;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
      word += in_[pos_++];
    bool hasParam = false;
    int param = 0;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      hasParam = true;
      param = std::min(param * 10 + (in_[pos_++] - '0'), 1000000);
    }
    if (negative) param = -param;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_; // the delimiter
    apply(word, hasParam, param, groupStart);
  }

  void apply(const QByteArray &w, bool hasParam, int n, bool groupStart) {
    const bool on = !hasParam || n != 0;
    if (groupStart && skippedDestination(w)) {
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
      if (w == "red")
        red_ = n, pendingColour_ = true;
      else if (w == "green")
        green_ = n, pendingColour_ = true;
      else if (w == "blue")
        blue_ = n, pendingColour_ = true;
      return;
    }
    if (w == "par")
      paragraph();
    else if (w == "line")
      text(QString(QChar::LineSeparator));
    else if (w == "tab")
      text(QStringLiteral("\t"));
    else if (w == "pard")
      st_.align = Qt::AlignLeft;
    else if (w == "plain") {
      const State keep = st_;
      st_ = State();
      st_.align = keep.align;
      st_.unicodeSkip = keep.unicodeSkip;
      st_.skip = keep.skip;
    } else if (w == "b")
      format([&] { st_.bold = on; });
    else if (w == "i")
      format([&] { st_.italic = on; });
    else if (w == "ul")
      format([&] { st_.underline = on; });
    else if (w == "ulnone")
      format([&] { st_.underline = false; });
    else if (w == "fs" && hasParam && n > 0)
      format([&] { st_.halfPoints = n; });
    else if (w == "cf" && hasParam)
      format([&] { st_.colour = n; });
    else if (w == "ql")
      st_.align = Qt::AlignLeft;
    else if (w == "qc")
      st_.align = Qt::AlignHCenter;
    else if (w == "qr")
      st_.align = Qt::AlignRight;
    else if (w == "qj")
      st_.align = Qt::AlignJustify;
    else if (w == "uc" && hasParam)
      st_.unicodeSkip = std::max(0, n);
    else if (w == "u" && hasParam) {
      text(QString(QChar(static_cast<char16_t>(n < 0 ? n + 65536 : n))));
      skipStandIns(st_.unicodeSkip);
    } else if (w == "emdash")
      text(QString(QChar(0x2014)));
    else if (w == "endash")
      text(QString(QChar(0x2013)));
    else if (w == "bullet")
      text(QString(QChar(0x2022)));
    else if (w == "lquote")
      text(QString(QChar(0x2018)));
    else if (w == "rquote")
      text(QString(QChar(0x2019)));
    else if (w == "ldblquote")
      text(QString(QChar(0x201C)));
    else if (w == "rdblquote")
      text(QString(QChar(0x201D)));
  }

  // The characters after "\uN" that readers without Unicode show instead.
  void skipStandIns(int count) {
    while (count > 0 && pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{' || c == '}') return;
      if (c == '\\') {
        if (pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'') {
          pos_ += 2;
          hex(2);
        } else {
          ++pos_;
          while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
          if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
          while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
          if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        }
      } else if (c == '\r' || c == '\n') {
        ++pos_;
        continue;
      } else {
        ++pos_;
      }
      --count;
    }
  }

  int hex(int digits) {
    int v = 0;
    for (int i = 0; i < digits; ++i) {
      if (pos_ >= in_.size()) return -1;
      const char c = in_[pos_];
      int d;
      if (c >= '0' && c <= '9')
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

  template <typename F> void format(F change) {
    flush();
    change();
  }

  void endColour() {
    colours_.push_back(pendingColour_ ? QColor(red_ & 255, green_ & 255, blue_ & 255) : QColor());
    red_ = green_ = blue_ = 0;
    pendingColour_ = false;
  }

  void text(const QString &t) {
    if (st_.skip) return;
    if (!run_.isEmpty() && !sameFormat()) flush();
    if (run_.isEmpty()) runState_ = st_;
    run_ += t;
  }

  bool sameFormat() const {
    return runState_.bold == st_.bold && runState_.italic == st_.italic &&
           runState_.underline == st_.underline && runState_.halfPoints == st_.halfPoints &&
           runState_.colour == st_.colour;
  }

  void flush() {
    if (run_.isEmpty()) return;
    QTextCharFormat f;
    f.setFontWeight(runState_.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(runState_.italic);
    f.setFontUnderline(runState_.underline);
    f.setFontPointSize(runState_.halfPoints / 2.0);
    // The table's first entry is usually the automatic colour (an empty entry).
    if (runState_.colour > 0 && runState_.colour < static_cast<int>(colours_.size()) &&
        colours_[runState_.colour].isValid())
      f.setForeground(colours_[runState_.colour]);
    else if (runState_.colour == 0 && !colours_.empty() && colours_[0].isValid())
      f.setForeground(colours_[0]);
    cursor_.insertText(run_, f);
    run_.clear();
  }

  QTextBlockFormat blockFormat() const {
    QTextBlockFormat b;
    b.setAlignment(st_.align);
    return b;
  }

  void paragraph() {
    if (st_.skip) return;
    flush();
    cursor_.setBlockFormat(blockFormat());
    cursor_.insertBlock();
  }

  const QByteArray &in_;
  QTextDocument &doc_;
  QTextCursor cursor_;
  qsizetype pos_ = 0;
  State st_;
  std::vector<State> stack_;
  bool afterBrace_ = false;
  QString run_;
  State runState_;
  std::vector<QColor> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool pendingColour_ = false;
};

} // namespace

void readRtf(const QByteArray &rtf, QTextDocument &doc) { Reader(rtf, doc).run(); }

QString decodePlainText(const QByteArray &bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString s = utf8.decode(bytes);
  if (!utf8.hasError()) return s;
  return QString::fromStdString(vk::text::fromCp1252(bytes.toStdString()));
}

void loadDocument(const QString &path, QTextDocument &doc) {
  doc.clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = f.read(16 * 1024 * 1024);
  if (path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) || bytes.startsWith("{\\rtf"))
    readRtf(bytes, doc);
  else
    doc.setPlainText(decodePlainText(bytes));
}

} // namespace vk::shell
