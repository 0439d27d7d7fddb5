// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dice panel's two drawn parts: the die, drawn as a die face with its
// pips, and the dice log, which breaks its lines only between whole dice.
#pragma once

#include <QLabel>
#include <QString>

class QPlainTextEdit;

namespace vk::shell {

// A label whose text is the die's value: 1 to 6 show as a face with pips, 0
// (no roll yet) as a blank face; any other text is written on the face.
class DieFace : public QLabel {
public:
  explicit DieFace(QWidget *parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;
};

// The log's text as it is shown: the blank before each "+" cannot break, so
// a line never starts with "+". Reads back as the same plain text.
QString unbrokenDiceLog(const QString &log);

// Shows `log` in the dice log (the end in view).
void showDiceLog(QPlainTextEdit *box, const QString &log);

} // namespace vk::shell
