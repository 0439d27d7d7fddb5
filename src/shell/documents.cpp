// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/documents.h"

#include <QColor>
#include <QFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "core/rich_text.h"

namespace vk::shell {

namespace {

// clang-format off
// Each of the game's paragraph alignments (rich::Align, in its order).
constexpr Qt::Alignment kAlignments[] = {
  /* Left    */ Qt::AlignLeft,
  /* Centre  */ Qt::AlignHCenter,
  /* Right   */ Qt::AlignRight,
  /* Justify */ Qt::AlignJustify,
};
// clang-format on

QTextCharFormat charFormat(const rich::Run &run) {
  QTextCharFormat f;
  f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(run.italic);
  f.setFontUnderline(run.underline);
  f.setFontPointSize(run.halfPoints / 2.0);
  if (run.colour) f.setForeground(QColor(run.colour->red, run.colour->green, run.colour->blue));
  return f;
}

} // namespace

void readRtf(const QByteArray &rtf, QTextDocument &doc) {
  const rich::Document read =
      rich::readRtf(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size())));
  doc.clear();
  QTextCursor cursor(&doc);
  for (const rich::Paragraph &p : read.paragraphs) {
    if (&p != &read.paragraphs.front()) cursor.insertBlock();
    for (const rich::Run &run : p.runs)
      cursor.insertText(QString::fromStdString(run.text).replace(QChar('\n'), QChar::LineSeparator),
                        charFormat(run));
    QTextBlockFormat block;
    block.setAlignment(kAlignments[static_cast<int>(p.align)]);
    cursor.setBlockFormat(block);
  }
}

QString decodePlainText(const QByteArray &bytes) {
  return QString::fromStdString(rich::decodePlainText(bytes.toStdString()));
}

void loadDocument(const QString &path, QTextDocument &doc) {
  doc.clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  // Read as long as the file is (at most 16 MB): asking for the whole limit
  // would set 16 MB aside for a document of a few kilobytes.
  constexpr qint64 kLongest = 16 * 1024 * 1024;
  const qint64 size = f.size();
  const QByteArray bytes = f.read(size > 0 ? std::min(size, kLongest) : kLongest);
  if (path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive) ||
      rich::isRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
    readRtf(bytes, doc);
  else
    doc.setPlainText(decodePlainText(bytes));
}

} // namespace vk::shell
