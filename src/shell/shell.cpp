// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/shell.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "assembly/assemble.h"
#include "shell/accessible_names.h"
#include "shell/binding.h"
#include "shell/canvas.h"
#include "shell/file_dialog.h"
#include "shell/game_window.h"
#include "shell/map_window.h"
#include "shell/speech.h"
#include "shell/windows.h"

namespace vk::shell {

namespace {
// The key last looked at in a window that is not active: it goes on to the
// window when the window's focus widget leaves it, and is looked at once.
const QKeyEvent *previewedKey = nullptr;
quint64 previewedAt = 0;
} // namespace

Shell::Shell(QString folder, Random *dice)
    : pictures_(folder.isEmpty() ? QCoreApplication::applicationDirPath() + '/' : folder),
      host_(pictures_), clock_(scheduler_) {
  // The game's clock starts when the first window is on the screen: the
  // loading window's short delay counts from there.
  clock_.hold();
  installAccessibility();
  host_.parentWindow = [this]() -> QWidget * { return widget(game_->ui.topWindow()); };
  host_.beforeBox = [this] { clock_.hold(); };
  host_.afterBox = [this] {
    clock_.sync();
    clock_.release();
  };
  host_.onQuit = [this] {
    ending_ = true;
    clock_.stop();
    for (const auto &w : windows_)
      if (w && w->top()) w->top()->hide();
    if (map_) map_->hide();
    if (exitOnQuit) QCoreApplication::exit(0);
  };
  host_.onShowMap = [this] { showMap(); };
  host_.language = [this] { return game_->language(); };
  game_ = assembledGame(scheduler_, dice ? *dice : random_, host_);
  clock_.attach(*game_);
  speech_ = std::make_unique<Speech>(*game_);
  game_->ui.addObserver(this);
  qApp->installEventFilter(this);
}

Shell::~Shell() {
  ending_ = true;
  qApp->removeEventFilter(this);
  game_->ui.removeObserver(this);
  map_.reset();
  for (auto &w : windows_)
    w.reset();
}

void Shell::start() {
  game_->startProgram();
  // Should no window ever be reported on the screen, start the clock anyway.
  QTimer::singleShot(1000, this, [this] {
    if (!exposed_) {
      exposed_ = true;
      clock_.release();
    }
  });
}

QWidget *Shell::widget(W w) const {
  if (w == W::Count) return nullptr;
  WindowBinding *b = window(w);
  return b ? b->top() : nullptr;
}

void Shell::showMap() {
  if (ending_) return;
  if (!map_) {
    map_ = std::make_unique<MapWindow>(*game_);
    // As big as the game screen is drawn.
    if (WindowBinding *screen = window(W::GameScreen))
      scaleWindow(map_.get(), QSize(640, 520), canvasScale(screen->widgetOf(el::Description)));
  }
  map_->refresh(true);
  if (!map_->isVisible()) centre(map_.get(), widget(W::GameScreen));
  map_->show();
  map_->raise();
  map_->activateWindow();
}

std::unique_ptr<WindowBinding> Shell::makeWindow(W w) {
  switch (w) {
  case W::Loader:
    return std::make_unique<LoaderWindow>(*this);
  case W::MainMenu:
    return std::make_unique<MainMenuWindow>(*this);
  case W::GameScreen:
    return std::make_unique<GameWindow>(*this);
  case W::InstructionsFromMenu:
  case W::InstructionsFromGame:
    return std::make_unique<InstructionsWindow>(*this, w);
  case W::AboutFromMenu:
  case W::AboutFromGame:
    return std::make_unique<AboutWindow>(*this, w);
  case W::SaveDialog:
  case W::LoadDialog:
    return std::make_unique<FileDialogWindow>(*this, w);
  case W::Ending:
    return std::make_unique<EndingWindow>(*this);
  default:
    return std::make_unique<PlainWindow>(*this, w);
  }
}

WindowBinding *Shell::ensureWindow(W w) {
  auto &slot = windows_[static_cast<int>(w)];
  if (!slot && !game_->ui.win(w).elements.empty()) {
    slot = makeWindow(w);
    slot->syncAll();
  }
  return slot.get();
}

void Shell::changed(W window, int element, Prop prop) {
  if (ending_) return;
  WindowBinding *b = this->window(window);
  if (prop == Prop::Window) {
    if (!b && game_->ui.win(window).visible)
      b = ensureWindow(window); // syncs everything
    else if (b)
      b->windowChanged();
    scheduleActivation();
    return;
  }
  // The map follows the player: each room display writes the description.
  if (map_ && map_->isVisible() && window == W::GameScreen && prop == Prop::Text &&
      (element == el::Description || element == el::AnswerBox))
    map_->refresh(element == el::Description);
  if (!b) return;
  if (prop == Prop::Focus)
    b->applyModelFocus();
  else
    b->elementChanged(element, prop);
}

void Shell::scheduleActivation() {
  if (activationPending_) return;
  activationPending_ = true;
  QTimer::singleShot(0, this, [this] {
    activationPending_ = false;
    activateTop();
  });
}

void Shell::activateTop() {
  if (ending_) return;
  WindowBinding *b = window(game_->ui.topWindow());
  if (!b || !b->top()->isVisible()) return;
  b->top()->raise();
  b->top()->activateWindow();
  b->applyModelFocus();
}

WindowBinding *Shell::bindingOf(const QWidget *top) const {
  for (const auto &w : windows_)
    if (w && w->top() == top) return w.get();
  return nullptr;
}

// ---- input --------------------------------------------------------------------

void Shell::click(W w, int e) {
  if (ending_) return;
  clock_.sync();
  game_->click(w, e);
}

void Shell::doubleClick(W w, int e, int entry) {
  if (ending_) return;
  clock_.sync();
  game_->doubleClick(w, e, entry);
}

void Shell::typed(W w, int e, const QString &text) {
  if (ending_) return;
  clock_.sync();
  game_->typeText(w, e, text.toStdString());
}

void Shell::focusIn(W w, int e) {
  if (ending_) return;
  game_->focusGained(w, e);
  // A focus rule may send the focus on even when the model's focus stays put.
  if (WindowBinding *b = window(w)) b->applyModelFocus();
}

void Shell::key(W w) {
  if (ending_) return;
  game_->keyPressed(w);
  if (WindowBinding *b = window(w)) b->applyModelFocus();
}

bool Shell::pressKey(W w, const std::string &chord) {
  if (ending_) return false;
  clock_.sync();
  const bool used = game_->pressKey(w, chord);
  if (WindowBinding *b = window(w)) b->applyModelFocus();
  return used;
}

void Shell::run(const std::function<void()> &action) {
  if (ending_) return;
  clock_.sync();
  action();
}

void Shell::close(W w) {
  if (ending_) return;
  clock_.sync();
  game_->closeWindow(w);
}

void Shell::quitOnSignal() {
  if (ending_) return;
  clock_.sync();
  game_->quitOnSignal();
}

bool Shell::eventFilter(QObject *o, QEvent *ev) {
  switch (ev->type()) {
  case QEvent::Expose:
    if (!trimmed_) {
      QWidget *menu = widget(W::MainMenu);
      if (menu && menu->isVisible()) {
        // The start is over: what it used and freed goes back to the system.
        trimmed_ = true;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
      }
    }
    if (!menuExposed_ && onMainMenuExposed) {
      auto *win = qobject_cast<QWindow *>(o);
      QWidget *menu = widget(W::MainMenu);
      if (win && win->isExposed() && menu && menu->windowHandle() == win) {
        menuExposed_ = true;
        onMainMenuExposed();
      }
    }
    if (!exposed_) {
      auto *win = qobject_cast<QWindow *>(o);
      if (win && win->isExposed()) {
        exposed_ = true;
        if (onFirstWindowExposed) onFirstWindowExposed();
        clock_.release();
      }
    }
    break;
  case QEvent::KeyPress: {
    if (ending_) break;
    auto *w = qobject_cast<QWidget *>(o);
    if (!w) break;
    // The window looks at each key once, before the element it is meant for.
    auto *key = static_cast<QKeyEvent *>(ev);
    QWidget *focus = QApplication::focusWidget();
    bool first = false;
    if (focus && focus->window() == w->window()) {
      first = w == focus;
    } else if (w == w->window()->focusWidget()) {
      // No window of the program is active (the map was closed with Escape):
      // the key goes to the window's own focus widget all the same, and from
      // there, when that one leaves it, on to the window.
      first = true;
      previewedKey = key;
      previewedAt = key->timestamp();
    } else {
      first = w->isWindow() && !(key == previewedKey && key->timestamp() == previewedAt);
    }
    if (!first) break;
    if (WindowBinding *b = bindingOf(w->window()))
      if (b->keyPreview(w, key)) return true;
    break;
  }
  default:
    break;
  }
  return QObject::eventFilter(o, ev);
}

} // namespace vk::shell
