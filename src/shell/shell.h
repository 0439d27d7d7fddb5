// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt front end: the game, its clock, its host, and one Qt window for each
// window of the screen model, created when the model first shows it.
#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <memory>

#include "core/game.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "core/screen.h"
#include "shell/clock.h"
#include "shell/host.h"
#include "shell/pictures.h"

namespace vk::shell {

class Speech;
class WindowBinding;
class MapWindow;

class Shell : public QObject, public ScreenObserver {
  Q_OBJECT
public:
  // `folder`: where pictures and documents are looked for (the program's
  // folder when empty).
  // `dice`: where the game's random draws come from (the game's own generator
  // when null; tests queue exact values).
  explicit Shell(QString folder = {}, Random *dice = nullptr);
  ~Shell() override;

  // Opens the program's first window (the loading window).
  void start();

  Game &game() { return *game_; }
  PictureStore &pictures() { return pictures_; }
  QtHost &host() { return host_; }
  Clock &clock() { return clock_; }
  // Reading the narration aloud.
  Speech &speech() { return *speech_; }
  // The Qt window of a model window (nullptr until the model first shows it).
  WindowBinding *window(W w) const { return windows_[static_cast<int>(w)].get(); }
  QWidget *widget(W w) const;
  // The map window (nullptr until first opened), and opening it.
  MapWindow *mapWindow() const { return map_.get(); }
  void showMap();

  // Whether the end of the program leaves the application's event loop (window
  // tests keep their loop for the next test).
  bool exitOnQuit = true;
  // Called once, when a window of the program is first on the screen.
  std::function<void()> onFirstWindowExposed;
  // Called once, when the main menu is first on the screen.
  std::function<void()> onMainMenuExposed;

  // ---- what the player does, on its way to the game ----
  void click(W w, int e);
  void doubleClick(W w, int e, int entry);
  void typed(W w, int e, const QString &text);
  void focusIn(W w, int e);
  void key(W w);
  // A key combination through the game's key handling; true when it was used.
  bool pressKey(W w, const std::string &chord);
  void close(W w);
  // The program is told to end from outside (SIGTERM, SIGHUP): the game in
  // progress is kept, then the program ends.
  void quitOnSignal();
  // Anything else the player does that the game hears of.
  void run(const std::function<void()> &action);

  // ScreenObserver
  void changed(W window, int element, Prop prop) override;

protected:
  bool eventFilter(QObject *o, QEvent *ev) override;

private:
  WindowBinding *ensureWindow(W w);
  std::unique_ptr<WindowBinding> makeWindow(W w);
  void scheduleActivation();
  void activateTop();
  WindowBinding *bindingOf(const QWidget *top) const;

  PictureStore pictures_;
  QtHost host_;
  Scheduler scheduler_;
  ClockRandom random_;
  Clock clock_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Speech> speech_;
  std::array<std::unique_ptr<WindowBinding>, static_cast<int>(W::Count)> windows_;
  std::unique_ptr<MapWindow> map_;
  bool activationPending_ = false;
  bool exposed_ = false;
  bool menuExposed_ = false;
  bool trimmed_ = false;
  bool ending_ = false;
};

} // namespace vk::shell
