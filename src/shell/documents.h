// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two documents of the main menu and the instruction windows.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace vk::shell {

// Fills `doc` from the rich-text (RTF) bytes `rtf`. Reads the part of the format
// that formatted letters use: paragraphs and line breaks, alignment, bold,
// italic, underline, font sizes, the colour table, "\'xx" characters in the
// Windows-1252 code page and "\uN" characters; other groups are skipped.
void readRtf(const QByteArray &rtf, QTextDocument &doc);

// A plain-text document: UTF-8, or Windows-1252 when it is not valid UTF-8.
QString decodePlainText(const QByteArray &bytes);

// Loads the document file `path` into `doc` (RTF for ".rtf", plain text
// otherwise). A missing or unreadable file leaves the document empty.
void loadDocument(const QString &path, QTextDocument &doc);

} // namespace vk::shell
