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

#include "core/catalog.h"
#include "core/file_writer.h"
#include "core/game.h"
#include "shell/canvas.h"

namespace vk::shell {

// Builds the find row, the read-only text and the button row, then names them in the game's
// language, hooks the buttons and listens for journal changes.
JournalWindow::JournalWindow(Game &game, QWidget *parent) : QDialog(parent), game_(game) {
  setObjectName(QStringLiteral("diarioVentana"));
  setModal(false);
  auto *v = new QVBoxLayout(this);

  auto *findRow = new QHBoxLayout;
  findLabel_ = new QLabel;
  find_ = new QLineEdit;
  find_->setObjectName(QStringLiteral("diarioBuscar"));
  // The buddy lets the label's & shortcut put focus in the find field.
  findLabel_->setBuddy(find_);
  next_ = new QPushButton;
  // With auto-default off, no button becomes the dialog's default, so Return in the find field
  // only searches.
  next_->setAutoDefault(false);
  notFound_ = new QLabel;
  findRow->addWidget(findLabel_);
  findRow->addWidget(find_, 1);
  findRow->addWidget(next_);
  findRow->addWidget(notFound_);
  v->addLayout(findRow);

  view_ = new QPlainTextEdit;
  view_->setObjectName(QStringLiteral("diarioTexto"));
  view_->setReadOnly(true);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  v->addWidget(view_, 1);

  auto *buttons = new QHBoxLayout;
  copy_ = new QPushButton;
  save_ = new QPushButton;
  close_ = new QPushButton;
  for (QPushButton *b : {copy_, save_, close_})
    b->setAutoDefault(false);
  buttons->addWidget(copy_);
  buttons->addWidget(save_);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  v->addLayout(buttons);
  name();

  connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(); });
  connect(find_, &QLineEdit::textChanged, this, [this] { notFound_->clear(); });
  connect(next_, &QPushButton::clicked, this, [this] { findNext(); });
  connect(copy_, &QPushButton::clicked, this, [this] { copyAll(); });
  connect(save_, &QPushButton::clicked, this, [this] { saveAs(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  // Opens at diario.txt in the saves folder; an empty answer means the player cancelled, and
  // saveAs then writes nothing.
  chooseFile = [this] {
    const QString start = QDir(QString::fromStdString(game_.host.savesFolder()))
                              .filePath(QStringLiteral("diario.txt"));
    return QFileDialog::getSaveFileName(this, words(N_("Guardar diario")), start,
                                        words(N_("Texto (*.txt);;Todos los archivos (*)")));
  };

  // The listener's id is kept so the destructor can remove it; refresh fills the view before the
  // first journal change.
  listener_ = game_.journal.changed.add([this] { refresh(); });
  refresh();
  resize(620, 460);
}

// Removing the listener stops the journal from calling refresh on a destroyed window.
JournalWindow::~JournalWindow() { game_.journal.changed.remove(listener_); }

QString JournalWindow::words(const char *spanish) const {
  return QString::fromUtf8(catalog::inLanguage(game_.language(), spanish));
}

// The language is read at each call, so a change of language shows the next time the window opens.
void JournalWindow::name() {
  setWindowTitle(words(N_("Diario")));
  findLabel_->setText(words(N_("&Buscar:")));
  find_->setPlaceholderText(words(N_("Texto que buscar en el diario")));
  next_->setText(words(N_("&Siguiente")));
  view_->setAccessibleName(words(N_("Diario de la partida")));
  copy_->setText(words(N_("&Copiar todo")));
  save_->setText(words(N_("&Guardar diario...")));
  close_->setText(words(N_("Ce&rrar")));
}

void JournalWindow::showEvent(QShowEvent *event) {
  name();
  QDialog::showEvent(event);
}

void JournalWindow::refresh() {
  // The journal only grows: the new lines go to the end, and a reader at the
  // bottom stays at the bottom.
  const QString all = QString::fromStdString(game_.journal.text());
  const QString shown = view_->toPlainText();
  QScrollBar *bar = view_->verticalScrollBar();
  // Taken before the text changes, since appending raises the maximum.
  const bool atEnd = bar->value() == bar->maximum();
  // E.g. shown "A\n" and journal "A\nB\n": only "B\n" is appended. An empty view, or a journal
  // that no longer starts with the shown text, is replaced whole.
  if (all.startsWith(shown) && !shown.isEmpty()) {
    QTextCursor c(view_->document());
    c.movePosition(QTextCursor::End);
    c.insertText(all.mid(shown.size()));
  } else {
    view_->setPlainText(all);
  }
  if (atEnd) bar->setValue(bar->maximum());
}

// Searches forward from the cursor, then once more from the start; an empty search returns false
// with no message.
bool JournalWindow::findNext() {
  const QString what = find_->text();
  notFound_->clear();
  if (what.isEmpty()) return false;
  if (!view_->find(what)) {
    view_->moveCursor(QTextCursor::Start);
    if (!view_->find(what)) {
      notFound_->setText(words(N_("No está en el diario.")));
      return false;
    }
  }
  return true;
}

void JournalWindow::copyAll() {
  // Copies the game's journal text, not the view's, so selection and search do not matter.
  QGuiApplication::clipboard()->setText(QString::fromStdString(game_.journal.text()));
}

void JournalWindow::saveAs() {
  const QString path = chooseFile ? chooseFile() : QString();
  if (!path.isEmpty()) saveTo(path);
}

bool JournalWindow::saveTo(const QString &path) {
  // The game's one writer, as for saved games.
  if (files::writeWhole(QFile::encodeName(path).toStdString(), game_.journal.text())) return true;
  // The reason comes from errno as left by the failing write, read before any other call.
  const QString why = QString::fromLocal8Bit(std::strerror(errno));
  QMessageBox box(QMessageBox::Warning, words(N_("Guardar diario")),
                  words(N_("No se pudo guardar el diario en «%1»: %2.\nEl diario sigue aquí; "
                           "prueba en otra carpeta."))
                      .arg(QDir::toNativeSeparators(path), why),
                  QMessageBox::Ok, this);
  box.button(QMessageBox::Ok)->setText(words(N_("Aceptar")));
  scaleMessageBox(&box);
  box.exec();
  // The journal stays in the window; the caller only learns the save failed.
  return false;
}

} // namespace vk::shell
