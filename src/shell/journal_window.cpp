// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/journal_window.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>

#include "core/file_writer.h"
#include "core/game.h"
#include "shell/canvas.h"

namespace vk::shell {

JournalWindow::JournalWindow(Game &game, QWidget *parent) : QDialog(parent), game_(game) {
  setObjectName(QStringLiteral("diarioVentana"));
  setWindowTitle(QStringLiteral("Diario"));
  setModal(false);
  auto *v = new QVBoxLayout(this);

  auto *findRow = new QHBoxLayout;
  auto *findLabel = new QLabel(QStringLiteral("&Buscar:"));
  find_ = new QLineEdit;
  find_->setObjectName(QStringLiteral("diarioBuscar"));
  find_->setPlaceholderText(QStringLiteral("Texto que buscar en el diario"));
  findLabel->setBuddy(find_);
  next_ = new QPushButton(QStringLiteral("&Siguiente"));
  next_->setAutoDefault(false);
  notFound_ = new QLabel;
  findRow->addWidget(findLabel);
  findRow->addWidget(find_, 1);
  findRow->addWidget(next_);
  findRow->addWidget(notFound_);
  v->addLayout(findRow);

  view_ = new QPlainTextEdit;
  view_->setObjectName(QStringLiteral("diarioTexto"));
  view_->setReadOnly(true);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view_->setAccessibleName(QStringLiteral("Diario de la partida"));
  v->addWidget(view_, 1);

  auto *buttons = new QHBoxLayout;
  copy_ = new QPushButton(QStringLiteral("&Copiar todo"));
  save_ = new QPushButton(QStringLiteral("&Guardar diario..."));
  close_ = new QPushButton(QStringLiteral("Ce&rrar"));
  for (QPushButton *b : {copy_, save_, close_})
    b->setAutoDefault(false);
  buttons->addWidget(copy_);
  buttons->addWidget(save_);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  v->addLayout(buttons);

  connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(); });
  connect(find_, &QLineEdit::textChanged, this, [this] { notFound_->clear(); });
  connect(next_, &QPushButton::clicked, this, [this] { findNext(); });
  connect(copy_, &QPushButton::clicked, this, [this] { copyAll(); });
  connect(save_, &QPushButton::clicked, this, [this] { saveAs(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  chooseFile = [this] {
    const QString start = QDir(QString::fromStdString(game_.host.savesFolder()))
                              .filePath(QStringLiteral("diario.txt"));
    return QFileDialog::getSaveFileName(this, QStringLiteral("Guardar diario"), start,
                                        QStringLiteral("Texto (*.txt);;Todos los archivos (*)"));
  };

  listener_ = game_.journal.changed.add([this] { refresh(); });
  refresh();
  resize(620, 460);
}

JournalWindow::~JournalWindow() { game_.journal.changed.remove(listener_); }

void JournalWindow::refresh() {
  // The journal only grows: the new lines go to the end, and a reader at the
  // bottom stays at the bottom.
  const QString all = QString::fromStdString(game_.journal.text());
  const QString shown = view_->toPlainText();
  QScrollBar *bar = view_->verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  if (all.startsWith(shown) && !shown.isEmpty()) {
    QTextCursor c(view_->document());
    c.movePosition(QTextCursor::End);
    c.insertText(all.mid(shown.size()));
  } else {
    view_->setPlainText(all);
  }
  if (atEnd) bar->setValue(bar->maximum());
}

bool JournalWindow::findNext() {
  const QString what = find_->text();
  notFound_->clear();
  if (what.isEmpty()) return false;
  if (!view_->find(what)) {
    view_->moveCursor(QTextCursor::Start);
    if (!view_->find(what)) {
      notFound_->setText(QStringLiteral("No está en el diario."));
      return false;
    }
  }
  return true;
}

void JournalWindow::copyAll() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(game_.journal.text()));
}

void JournalWindow::saveAs() {
  const QString path = chooseFile ? chooseFile() : QString();
  if (!path.isEmpty()) saveTo(path);
}

bool JournalWindow::saveTo(const QString &path) {
  // The game's one writer, as for saved games.
  if (files::writeWhole(QFile::encodeName(path).toStdString(), game_.journal.text())) return true;
  const QString why = QString::fromLocal8Bit(std::strerror(errno));
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Guardar diario"),
                  QStringLiteral("No se pudo guardar el diario en «%1»: %2.\nEl diario sigue aquí; "
                                 "prueba en otra carpeta.")
                      .arg(QDir::toNativeSeparators(path), why),
                  QMessageBox::Ok, this);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
  scaleMessageBox(&box);
  box.exec();
  return false;
}

} // namespace vk::shell
