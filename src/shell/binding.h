// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt window bound to one window of the screen model. The model is the truth:
// the widgets show what it holds, and what the player does with them (clicks,
// typing, double-clicks, focus, keys, the close box) goes to the game, which
// answers by changing the model.
#pragma once

#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <vector>

#include "core/screen.h"

class QAction;
class QKeyEvent;
class QWidget;

namespace vk {
class Game;
}

namespace vk::shell {

class Canvas;
class Shell;

// The name the game gives a key combination ("Alt+Up", "Return", "Ctrl+S").
std::string keyChord(const QKeyEvent *key);

class WindowBinding : public QObject {
  Q_OBJECT
public:
  WindowBinding(Shell &shell, W w);
  ~WindowBinding() override;

  W id() const { return w_; }
  QWidget *top() const { return top_; }

  // Model -> widgets.
  virtual void elementChanged(int e, Prop p);
  virtual void windowChanged();
  void syncAll();

  // The window sees every key before its elements. True: the key is used up.
  virtual bool keyPreview(QWidget *receiver, QKeyEvent *key);
  // After a key preview moved the focus to the text box `box`: a printable key
  // typed elsewhere goes on to that box. True when it was sent there.
  bool forwardTypedKey(QWidget *receiver, QKeyEvent *key, int box);
  // The window became the active one.
  virtual void activated();

  QWidget *widgetOf(int e) const;
  QAction *actionOf(int e) const;
  int elementOf(const QObject *o) const; // -1 when not bound
  // Gives the keyboard focus to the element the model says holds it.
  void applyModelFocus();

protected:
  void setTop(QWidget *top);
  // Once the window is built: its layout, drawn at `drawn`, becomes one canvas
  // that scales with the window (`root`: the widget holding the layout).
  Canvas *makeCanvas(QWidget *root, QSize drawn);
  Canvas *canvas() const { return canvas_.get(); }
  void bind(int e, QWidget *w);
  void bind(int e, QAction *a);
  const Window &model() const;
  const Element &element(int e) const;
  Game &game() const;
  QString folder() const;
  // Shows or hides the top-level window (instruction windows show maximised).
  virtual void showTop(bool on);
  // Presses the element's button or menu item, as a click would.
  void press(int e);
  bool eventFilter(QObject *o, QEvent *ev) override;

  Shell &shell_;
  W w_;
  QWidget *top_ = nullptr;
  bool syncing_ = false; // writing model values into the widgets
  // The language the accessible texts and tooltips were given in.
  Language described_ = Language::Spanish;

private:
  void applyText(int e);
  // Element `e` (widget `w`) can no longer take the focus: when it holds it,
  // the focus goes where the game put it, or to the window itself.
  void keepFocusFrom(int e, QWidget *w);
  // Gives an element's widget or menu item its accessible texts and tooltip,
  // in the game's language.
  void describe(int e);
  std::vector<QPointer<QWidget>> widgets_;
  std::vector<QPointer<QAction>> actions_;
  bool everShown_ = false;
  // When a progress bar of the window was last painted at once.
  QElapsedTimer barPainted_;
  static constexpr qint64 kFrameMs = 16; // a frame at 60 frames a second
  std::unique_ptr<Canvas> canvas_;       // outlives the window (deleted first)
};

// The 0xRRGGBB colours of the model.
QColor rgb(uint32_t c);

} // namespace vk::shell
