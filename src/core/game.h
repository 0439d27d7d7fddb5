// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game: one GameState, the screen model of every window, and the handlers
// that the windows' elements and timers run. Front ends feed it clicks, typing
// and focus changes; it answers by changing the screen model.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/command_history.h"
#include "core/game_screen_elements.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/journal.h"
#include "core/narration.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "core/screen.h"

namespace vk {

class Game {
public:
  // Defines the game screen and the new-game stage; the parts of the game
  // install the rest of their rules afterwards (assembly/assemble.h).
  Game(Scheduler &scheduler, Random &random, Host &host);
  ~Game();
  Game(const Game &) = delete;
  Game &operator=(const Game &) = delete;

  GameState st;
  Screen ui;

  // What the game tells as it goes (read aloud by the window), the journal of
  // this run, and the commands confirmed in this run (core/story.cpp).
  Narration narration{*this};
  Journal journal;
  CommandHistory history;

  // What belongs to this run of the program rather than to the game played:
  // a new game and a load leave it as it is, and no saved game holds it.
  struct Session {
    // The main menu goes straight on with the automatic save once the loading
    // window is done (the window's --continue).
    bool continueAtStart = false;
  } session;

  // The state a part of the game keeps for itself (the automatic save, the
  // file dialogs, the lairs, a region's own flags): one value of each type,
  // made on first use, owned by this game and gone with it.
  template <typename T> T &part() {
    std::shared_ptr<void> &p = parts_[std::type_index(typeid(T))];
    if (!p) p = std::make_shared<T>();
    return *static_cast<T *>(p.get());
  }
  template <typename T> const T *findPart() const {
    const auto it = parts_.find(std::type_index(typeid(T)));
    return it == parts_.end() ? nullptr : static_cast<const T *>(it->second.get());
  }

  // ---- the end of a game -------------------------------------------------------
  // The game played is over: the company is dead, or the ending was reached
  // (the room the world names as the last one).
  bool over() const;
  // The room where the game ends (the world sets it; -1 until then).
  int lastRoom = -1;
  // Whether a room exists (the world sets it from its room graph): a saved
  // game in another room is damaged.
  std::function<bool(int room)> roomExists = [](int) { return true; };

  Scheduler &timers;
  Random &dice;
  Host &host;

  // ---- program life -------------------------------------------------------
  // Opens the first window of the program (the loading window, or straight
  // the main menu when nothing has to be loaded).
  void startProgram();
  // Creates the game screen, hidden: form-load defaults, then the new-game
  // stage and the room display are armed.
  void createGameScreen();
  bool gameScreenCreated() const { return created_; }
  // Form load: the defaults set when the game screen is created.
  void formLoad();
  // Every monster kind at its full life (the fight rules install it: the
  // monster table is theirs).
  std::function<void()> fillMonsterLife = [] {};
  // The shop stocks and provisions that the form load sets.
  void formLoadCounters();
  // The new-game stage (`Timer11`).
  void newGameStage();
  // Ends the program at once, as the player asked: the game in progress is
  // first kept in the automatic save (a message box says so if it cannot be).
  void quit();
  // Ends the program because it was told to from outside (SIGTERM, SIGHUP):
  // the same, without any message box. Front ends call it from their signal
  // handling, outside the signal handler itself.
  void quitOnSignal();
  // The program was ended (quit or quitOnSignal): nothing more runs.
  bool ended() const { return ended_; }

  // ---- keeping the game in progress ------------------------------------------
  // How the game in progress is about to go.
  enum class Going {
    Quit,     // the program ends as the player asked
    Signal,   // the program is told to end from outside: no message box
    Replaced, // a new game, a load or a continue takes its place
  };
  // Writes the game in progress to the automatic save when it needs it (the
  // saved games' part installs it). False when it could not be kept and the
  // player chose to go back to it: nothing may replace it or end the program
  // then. On a signal it is always true (no one is asked).
  std::function<bool(Going)> keepGame = [](Going) { return true; };
  // A monster comes at the player: called before the encounter changes
  // anything (the automatic save keeps the state from just before).
  std::function<void()> encounterBegins = [] {};

  // A message box through the host, told by the narration first.
  MsgAnswer messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                       MsgButtons buttons);
  MsgAnswer messageBoxWithCheck(const std::string &text, const std::string &title, MsgIcon icon,
                                MsgButtons buttons, Host::Check &check);

  // ---- input from the front ends -----------------------------------------
  using Handler = std::function<void()>;
  void onClick(W w, int element, Handler h) { clicks_[{w, element}] = std::move(h); }
  void onDoubleClick(W w, int element, std::function<void(int entry)> h) {
    doubleClicks_[{w, element}] = std::move(h);
  }
  // What a window does with a key it sees before its elements (key preview).
  void onKey(W w, Handler h) { keys_[w] = std::move(h); }
  // A single click on list entry `entry` (0-based): a file picked in a file
  // list, a drive chosen in a drive list.
  void onSelect(W w, int element, std::function<void(int entry)> h) {
    selects_[{w, element}] = std::move(h);
  }
  // What a window does each time it becomes the active window again.
  void onActivate(W w, Handler h) { activations_[w] = std::move(h); }
  // A click on a button or menu item: runs its handler if the element, its
  // window and (for menu items) its menus are enabled and visible.
  bool click(W w, int element);
  bool click(W w, const std::string &element);
  // A double-click on list entry `entry` (0-based).
  bool doubleClick(W w, int element, int entry);
  // A single click on list entry `entry` (0-based).
  bool select(W w, int element, int entry);
  // Window `w` became the active window (the player came back to it).
  void activated(W w);
  // The player typed into a text box: the box keeps at most its maximum length.
  void typeText(W w, int element, const std::string &text);
  // Focus rules of the game screen.
  void focusGained(W w, int element); // element -1: the window itself
  // A key pressed anywhere on window `w`: runs the window's key preview, if it has one.
  void keyPressed(W w);
  // A key combination pressed on window `w`, named as keys are written on
  // menus: "Return", "Escape", "F5", "Ctrl+S", "Alt+Up", "Alt+PgUp", "Up".
  // Runs the handler the window has for it; true when the key was used (the
  // front end then gives it to no element). The window and the script driver
  // both come here, so a key does the same in either.
  using KeyHandler = std::function<bool()>;
  void onKeyChord(W w, const std::string &chord, KeyHandler h) {
    chords_[{w, chord}] = std::move(h);
  }
  // A key the window has no handler for may be a menu item's shortcut
  // (F3 to F6, Ctrl+S, Ctrl+C, Ctrl+I, F11): it is used while the item is
  // enabled, and clicks it. On any other window Enter presses the button that
  // holds the focus, else the window's default button (the one whose shortcut
  // is "Enter"), and Escape its cancel button (shortcut "Escape").
  bool pressKey(W w, const std::string &chord);
  // Whether a window's key preview (keyPressed) sees the key: Tab and
  // Shift+Tab only move the focus, as they always have.
  static bool previewSees(const std::string &chord);
  // The game screen's elements in the order Tab visits them.
  static const std::vector<int> &tabOrder();
  // The close box of a window.
  void closeWindow(W w);
  // Whether a click on the element would do something now.
  bool usable(W w, int element) const;

  // ---- character values ---------------------------------------------------
  int64_t value(C c) const { return st.v(c); }
  // Writes the value into its label and runs its change handling.
  void setValue(C c, int64_t n);
  void addValue(C c, int64_t delta) { setValue(c, value(c) + delta); }
  // Writes the value and its label without any change handling (loading a game).
  void setValueQuietly(C c, int64_t n);
  // Writes any variable found by name as a game write would: a character value
  // through setValue, a 16-bit one cut to 16 bits.
  void write(const VarRef &r, int64_t n);
  // Change handling of life, experience and skill points (installed by the
  // character rules); gold has its mirror built in.
  std::function<void()> onLifeChanged, onExperienceChanged, onSkillPointsChanged;

  // ---- the game screen's element operations -------------------------------
  void setDescription(const std::string &t) { ui.setText(W::GameScreen, el::Description, t); }
  void appendDescription(const std::string &t) { ui.appendText(W::GameScreen, el::Description, t); }
  void setRoomPicture(int strip, int cell) {
    ui.setPicture(W::GameScreen, el::RoomPicture, Picture::ofStrip(strip, cell));
  }
  void copyPicture(int from, int to) {
    ui.setPicture(W::GameScreen, to, ui.el(W::GameScreen, from).picture);
  }
  void show(int e) { ui.setVisible(W::GameScreen, e, true); }
  void hide(int e) { ui.setVisible(W::GameScreen, e, false); }
  void enable(int e) { ui.setEnabled(W::GameScreen, e, true); }
  void disable(int e) { ui.setEnabled(W::GameScreen, e, false); }
  bool shown(int e) const { return ui.el(W::GameScreen, e).visible; }
  bool enabled(int e) const { return ui.el(W::GameScreen, e).enabled; }
  void setAnswer(const std::string &t) { ui.setText(W::GameScreen, el::AnswerBox, t); }
  void appendAnswer(const std::string &t) { ui.appendText(W::GameScreen, el::AnswerBox, t); }
  const std::string &answer() const { return ui.el(W::GameScreen, el::AnswerBox).text; }
  const std::string &command() const { return ui.el(W::GameScreen, el::CommandBox).text; }
  void setCommand(const std::string &t) { ui.setText(W::GameScreen, el::CommandBox, t); }
  const std::string &text(int e) const { return ui.el(W::GameScreen, e).text; }
  void setText(int e, const std::string &t) { ui.setText(W::GameScreen, e, t); }
  void check(int e, bool on) { ui.setChecked(W::GameScreen, e, on); }
  // Gives the focus to the command box if it is enabled and visible.
  void focusCommandBox();

  // The inventory list shows `st.inventario`: in Spanish as it is; in English
  // each entry by its English name (core/catalog.h), in the order a sorted
  // list box gives the English names. The game state keeps the Spanish names
  // and their order whatever the language; a click on a shown entry reaches
  // the handlers as the position of its Spanish entry.
  void inventoryChanged();
  int inventoryEntryOfShown(int shown) const;

  // The language the game speaks (core/language.h). Switching shows every
  // caption, label and title in the new language, and every later text; the
  // description, the answer box and the message boxes already shown stay.
  Language language() const { return ui.language(); }
  void setLanguage(Language language);
  // Runs after each change of language (the windows' documents follow it).
  std::function<void()> languageChanged = [] {};
  // A text of the game in its language: its English when the game speaks English.
  std::string tr(const std::string &spanish, const char *context = "") const;

  // ---- screen modes --------------------------------------------------------
  // The game-screen elements that show a monster (the fight rules install
  // them); the exploring mode hides them.
  std::vector<int> monsterImages;
  void exploringMode();
  void encounterMode();

  // ---- room display ----------------------------------------------------------
  // Arms the first stage of the room display.
  void startDisplay() { timers.arm(Timer::DisplayStage1); }

  // ---- settings ---------------------------------------------------------------
  // Fight speed: the check marks of the speed menu and the two delays of the
  // monster's turn.
  void setFightSpeed(Speed s, int delay1, int delay2);

  // ---- rules that watch the screen ------------------------------------------
  // A screen observer that is a rule of the game (not a front end): it watches
  // the model for as long as the game lives.
  void addRule(std::unique_ptr<ScreenObserver> rule) {
    ui.addObserver(rule.get());
    rules_.push_back(std::move(rule));
  }

private:
  void defineWindows();
  void defineKeys();
  // The narration, the journal, the speech items and the command history
  // (core/story.cpp).
  void installStory();
  // Before a click's handler runs: a confirmed command goes to the history and
  // the narration.
  void noteClick(W w, int element);
  // Enter and Escape on a window other than the game screen.
  bool pressDialogKey(W w, const std::string &chord);
  // Up and Down in the command box: the next older or newer confirmed command.
  bool recallCommand(bool older);
  std::vector<std::unique_ptr<ScreenObserver>> rules_;
  std::map<std::pair<W, int>, Handler> clicks_;
  using EntryHandlers = std::map<std::pair<W, int>, std::function<void(int)>>;
  // Runs the handler of a list entry's click or double-click.
  bool onEntry(const EntryHandlers &handlers, W w, int element, int entry);
  EntryHandlers doubleClicks_;
  std::vector<int> inventoryShownOrder_; // English: the Spanish position of each shown entry
  EntryHandlers selects_;
  std::map<W, Handler> activations_;
  std::map<W, Handler> keys_;
  std::map<std::pair<W, std::string>, KeyHandler> chords_;
  bool created_ = false;
  bool ended_ = false;
  // Last, so the parts go first and may still reach the rest of the game.
  std::map<std::type_index, std::shared_ptr<void>> parts_;
};

// Writes a whole number as the labels show it.
std::string numberText(int64_t n);

} // namespace vk
