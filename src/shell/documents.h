// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two documents of the main menu and the instruction windows.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace vk::shell {

// Fills `doc` from the rich-text (RTF) bytes `rtf` as the game reads them
// (core/rich_text.h): each paragraph a block, each run its font and colour.
void readRtf(const QByteArray &rtf, QTextDocument &doc);

// A plain-text document as the game decodes it (core/rich_text.h).
QString decodePlainText(const QByteArray &bytes);

// Loads the document file `path` into `doc` (RTF for ".rtf", plain text
// otherwise). A missing or unreadable file leaves the document empty.
void loadDocument(const QString &path, QTextDocument &doc);

} // namespace vk::shell
