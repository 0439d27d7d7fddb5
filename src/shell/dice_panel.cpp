// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dice_panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace vk::shell {

namespace {

// The pips of each face on a 3 x 3 grid (column, row).
struct Pip {
  // Column and row run 0 to 2; the painter puts index i at (i + 1) quarters of the face's side, so
  // index 1 is the centre line.
  int col, row;
};
// clang-format off
const std::vector<Pip> kFaces[] = {
  {{1, 1}},
  {{0, 0}, {2, 2}},
  {{0, 0}, {1, 1}, {2, 2}},
  {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
  {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
  {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
};
// clang-format on

const QColor kFace(250, 246, 234);
const QColor kEdge(60, 48, 32);
const QColor kPip(30, 24, 16);

} // namespace

DieFace::DieFace(QWidget *parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
}

QSize DieFace::sizeHint() const { return {44, 44}; }
QSize DieFace::minimumSizeHint() const { return {38, 38}; }

void DieFace::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The face is the largest centred square less 2 pixels: a 44 by 44 die gives side 42, step 10.5
  // and pip radius 4.2, so pip (0, 0) sits 10.5 pixels in from the face's top left corner.
  const int side = std::min(width(), height()) - 2;
  const QRectF face((width() - side) / 2.0, (height() - side) / 2.0, side, side);
  const double round = side * 0.18;
  // A disabled die keeps its face but gets a paler edge; the edge pen grows with the side and
  // never goes below 1 pixel.
  p.setPen(QPen(isEnabled() ? kEdge : kEdge.lighter(250), std::max(1.0, side / 24.0)));
  p.setBrush(kFace);
  p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), round, round);
  bool ok = false;
  const int value = text().toInt(&ok);
  if (ok && value >= 1 && value <= 6) {
    p.setPen(Qt::NoPen);
    p.setBrush(kPip);
    const double step = side / 4.0, radius = side / 10.0;
    for (const Pip &pip : kFaces[value - 1])
      p.drawEllipse(QPointF(face.left() + step * (pip.col + 1), face.top() + step * (pip.row + 1)),
                    radius, radius);
  } else if (!(ok && value == 0)) {
    p.setPen(kPip);
    p.drawText(face, Qt::AlignCenter, text());
  }
}

QString unbrokenDiceLog(const QString &log) {
  QString shown = log;
  // For example "3 +5" becomes "3", a no-break space, then "+5", so the only blanks a line can
  // break at are those not followed by a "+".
  shown.replace(QStringLiteral(" +"), QString(QChar::Nbsp) + '+');
  return shown;
}

void showDiceLog(QPlainTextEdit *box, const QString &log) {
  // The box's plain text gives the no-break spaces back as ordinary blanks, so an unchanged log
  // compares equal and is not set again, which keeps the player's scroll position.
  if (box->toPlainText() == log) return;
  box->setPlainText(unbrokenDiceLog(log));
  // After new text, the last line is brought into view so the newest dice show.
  box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
}

} // namespace vk::shell
