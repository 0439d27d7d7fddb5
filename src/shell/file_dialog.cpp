// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/file_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "core/catalog.h"
#include "core/game.h"
#include "persistence/savegame.h"
#include "shell/accessible_names.h"
#include "shell/canvas.h"
#include "shell/shell.h"
#include "shell/windows.h"

namespace vk::shell {

namespace dlg = persistence::dialog;

namespace {

// A path on one line, cut in the middle when it is too long for the label
// ("/home/ana/…/partidas"); the whole path is its tooltip and what screen
// readers read.
class PathLabel : public QLabel {
public:
  // Keeps the whole path for the tooltip, the accessible name and later elisions; only the shown
  // text is cut.
  void setPath(const QString &path) {
    path_ = path;
    setToolTip(path);
    setAccessibleName(path);
    elide();
  }

protected:
  // A new width changes how much of the path fits, so the text is cut again.
  void resizeEvent(QResizeEvent *e) override {
    QLabel::resizeEvent(e);
    elide();
  }
  // A new font changes the text's width, so the elision is redone with the new metrics.
  void changeEvent(QEvent *e) override {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) elide();
  }

private:
  void elide() {
    // The room is the contents width less the margin on both sides, floored at 0 so a label
    // narrower than its margins still gets a valid width.
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(room, 0));
    // Setting the same text again would only repaint and relayout for nothing.
    if (shown != text()) setText(shown);
  }
  QString path_;
};

} // namespace

FileDialogWindow::FileDialogWindow(Shell &shell, W w) : WindowBinding(shell, w) {
  // A dialog window with a title bar and only the buttons asked for by the customize hint.
  auto *top = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setTop(top);
  auto *g = new QGridLayout(top);
  g->setContentsMargins(10, 10, 10, 10);
  g->setHorizontalSpacing(10);
  g->setVerticalSpacing(6);

  // Left: the name box over the saved games of the folder.
  auto *name = new QLineEdit;
  bind(dlg::NameBox, name);
  auto *files = new QListWidget;
  files->setMinimumSize(200, 180);
  files->setIconSize(QSize(16, 16));
  bind(dlg::Files, files);
  connect(files, &QListWidget::itemClicked, this, [this, files](QListWidgetItem *item) {
    // The row is taken now and captured by value, so the game's call does not hold the item
    // pointer.
    const int row = files->row(item);
    shell_.run([this, row] { game().select(w_, dlg::Files, row); });
  });

  // Middle: the folder, its subfolders, and the drive.
  folder_ = new PathLabel;
  folder_->setTextFormat(Qt::PlainText);
  folder_->setMinimumWidth(200);
  folder_->setMaximumWidth(260);
  auto *folders = new QListWidget;
  folders->setMinimumSize(200, 150);
  folders->setIconSize(QSize(16, 16));
  bind(dlg::Folders, folders);
  drives_ = new QComboBox;
  // The drive box is not bound like the other controls: its name and accessible text are set here
  // and its contents come from elementChanged.
  drives_->setObjectName(QString::fromStdString(element(dlg::Drives).name));
  applyAccessibleText(drives_, model().name, element(dlg::Drives).name);
  connect(drives_, &QComboBox::activated, this,
          [this](int row) { shell_.run([this, row] { game().select(w_, dlg::Drives, row); }); });

  // Right: the two buttons.
  auto *ok = new QPushButton;
  auto *cancel = new QPushButton;
  bind(dlg::Accept, ok);
  bind(dlg::Cancel, cancel);
  ok->setDefault(true);

  // This line edit is a child of the window but is never added to the grid layout.
  auto *hidden = new QLineEdit(top);
  bind(dlg::ProgramFolder, hidden);

  // Each caption keeps its Spanish source so useLanguage can set it again when the language
  // changes.
  auto caption = [this](const char *text) {
    auto *l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    captions_.push_back({l, text});
    return l;
  };
  g->addWidget(caption(N_("Nombre del archivo:")), 0, 0);
  g->addWidget(name, 1, 0);
  // The file list spans rows 2 to 4, beside the folder list, the drive caption and the drive box;
  // the buttons take column 2 from row 1 down.
  g->addWidget(files, 2, 0, 3, 1);
  g->addWidget(caption(N_("Carpeta:")), 0, 1);
  g->addWidget(folder_, 1, 1);
  g->addWidget(folders, 2, 1);
  g->addWidget(caption(N_("Unidad:")), 3, 1);
  g->addWidget(drives_, 4, 1);
  auto *buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  g->addLayout(buttons, 1, 2, 4, 1);
  g->setRowStretch(2, 1);
  // The captions, the drive box and the folder label are filled before the canvas is made, so
  // their sizes count in the size hint and the layout it records.
  useLanguage();
  elementChanged(dlg::Drives, Prop::Entries);
  elementChanged(dlg::Folders, Prop::Text);
  // The canvas is laid out at the size hint, at least 560 by 300, then the window opens at the
  // scale every window starts at.
  Canvas *canvas = makeCanvas(top, top->sizeHint().expandedTo(QSize(560, 300)));
  top->resize(canvas->sizeAt(Canvas::startScale()));
}

void FileDialogWindow::elementChanged(int e, Prop p) {
  if (e == dlg::Drives && (p == Prop::Entries || p == Prop::Text)) {
    const Element &x = element(e);
    // Signals are blocked while the box is cleared and refilled, so these changes do not run the
    // activated handler.
    QSignalBlocker block(drives_);
    if (p == Prop::Entries) {
      drives_->clear();
      for (const std::string &d : x.entries)
        drives_->addItem(QString::fromStdString(d));
    }
    // When the text is not among the entries, findText gives -1 and the box shows no drive.
    drives_->setCurrentIndex(drives_->findText(QString::fromStdString(x.text)));
    return;
  }
  if (e == dlg::Folders && p == Prop::Text)
    static_cast<PathLabel *>(folder_)->setPath(QString::fromStdString(element(e).text));
  // Every other case goes to the base handling first; the icons are then set on whatever items the
  // list holds.
  WindowBinding::elementChanged(e, p);
  // Folders and saved games with their little pictures.
  if (p == Prop::Entries && (e == dlg::Folders || e == dlg::Files))
    if (auto *list = qobject_cast<QListWidget *>(widgetOf(e))) {
      const QIcon icon =
          list->style()->standardIcon(e == dlg::Folders ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
      for (int i = 0; i < list->count(); ++i)
        list->item(i)->setIcon(icon);
    }
}

void FileDialogWindow::useLanguage() {
  // Remembers the language shown so windowChanged redoes the captions only when the game's
  // language differs.
  shownIn_ = game().language();
  for (const auto &[label, spanish] : captions_)
    label->setText(QString::fromUtf8(catalog::inLanguage(shownIn_, spanish)));
}

void FileDialogWindow::windowChanged() {
  if (shownIn_ != game().language()) useLanguage();
  WindowBinding::windowChanged();
}

bool FileDialogWindow::keyPreview(QWidget *receiver, QKeyEvent *key) {
  if (key->type() != QEvent::KeyPress) return false;
  // Key releases are ignored; the base handling gets the key first, and a key it used goes no
  // further.
  if (WindowBinding::keyPreview(receiver, key)) return true; // Enter, Escape
  // Any key sends the focus to the name box, and a typed letter goes with it.
  shell_.key(w_);
  return forwardTypedKey(receiver, key, dlg::NameBox);
}

void FileDialogWindow::activated() {
  shell_.run([this] { game().activated(w_); });
}

void FileDialogWindow::showTop(bool on) {
  if (on) {
    // Over the window that opened it: the one it keeps waiting.
    QWidget *over = nullptr;
    // The game screen is checked before the main menu; with neither visible the dialog is centred
    // over no window.
    for (W below : {W::GameScreen, W::MainMenu})
      if (game().ui.win(below).visible) {
        over = shell_.widget(below);
        break;
      }
    centre(top_, over);
    top_->show();
    top_->raise();
  } else {
    top_->hide();
  }
}

} // namespace vk::shell
