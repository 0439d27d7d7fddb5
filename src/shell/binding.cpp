// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/binding.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>

#include "core/game.h"
#include "core/game_screen_panels.h"
#include "core/text.h"
#include "shell/accessible_names.h"
#include "shell/canvas.h"
#include "shell/documents.h"
#include "shell/pictures.h"
#include "shell/shell.h"

namespace vk::shell {

QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

namespace {

Qt::CursorShape shapeOf(Pointer p) {
  switch (p) {
  case Pointer::Cross:
    return Qt::CrossCursor;
  case Pointer::UpArrow:
    return Qt::UpArrowCursor;
  case Pointer::NoDrop:
    return Qt::ForbiddenCursor;
  case Pointer::Default:
    break;
  }
  return Qt::ArrowCursor;
}

// The pointer over the whole window, its elements included; the default gives
// every element its own pointer back (the text cursor over text boxes).
void applyPointer(QWidget *top, Pointer p) {
  QList<QWidget *> all = top->findChildren<QWidget *>();
  all.prepend(top);
  for (QWidget *w : all) {
    if (p == Pointer::Default) {
      if (!w->property("vkPointerSaved").toBool()) continue;
      const QVariant own = w->property("vkPointer");
      if (own.isValid())
        w->setCursor(static_cast<Qt::CursorShape>(own.toInt()));
      else
        w->unsetCursor();
      continue;
    }
    if (!w->property("vkPointerSaved").toBool()) {
      w->setProperty("vkPointerSaved", true);
      if (w->testAttribute(Qt::WA_SetCursor))
        w->setProperty("vkPointer", static_cast<int>(w->cursor().shape()));
    }
    w->setCursor(shapeOf(p));
  }
}

} // namespace

WindowBinding::WindowBinding(Shell &shell, W w) : shell_(shell), w_(w) {
  const size_t n = model().elements.size();
  widgets_.resize(n);
  actions_.resize(n);
}

WindowBinding::~WindowBinding() { delete top_; }

const Window &WindowBinding::model() const { return shell_.game().ui.win(w_); }
const Element &WindowBinding::element(int e) const { return model().elements[e]; }
Game &WindowBinding::game() const { return shell_.game(); }
QString WindowBinding::folder() const { return shell_.pictures().folder(); }

QWidget *WindowBinding::widgetOf(int e) const {
  return e >= 0 && e < static_cast<int>(widgets_.size()) ? widgets_[e].data() : nullptr;
}
QAction *WindowBinding::actionOf(int e) const {
  return e >= 0 && e < static_cast<int>(actions_.size()) ? actions_[e].data() : nullptr;
}

int WindowBinding::elementOf(const QObject *o) const {
  if (!o) return -1;
  for (size_t i = 0; i < widgets_.size(); ++i)
    if (widgets_[i] == o || actions_[i] == o) return static_cast<int>(i);
  return -1;
}

void WindowBinding::setTop(QWidget *top) {
  top_ = top;
  top_->setObjectName(QString::fromStdString(model().name));
  shell::setWindowRole(top_, top_->windowType() == Qt::Dialog);
  top_->installEventFilter(this);
}

Canvas *WindowBinding::makeCanvas(QWidget *root, QSize drawn) {
  canvas_ = std::make_unique<Canvas>(root, drawn);
  return canvas_.get();
}

void WindowBinding::bind(int e, QWidget *w) {
  widgets_[e] = w;
  w->setObjectName(QString::fromStdString(element(e).name));
  describe(e);
  w->installEventFilter(this);
  if (auto *b = qobject_cast<QAbstractButton *>(w)) {
    connect(b, &QAbstractButton::clicked, this, [this, e] { shell_.click(w_, e); });
    if (!element(e).picture.id.empty()) {
      const QIcon icon = shell_.pictures().icon(QString::fromStdString(element(e).picture.id));
      if (!icon.isNull()) b->setIcon(icon);
    }
  } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
    connect(t, &QPlainTextEdit::textChanged, this, [this, e, t] {
      if (syncing_ || t->isReadOnly()) return;
      shell_.typed(w_, e, t->toPlainText());
      applyText(e); // the box may keep less than was typed
    });
  } else if (auto *l = qobject_cast<QLineEdit *>(w)) {
    connect(l, &QLineEdit::textEdited, this, [this, e](const QString &s) {
      shell_.typed(w_, e, s);
      applyText(e); // the box may keep less than was typed
    });
  } else if (auto *list = qobject_cast<QListWidget *>(w)) {
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, e, list](QListWidgetItem *item) { shell_.doubleClick(w_, e, list->row(item)); });
  }
  // Visibility waits for syncAll(): a widget not yet in its window's layout
  // would show as a window of its own.
  for (Prop p : {Prop::Text, Prop::Entries, Prop::Enabled})
    elementChanged(e, p);
}

void WindowBinding::bind(int e, QAction *a) {
  actions_[e] = a;
  a->setObjectName(QString::fromStdString(element(e).name));
  describe(e);
  const Element &x = element(e);
  if (!x.shortcut.empty()) {
    a->setShortcut(QKeySequence(QString::fromStdString(x.shortcut)));
    a->setShortcutContext(Qt::WindowShortcut);
  }
  if (x.kind == Kind::MenuItem)
    connect(a, &QAction::triggered, this, [this, e, a] {
      shell_.click(w_, e);
      // The check marks are the model's.
      if (a->isCheckable()) a->setChecked(element(e).checked);
    });
  for (Prop p : {Prop::Text, Prop::Enabled, Prop::Visible, Prop::Checked})
    elementChanged(e, p);
}

void WindowBinding::applyText(int e) {
  const Element &x = element(e);
  const QString text = QString::fromStdString(x.text);
  if (QAction *a = actionOf(e)) {
    if (x.kind != Kind::Separator) a->setText(text);
    return;
  }
  QWidget *w = widgetOf(e);
  if (!w) return;
  syncing_ = true;
  if (auto *label = qobject_cast<QLabel *>(w)) {
    const QString old = label->text();
    label->setText(text);
    if (!label->accessibleName().isEmpty()) labelChanged(label, old, text);
  } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
    b->setText(text);
  } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
    const QString old = t->toPlainText();
    // A box the game writes to tells screen readers its new text.
    if (t->isReadOnly()) announceText(t, old, text);
    if (old != text) {
      if (!old.isEmpty() && text.startsWith(old)) {
        // Appended: add the tail and show the end.
        QTextCursor c(t->document());
        c.movePosition(QTextCursor::End);
        c.insertText(text.mid(old.size()));
        t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
      } else {
        t->setPlainText(text);
        if (!t->isReadOnly()) t->moveCursor(QTextCursor::End);
      }
    }
  } else if (auto *l = qobject_cast<QLineEdit *>(w)) {
    if (l->text() != text) l->setText(text);
  } else if (auto *bar = qobject_cast<QProgressBar *>(w)) {
    bar->setValue(text.toInt());
    // The loading work gives the event loop no turn: paint the bar now, unless
    // it was painted less than a frame of the screen ago (nobody could see
    // that paint, and each one waits for the display). The last value is then
    // painted at the next turn of the event loop.
    if (bar->isVisible()) {
      if (!barPainted_.isValid() || barPainted_.elapsed() >= kFrameMs) {
        bar->repaint();
        barPainted_.start();
      } else {
        bar->update();
      }
    }
  } else if (auto *doc = qobject_cast<QTextBrowser *>(w)) {
    if (x.kind == Kind::RichText) {
      loadDocument(folder() + text, *doc->document());
      if (canvas_) canvas_->documentLoaded(doc->document());
      // A document is read from its beginning.
      doc->moveCursor(QTextCursor::Start);
      doc->verticalScrollBar()->setValue(0);
    }
  } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
    box->setTitle(text);
  }
  syncing_ = false;
}

void WindowBinding::elementChanged(int e, Prop p) {
  if (e < 0 || e >= static_cast<int>(widgets_.size())) return;
  const Element &x = element(e);
  QWidget *w = widgetOf(e);
  QAction *a = actionOf(e);
  switch (p) {
  case Prop::Text:
    applyText(e);
    break;
  case Prop::Enabled:
    if (w && !x.enabled) keepFocusFrom(e, w);
    if (w) w->setEnabled(x.enabled);
    if (a) a->setEnabled(x.enabled);
    break;
  case Prop::Visible:
    if (w && !x.visible) keepFocusFrom(e, w);
    if (w) w->setVisible(x.visible);
    if (a) a->setVisible(x.visible);
    break;
  case Prop::Checked:
    if (a && (x.checked || a->isCheckable())) {
      a->setCheckable(true);
      a->setChecked(x.checked);
    }
    break;
  case Prop::Entries:
    if (auto *list = qobject_cast<QListWidget *>(w)) {
      // The entry the player picked stays picked while it is there, wherever
      // it moves; a list nobody picked from shows no pick (the row that only
      // had the keyboard's attention is not one).
      const QListWidgetItem *current = list->currentItem();
      const QString picked = current && current->isSelected() ? current->text() : QString();
      // A file name that is not UTF-8 shows its bytes ("caf\xe9.sav"); the
      // entry itself keeps them, and loads.
      QStringList items;
      for (const std::string &s : x.entries)
        items << QString::fromStdString(text::shownName(s));
      QSignalBlocker block(list);
      list->clear();
      list->addItems(items);
      if (!picked.isNull())
        if (const auto same = list->findItems(picked, Qt::MatchExactly); !same.isEmpty())
          list->setCurrentItem(same.front());
    }
    break;
  case Prop::Focus:
    if (model().focus == e) applyModelFocus();
    break;
  case Prop::Picture:
    if (auto *b = qobject_cast<QAbstractButton *>(w))
      b->setIcon(shell_.pictures().icon(QString::fromStdString(x.picture.id)));
    break;
  case Prop::Window:
    break;
  }
}

void WindowBinding::showTop(bool on) {
  if (on) {
    top_->show();
    top_->raise();
  } else {
    top_->hide();
  }
}

void WindowBinding::describe(int e) {
  const Language language = game().language();
  if (QWidget *w = widgetOf(e)) {
    applyAccessibleText(w, model().name, element(e).name, language);
    const std::string tip = panels::tooltipOf(w_, e, language);
    if (!tip.empty()) w->setToolTip(QString::fromStdString(tip));
  }
  if (QAction *a = actionOf(e)) applyAccessibleText(a, model().name, element(e).name, language);
}

void WindowBinding::windowChanged() {
  if (!top_) return;
  const Window &m = model();
  // The game's language changed: what screen readers and tooltips say follows it.
  if (described_ != game().language()) {
    described_ = game().language();
    for (int e = 0; e < static_cast<int>(widgets_.size()); ++e)
      describe(e);
  }
  top_->setWindowTitle(QString::fromStdString(m.title));
  top_->setEnabled(m.enabled);
  applyPointer(top_, m.pointer);
  if (top_->isVisible() != m.visible) showTop(m.visible);
}

void WindowBinding::syncAll() {
  for (int e = 0; e < static_cast<int>(widgets_.size()); ++e)
    if (widgetOf(e) || actionOf(e))
      for (Prop p :
           {Prop::Text, Prop::Entries, Prop::Enabled, Prop::Visible, Prop::Checked, Prop::Picture})
        elementChanged(e, p);
  windowChanged();
}

void WindowBinding::applyModelFocus() {
  const int e = model().focus;
  QWidget *w = widgetOf(e);
  if (!w || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) return;
  if (QApplication::focusWidget() != w && top_->isAncestorOf(w)) w->setFocus(Qt::OtherFocusReason);
}

void WindowBinding::keepFocusFrom(int e, QWidget *w) {
  // The game already sent its focus elsewhere: the toolkit must not pass the
  // focus on to the next control in the chain (a button Enter would press).
  if (!w->hasFocus() || model().focus == e || !top_) return;
  QWidget *to = widgetOf(model().focus);
  if (to && to != w && to->isEnabled() && to->focusPolicy() != Qt::NoFocus)
    to->setFocus(Qt::OtherFocusReason);
  else
    top_->setFocus(Qt::OtherFocusReason);
}

void WindowBinding::press(int e) { shell_.click(w_, e); }

std::string keyChord(const QKeyEvent *key) {
  // The keypad's arrows and Enter are the same keys to the game.
  const QKeyCombination c(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key()));
  std::string chord = QKeySequence(c).toString(QKeySequence::PortableText).toStdString();
  // Qt writes Escape as "Esc"; the game names it in full.
  if (chord == "Esc" || chord.ends_with("+Esc")) chord += "ape";
  return chord;
}

bool WindowBinding::forwardTypedKey(QWidget *receiver, QKeyEvent *key, int box) {
  QWidget *target = widgetOf(box);
  if (!target || !target->hasFocus() || receiver == target || key->text().isEmpty() ||
      !key->text().at(0).isPrint())
    return false;
  QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                 static_cast<quint16>(key->count()));
  QCoreApplication::sendEvent(target, &copy);
  return true;
}

bool WindowBinding::keyPreview(QWidget *receiver, QKeyEvent *key) {
  (void)receiver;
  if (key->type() != QEvent::KeyPress) return false;
  // The game's own key handling first (the script driver's `press` comes there
  // too): it takes the menu items' shortcuts, also where a text box would take
  // the key for itself (Ctrl+C in a text box).
  // Enter and Escape on the dialogs' default and cancel buttons are the game's too.
  return shell_.pressKey(w_, keyChord(key));
}

void WindowBinding::activated() {}

bool WindowBinding::eventFilter(QObject *o, QEvent *ev) {
  switch (ev->type()) {
  case QEvent::FocusIn: {
    const int e = elementOf(o);
    if (e >= 0) shell_.focusIn(w_, e);
    break;
  }
  case QEvent::Close:
    if (o == top_) {
      ev->ignore();
      shell_.close(w_);
      return true;
    }
    break;
  case QEvent::WindowActivate:
    if (o == top_) activated();
    break;
  default:
    break;
  }
  return QObject::eventFilter(o, ev);
}

} // namespace vk::shell
