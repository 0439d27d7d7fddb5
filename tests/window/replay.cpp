// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays script files through the real windows: every action line is done on the
// widgets as a player would do it (a click on the exit button, the command typed
// into the command box and Enter, a double-click on the inventory entry, ...),
// on the same virtual clock as velmarok-script, and every expectation is
// checked both against the game (as velmarok-script checks it) and, where the
// window shows the thing, against the widgets themselves.
//
// The set-up verbs of the driver (`set`, `give`, `place`, `encounter`, `save`,
// `load`, `dialog-folder`) are no player's doing: they are performed on the
// game itself; `folder`, `screen-height` and `restart` start the program
// afresh as the driver does. A line the replay cannot perform fails the test.
//
// VELMAROK_REPLAY_ALL=1 replays every script file, not only the table's.
// VELMAROK_REPLAY_SHOTS=DIR writes a picture of the window in front after every
// action line into DIR (<script>-<line>.png).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <deque>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/game_screen_elements.h"
#include "persistence/savegame.h"
#include "script/driver.h"
#include "support.h"
#include "world/display.h"

using namespace vk;
using script::ScriptError;
using script::ScriptLine;
namespace dlg = persistence::dialog;

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }
std::string s(const QString &q) { return q.toStdString(); }

[[noreturn]] void cannot(int line, const std::string &what) {
  throw ScriptError{line, "the replay cannot " + what, true};
}
[[noreturn]] void onWindow(int line, const std::string &expected, const std::string &got) {
  throw ScriptError{line, "on the window: expected " + expected + ", got " + got, false};
}

std::string joined(const QStringList &l) { return s(l.join(QStringLiteral(" | "))); }

// Draws from the values the script queued; a queued value that does not fit
// its draw is remembered (a draw happens inside the window's event handling,
// where nothing may be thrown) and reported after the line.
class ReplayDice : public Random {
public:
  int draw(int n) override {
    try {
      return queued.draw(n);
    } catch (const ScriptError &e) {
      problems.push_back(e);
      return 1;
    }
  }
  script::ScriptRandom queued;
  std::vector<ScriptError> problems;
};

// Answers the message boxes as they come up, from the queued answers, and
// records what each box showed.
class BoxWatcher : public QObject {
public:
  BoxWatcher() { qApp->installEventFilter(this); }
  ~BoxWatcher() override { qApp->removeEventFilter(this); }

  std::deque<MsgAnswer> answers;
  std::vector<script::ShownBox> boxes;
  std::vector<std::string> problems;

protected:
  bool eventFilter(QObject *o, QEvent *ev) override {
    if (ev->type() == QEvent::Show)
      if (auto *box = qobject_cast<QMessageBox *>(o)) {
        QPointer<QMessageBox> p(box);
        QTimer::singleShot(0, this, [this, p] {
          if (p) answer(p);
        });
      }
    return QObject::eventFilter(o, ev);
  }

private:
  void answer(QMessageBox *box) {
    const bool yesNo = box->button(QMessageBox::Yes) != nullptr;
    MsgIcon icon = MsgIcon::None;
    switch (box->icon()) {
    case QMessageBox::Warning:
      icon = MsgIcon::Exclamation;
      break;
    case QMessageBox::Question:
      icon = MsgIcon::Question;
      break;
    case QMessageBox::Critical:
      icon = MsgIcon::Critical;
      break;
    case QMessageBox::Information:
      icon = MsgIcon::Information;
      break;
    default:
      break;
    }
    boxes.push_back({s(box->text()), s(box->windowTitle()), icon,
                     yesNo ? MsgButtons::YesNo : MsgButtons::Ok,
                     box->checkBox() ? s(box->checkBox()->text()) : std::string()});
    QAbstractButton *button = box->button(QMessageBox::Ok);
    if (yesNo) {
      if (answers.empty()) {
        problems.push_back("a Yes/No box asked \"" + s(box->text()) +
                           "\" and no answer was queued");
        button = box->button(QMessageBox::No);
      } else {
        button =
            box->button(answers.front() == MsgAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
        answers.pop_front();
      }
    }
    QTest::mouseClick(button, Qt::LeftButton);
  }
};

// The program in its windows, played from a script.
class Replayer {
public:
  Replayer(QString pictures, std::string name, std::string folder)
      : name_(std::move(name)), folder_(std::move(folder)), pictures_(std::move(pictures)) {}

  // Starts the program: the loading window, then the main menu.
  void start() {
    exposed_ = false;
    boxes_.boxes.clear();
    shell_ = std::make_unique<shell::Shell>(pictures_, &dice_);
    shell_->host().setSetting("ventana/geometria", ""); // the game screen at its fitted size
    shell_->exitOnQuit = false;
    shell_->clock().useVirtualTime();
    shell_->onFirstWindowExposed = [this] { exposed_ = true; };
    shell_->host().screenHeight = screenHeight_;
    shell_->start();
    // The clock starts with the first window on the screen (or after a second
    // without one).
    if (!QTest::qWaitFor([this] { return exposed_; }, 1500))
      QTest::qWait(100); // the shell's own fallback releases it
    // The loading window does its work after its short delay.
    runTurns(0);
    while (!host().ended() && timers().isArmed(Timer::Loading)) {
      shell_->clock().setVirtualTime(*timers().nextDue());
      runTurns(0);
    }
    runTurns(0);
    shoot(0);
  }

  int widgetLines = 0, modelLines = 0, widgetChecks = 0, typedElsewhere = 0;

  void line(const std::string &text, int number) {
    const std::optional<ScriptLine> l = script::parseLine(text);
    if (!l) return;
    const std::string &verb = l->verb, &rest = l->rest;
    if (verb == "expect") {
      expect(rest, number);
      return;
    }
    if (verb == "dice") {
      for (int v : script::diceValues(rest, number))
        dice_.queued.queue.push_back({v, number});
      return;
    }
    if (verb == "answer") {
      if (rest == "yes")
        boxes_.answers.push_back(MsgAnswer::Yes);
      else if (rest == "no")
        boxes_.answers.push_back(MsgAnswer::No);
      else
        throw ScriptError{number, "'answer' takes yes or no", true};
      return;
    }
    if (verb == "wait") {
      bool ok = false;
      const qint64 ms = q(rest).toLongLong(&ok);
      if (!ok || ms < 0) throw ScriptError{number, "'wait' takes milliseconds", true};
      advance(timers().now() + ms, number);
      reportProblems(number);
      shoot(number);
      return;
    }
    if (verb == "settle") {
      settle();
      reportProblems(number);
      shoot(number);
      return;
    }
    if (verb == "folder") {
      // Takes effect at the next start.
      if (rest.empty()) throw ScriptError{number, "'folder' needs an argument", true};
      pictures_ = QDir::cleanPath(q(rest[0] == '/' ? rest : folder_ + rest)) + '/';
      return;
    }
    if (verb == "screen-height") {
      // Takes effect at the next start.
      bool ok = false;
      screenHeight_ = q(rest).toInt(&ok);
      if (!ok || screenHeight_ < 1 || screenHeight_ > 100000)
        throw ScriptError{number, "'screen-height' takes pixel rows", true};
      return;
    }
    if (verb == "restart") {
      // The program ends and starts afresh; queued answers and dice are kept.
      shell_.reset();
      start();
      return;
    }
    if (act(*l, number)) {
      ++widgetLines;
    } else {
      setUp(*l, number);
      ++modelLines;
    }
    runTurns(number);
    reportProblems(number);
    checkListSelection(number);
    shoot(number);
  }

private:
  Game &game() { return shell_->game(); }
  Scheduler &timers() { return game().timers; }
  shell::QtHost &host() { return shell_->host(); }
  shell::WindowBinding *binding(W w) { return shell_->window(w); }
  QWidget *widget(W w, int e) {
    shell::WindowBinding *b = binding(w);
    return b ? b->widgetOf(e) : nullptr;
  }
  template <typename T> T *gameWidget(int e) { return qobject_cast<T *>(widget(W::GameScreen, e)); }

  // ---- the clock -----------------------------------------------------------

  // Turns of the event loop until nothing is due at the current time: the
  // shell's clock runs one game timer per turn.
  void runTurns(int number) {
    QCoreApplication::processEvents();
    // Once the program has ended its clock stands still for good.
    for (int turns = 0; timers().hasDue() && !host().ended(); ++turns) {
      if (turns > 20000)
        throw ScriptError{number, "a stage keeps re-arming itself without end", false};
      QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents(); // what the last stage posted
  }
  // `wait`: to `target`, through every moment something falls due on the way.
  void advance(int64_t target, int number) {
    runTurns(number);
    for (auto due = timers().nextDue(); due && *due <= target; due = timers().nextDue()) {
      shell_->clock().setVirtualTime(*due);
      runTurns(number);
    }
    shell_->clock().setVirtualTime(target);
  }
  // `settle`: from one due moment to the next until nothing is armed.
  void settle() {
    for (int turns = 0; turns < 10000; ++turns) {
      const auto due = timers().nextDue();
      if (!due) return;
      shell_->clock().setVirtualTime(*due);
      QCoreApplication::processEvents();
    }
  }

  void reportProblems(int number) {
    if (!dice_.problems.empty()) throw dice_.problems.front();
    if (!boxes_.problems.empty()) throw ScriptError{number, boxes_.problems.front(), false};
  }

  // ---- the player's hands --------------------------------------------------

  // The window takes the player's input only while it is the active one.
  void bringToFront(QWidget *w) {
    QWidget *top = w->window();
    if (QApplication::activeWindow() == top) return;
    top->activateWindow();
    (void)QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }, 500);
  }
  void clickWidget(QWidget *w) {
    if (!w || !w->isVisible()) return; // nothing there for the player to click
    bringToFront(w);
    QTest::mouseClick(w, Qt::LeftButton);
  }
  // A menu item as the player picks it: through every menu above it, each of
  // them enabled and shown, in a window that takes input.
  void pickMenuItem(QWidget *top, QAction *a) {
    if (!top->isVisible() || !top->isEnabled()) return;
    for (QAction *x = a; x;) {
      if (!x->isEnabled() || !x->isVisible()) return;
      QMenu *menu = nullptr;
      for (QObject *o : x->associatedObjects())
        if ((menu = qobject_cast<QMenu *>(o))) break;
      x = menu ? menu->menuAction() : nullptr; // none: on the menu bar
    }
    bringToFront(top);
    a->trigger();
  }
  // The player's text typed into the command box in place of what it held.
  // The keys go wherever the focus is: a key pressed anywhere on the game
  // screen sends the focus, and the key, to the command box.
  void typeCommand(const std::string &text) {
    auto *box = gameWidget<QPlainTextEdit>(el::CommandBox);
    if (!box || !box->isVisible() || !box->isEnabled()) return;
    bringToFront(box);
    if (!box->toPlainText().isEmpty()) {
      // Clicks into the box, selects everything and deletes it.
      QTest::mouseClick(box->viewport(), Qt::LeftButton);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Backspace);
    }
    if (QApplication::focusWidget() != box) ++typedElsewhere;
    typeKeys(box->window(), q(text));
    if (box->toPlainText() != q(text).left(134))
      throw ScriptError{0,
                        "the command box shows \"" + s(box->toPlainText()) + "\" after typing \"" +
                            text + "\"",
                        false};
  }
  // The file dialog in front.
  W dialog(const std::string &verb, int number) {
    const W top = game().ui.topWindow();
    if (top != W::SaveDialog && top != W::LoadDialog)
      throw ScriptError{number, "'" + verb + "' needs a file dialog in front", true};
    return top;
  }
  QListWidgetItem *findEntry(QListWidget *list, const std::string &entry, int number,
                             const std::string &what) {
    const auto found = list->findItems(q(entry), Qt::MatchExactly);
    if (!found.isEmpty()) return found.front();
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
      all << list->item(i)->text();
    throw ScriptError{
        number, "expected " + what + " \"" + entry + "\", got \"" + joined(all) + "\"", false};
  }
  void clickEntry(QListWidget *list, QListWidgetItem *item) {
    list->scrollToItem(item);
    bringToFront(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  // A double-click as the system delivers it: a click, then the second press.
  void doubleClickEntry(QListWidget *list, QListWidgetItem *item) {
    clickEntry(list, item);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  // Key by key, as typed on a Spanish keyboard: a letter's key is its capital,
  // and a capital comes with the shift key held down.
  static void typeKeys(const QWidget *window, const QString &text) {
    for (const QChar c : text) {
      const QChar key = c.toUpper().unicode() <= 0xFF ? c.toUpper() : c;
      if (c.isUpper()) keyboard(window, QEvent::KeyPress, Qt::Key_Shift, {}, Qt::NoModifier);
      const Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
      keyboard(window, QEvent::KeyPress, static_cast<Qt::Key>(key.unicode()), QString(c), mods);
      keyboard(window, QEvent::KeyRelease, static_cast<Qt::Key>(key.unicode()), QString(c), mods);
      if (c.isUpper()) keyboard(window, QEvent::KeyRelease, Qt::Key_Shift, {}, Qt::ShiftModifier);
    }
  }
  // One key event, delivered where the keyboard's focus is at that moment.
  static void keyboard(const QWidget *window, QEvent::Type type, Qt::Key key, const QString &text,
                       Qt::KeyboardModifiers mods) {
    QWidget *to = QApplication::focusWidget();
    if (!to) to = const_cast<QWidget *>(window);
    QKeyEvent ev(type, key, mods, text);
    QApplication::sendEvent(to, &ev);
  }
  // The driver's names of keys as Qt reads them ("Alt+PageUp" is "Alt+PgUp").
  static std::string pressedName(std::string name) {
    for (const auto &[alias, qt] : {
             std::pair<std::string, std::string>{"PageUp",   "PgUp"  },
             {"PageDown", "PgDown"},
             {"Esc",      "Escape"},
             {"Control",  "Ctrl"  }
    })
      for (size_t at = name.find(alias); at != std::string::npos; at = name.find(alias, at + 1))
        name.replace(at, alias.size(), qt);
    return name;
  }
  void pressKey(Qt::Key key) {
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget()
                                              : gameWidget<QWidget>(el::CommandBox);
    if (to) QTest::keyClick(to, key);
  }

  // Performs an action verb on the widgets; false for a set-up verb.
  bool act(const ScriptLine &l, int number) {
    const std::string &verb = l.verb, &rest = l.rest;
    auto needRest = [&] {
      if (rest.empty()) throw ScriptError{number, "'" + verb + "' needs an argument", true};
    };
    if (verb == "new") {
      clickWidget(widget(W::MainMenu, game().ui.win(W::MainMenu).find("Command1")));
    } else if (verb == "go") {
      const int e = game().ui.win(W::GameScreen).find(rest);
      bool isExit = false;
      for (int x : world::kExits)
        isExit = isExit || x == e;
      if (!isExit)
        throw ScriptError{number, "'go' takes norte, sur, izquierda, derecha, subir or bajar",
                          true};
      clickWidget(widget(W::GameScreen, e));
    } else if (verb == "say" || verb == "say-menu") {
      needRest();
      typeCommand(rest);
      // "say" is "Vale": Enter while "Vale" is enabled; while it is not, Enter
      // would press the one enabled action, so the disabled button is clicked.
      QWidget *vale = widget(W::GameScreen, el::ConfirmButton);
      if (verb == "say" && vale && !vale->isEnabled())
        clickWidget(vale);
      else
        pressKey(verb == "say" ? Qt::Key_Return : Qt::Key_F3);
    } else if (verb == "choose") {
      needRest();
      typeCommand(rest);
      clickWidget(widget(W::GameScreen, el::ContinueButton));
    } else if (verb == "roll") {
      clickWidget(widget(W::GameScreen, el::RollButton));
    } else if (verb == "type") {
      typeCommand(rest);
    } else if (verb == "use") {
      needRest();
      auto *list = gameWidget<QListWidget>(el::InventoryList);
      if (!list) cannot(number, "use an entry before the game screen is made");
      QListWidgetItem *item = findEntry(list, rest, number, "inventory entry");
      picked_ = q(rest);
      doubleClickEntry(list, item);
    } else if (verb == "click") {
      needRest();
      W w;
      const int e = script::findElement(game().ui, rest, w);
      if (e < 0) throw ScriptError{number, "no element named '" + rest + "'", true};
      shell::WindowBinding *b = binding(w);
      if (b && qobject_cast<QAbstractButton *>(b->widgetOf(e)))
        clickWidget(b->widgetOf(e));
      else if (b && b->actionOf(e))
        pickMenuItem(b->top(), b->actionOf(e));
      else if (b)
        cannot(number, "click '" + rest + "': the window has no button or menu item for it");
      // A window never shown has nothing to click.
    } else if (verb == "focus") {
      needRest();
      W w;
      const int e = rest == "window" ? -1 : script::findElement(game().ui, rest, w);
      QWidget *target = e >= 0 ? widget(w, e) : nullptr;
      if (!target) cannot(number, "give the focus to '" + rest + "'");
      bringToFront(target);
      target->setFocus(Qt::MouseFocusReason);
    } else if (verb == "press") {
      needRest();
      // The key combination as the keyboard sends it, where the focus is.
      QWidget *top = shell_->widget(game().ui.topWindow());
      if (!top) cannot(number, "press a key with no window shown");
      const QKeySequence chord = QKeySequence::fromString(q(pressedName(rest)));
      if (chord.isEmpty()) throw ScriptError{number, "no key named '" + rest + "'", true};
      bringToFront(top);
      const QKeyCombination c = chord[0];
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, c.key(),
                      c.keyboardModifiers());
    } else if (verb == "key") {
      QWidget *top = shell_->widget(game().ui.topWindow());
      if (!top) cannot(number, "press a key with no window shown");
      bringToFront(top);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top,
                      Qt::Key_Shift);
    } else if (verb == "dialog-name") {
      QLineEdit *name = qobject_cast<QLineEdit *>(widget(dialog(verb, number), dlg::NameBox));
      if (!name) cannot(number, "find the name box");
      bringToFront(name);
      QTest::mouseClick(name, Qt::LeftButton);
      if (!name->text().isEmpty()) {
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_Backspace);
      }
      typeKeys(name->window(), q(rest));
    } else if (verb == "dialog-pick" || verb == "dialog-double-click" || verb == "dialog-enter") {
      needRest();
      const W w = dialog(verb, number);
      auto *list = qobject_cast<QListWidget *>(
          widget(w, verb == "dialog-enter" ? dlg::Folders : dlg::Files));
      if (!list) cannot(number, "find the dialog's lists");
      QListWidgetItem *item = findEntry(list, rest, number, s(list->objectName()) + " entry");
      if (verb == "dialog-pick")
        clickEntry(list, item);
      else
        doubleClickEntry(list, item);
    } else if (verb == "dialog-drive") {
      needRest();
      const W w = dialog(verb, number);
      auto *drives = shell_->widget(w)->findChild<QComboBox *>();
      const int row = drives ? drives->findText(q(rest)) : -1;
      if (row < 0) cannot(number, "find the drive '" + rest + "' in the drive list");
      // Opens the list with a click.
      bringToFront(drives);
      QTest::mouseClick(drives, Qt::LeftButton);
      QAbstractItemView *view = drives->view();
      if (!view->isVisible()) cannot(number, "open the drive list");
      // In the open list: to the top, down to the drive, and Enter.
      QTest::keyClick(view, Qt::Key_Home);
      for (int i = 0; i < row; ++i)
        QTest::keyClick(view, Qt::Key_Down);
      QTest::keyClick(view, Qt::Key_Return);
      if (view->isVisible()) cannot(number, "pick a drive from the drive list");
    } else if (verb == "close") {
      needRest();
      for (int k = 0;; ++k) {
        if (k == static_cast<int>(W::Count))
          throw ScriptError{number, "no window named '" + rest + "'", true};
        if (rest != windowName(static_cast<W>(k))) continue;
        if (QWidget *top = shell_->widget(static_cast<W>(k)); top && top->isVisible()) top->close();
        break;
      }
    } else {
      return false;
    }
    return true;
  }

  // The driver's set-up verbs, done to the game (no player does them).
  void setUp(const ScriptLine &l, int number) {
    const std::string &verb = l.verb;
    bool done = false;
    shell_->run([&] { done = script::performSetUp(game(), l, number); });
    if (done) return;
    if (verb == "save" || verb == "load") {
      if (!persistence::available()) cannot(number, "'" + verb + "' before saved games exist");
      std::string path = l.rest;
      if (path.rfind("@/", 0) == 0) path = folder_ + path.substr(2);
      bool ok = false;
      shell_->run([&] {
        ok = verb == "save" ? persistence::saveTo(game(), path)
                            : persistence::loadFrom(game(), path);
      });
      if (!ok) throw ScriptError{number, "'" + path + "' cannot be used", true};
      return;
    }
    if (verb == "dialog-folder") {
      // Where the dialog's folder list stands: the player would walk there.
      if (l.rest.empty()) throw ScriptError{number, "'dialog-folder' needs an argument", true};
      const std::string path = l.rest.rfind("@/", 0) == 0 ? folder_ + l.rest.substr(2) : l.rest;
      if (!script::makeFolder(path)) throw ScriptError{number, "no folder '" + path + "'", true};
      const W w = dialog(verb, number);
      shell_->run([&] { persistence::goToFolder(game(), w, path); });
      return;
    }
    cannot(number, "perform '" + verb + "'");
  }

  // The inventory list highlights nothing but the entry the player last
  // double-clicked.
  void checkListSelection(int number) {
    auto *list = gameWidget<QListWidget>(el::InventoryList);
    if (!list) return;
    for (const QListWidgetItem *item : list->selectedItems())
      if (item->text() != picked_)
        onWindow(number,
                 picked_.isEmpty() ? "no inventory entry highlighted"
                                   : "no inventory entry highlighted but \"" + s(picked_) + "\"",
                 "\"" + s(item->text()) + "\" highlighted");
  }

  // ---- expectations ----------------------------------------------------------

  void expect(const std::string &text, int number) {
    // As velmarok-script checks it, on the game and on the boxes the window showed.
    script::checkExpectation(game(), {boxes_.boxes, host().beeps(), host().ended()}, text, number,
                             folder_);
    // And where the window shows the thing, on the widgets.
    const std::optional<ScriptLine> x = script::parseLine(text);
    if (!x) return;
    const std::string &what = x->verb, &rest = x->rest;
    auto check = [&](bool holds, const std::string &expected, const std::string &got) {
      ++widgetChecks;
      if (!holds) onWindow(number, expected, got);
    };
    // The game screen's widgets are made when it is first shown.
    const bool gameScreen = binding(W::GameScreen) != nullptr;
    if (!gameScreen &&
        (what == "answer" || what == "answer-has" || what == "description" ||
         what == "description-has" || what == "inventory" || what == "has" || what == "lacks"))
      return;
    if (what == "answer" || what == "answer-has" || what == "description" ||
        what == "description-has") {
      const bool answer = what.rfind("answer", 0) == 0;
      const bool whole = what == "answer" || what == "description";
      const QString got = answer ? gameWidget<QPlainTextEdit>(el::AnswerBox)->toPlainText()
                                 : gameWidget<QLabel>(el::Description)->text();
      check(whole ? got == q(rest) : got.contains(q(rest)),
            (answer ? "answer box " : "description ") + std::string(whole ? "" : "containing ") +
                "\"" + rest + "\"",
            "\"" + s(got) + "\"");
    } else if (what == "inventory" || what == "has" || what == "lacks") {
      auto *list = gameWidget<QListWidget>(el::InventoryList);
      QStringList items;
      for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
      check(what == "inventory" ? joined(items) == rest
            : what == "has"     ? items.contains(q(rest))
                                : !items.contains(q(rest)),
            "inventory list " + what + " \"" + rest + "\"", "\"" + joined(items) + "\"");
    } else if (what == "enabled" || what == "disabled" || what == "shown" || what == "hidden" ||
               what == "checked" || what == "unchecked") {
      // Pictures over the room picture have no widget: the panel paints them
      // from the game itself.
      W w;
      const int e = script::findElement(game().ui, rest, w);
      shell::WindowBinding *b = binding(w);
      QWidget *wid = b ? b->widgetOf(e) : nullptr;
      QAction *a = b ? b->actionOf(e) : nullptr;
      std::optional<bool> on;
      if (what == "enabled" || what == "disabled")
        on = wid ? std::optional(wid->isEnabledTo(wid->window()))
             : a ? std::optional(a->isEnabled())
                 : std::nullopt;
      else if (what == "shown" || what == "hidden")
        on = wid ? std::optional(wid->isVisibleTo(wid->window()))
             : a ? std::optional(a->isVisible())
                 : std::nullopt;
      else if (a)
        on = a->isChecked();
      if (on)
        check(*on == (what == "enabled" || what == "shown" || what == "checked"), rest + " " + what,
              rest + (*on ? " on" : " off"));
    } else if (what == "text") {
      const size_t blank = rest.find(' ');
      const std::string name = rest.substr(0, blank);
      const std::string want = blank == std::string::npos ? "" : rest.substr(blank + 1);
      W w;
      const int e = script::findElement(game().ui, name, w);
      shell::WindowBinding *b = binding(w);
      QWidget *wid = b ? b->widgetOf(e) : nullptr;
      std::optional<QString> got;
      if (auto *l = qobject_cast<QLabel *>(wid))
        got = l->text();
      else if (auto *bt = qobject_cast<QAbstractButton *>(wid))
        got = bt->text();
      else if (auto *t = qobject_cast<QPlainTextEdit *>(wid))
        got = t->toPlainText();
      else if (auto *le = qobject_cast<QLineEdit *>(wid))
        got = le->text();
      else if (auto *g = qobject_cast<QGroupBox *>(wid))
        got = g->title();
      else if (QAction *a = b ? b->actionOf(e) : nullptr)
        got = a->text();
      if (got) check(*got == q(want), name + " text \"" + want + "\"", "\"" + s(*got) + "\"");
    } else if (what == "window") {
      QWidget *active = QApplication::activeWindow();
      const QString got = host().ended() || !active ? QStringLiteral("none") : active->objectName();
      check(got == q(rest), "window " + rest + " in front", "window " + s(got));
    } else if (what == "windows" && !host().ended()) { // an ended program leaves no window
      std::string got;
      for (int k = 0; k < static_cast<int>(W::Count); ++k) {
        QWidget *top = shell_->widget(static_cast<W>(k));
        if (!top || !top->isVisible()) continue;
        got += (got.empty() ? "" : " ") + s(top->objectName()) +
               (top->isEnabled() ? "" : "(disabled)");
      }
      check(got == rest, "windows \"" + rest + "\"", "\"" + got + "\"");
    } else if (what == "focus") {
      const W top = game().ui.topWindow();
      QWidget *topWidget = shell_->widget(top);
      W w;
      const int e = script::findElement(game().ui, rest, w);
      QWidget *want = e >= 0 && w == top ? widget(w, e) : nullptr;
      if (topWidget && want)
        check(topWidget->focusWidget() == want, "focus on " + rest,
              topWidget->focusWidget() ? s(topWidget->focusWidget()->objectName()) : "nothing");
    }
  }

  // ---- pictures of the replay ---------------------------------------------

  void shoot(int number) {
    static const QString dir = qEnvironmentVariable("VELMAROK_REPLAY_SHOTS");
    if (dir.isEmpty() || host().ended()) return;
    QWidget *top = shell_->widget(game().ui.topWindow());
    if (!top || !top->isVisible()) return;
    QDir().mkpath(dir);
    top->grab().save(
        QStringLiteral("%1/%2-%3.png").arg(dir, q(name_)).arg(number, 4, 10, QChar('0')));
  }

  std::string name_, folder_;
  QString pictures_;       // the program's folder at the next start
  int screenHeight_ = 600; // the screen's height in pixels at the next start, as the driver's
  ReplayDice dice_;
  BoxWatcher boxes_;
  std::unique_ptr<shell::Shell> shell_;
  bool exposed_ = false;
  QString picked_; // the inventory entry last double-clicked
};

QString scriptsFolder() {
  return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                         QStringLiteral("/../scripts")) +
         '/';
}

// The game's own pictures when the build painted them beside the test, the
// fixture strips otherwise: the rules do not depend on them.
QString pictures() {
  const QString bin = QCoreApplication::applicationDirPath() + '/';
  return QFileInfo::exists(bin + QStringLiteral("18g.bmp")) ? bin : test::pictureFolder("complete");
}

// What a replay came to.
struct Outcome {
  std::optional<ScriptError> failure;
  int widgetLines = 0, modelLines = 0, widgetChecks = 0, typedElsewhere = 0;
};

// Replays `in` as the script file `name` (relative to the scripts' folder).
Outcome replay(const std::string &name, std::istream &in) {
  const size_t slash = name.find_last_of('/');
  const std::string folder =
      s(scriptsFolder()) + (slash == std::string::npos ? "" : name.substr(0, slash + 1));
  std::string stem = name.substr(slash == std::string::npos ? 0 : slash + 1);
  stem = stem.substr(0, stem.find('.'));
  Replayer r(pictures(), stem, folder);
  Outcome out;
  std::string text;
  int number = 0;
  try {
    r.start();
    while (std::getline(in, text)) {
      ++number;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      r.line(text, number);
    }
  } catch (const ScriptError &e) {
    out.failure = e;
    if (out.failure->line <= 0) out.failure->line = number;
  }
  out.widgetLines = r.widgetLines;
  out.modelLines = r.modelLines;
  out.widgetChecks = r.widgetChecks;
  out.typedElsewhere = r.typedElsewhere;
  return out;
}

} // namespace

class ReplayTest : public QObject {
  Q_OBJECT

private slots:
  // The windows as the program shows them.
  void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

  void scripts_data() {
    QTest::addColumn<QString>("file");
    // clang-format off
    const char *const rows[][2] = {
        {"first part",             "playthrough/first_part.vks"      },
        {"forest, town and caves", "world/walk_forest_town_caves.vks"},
        {"the whole game",         "playthrough/whole_game.vks"      },
        {"start-up",               "app/startup.vks"                 },
        {"screen size",            "app/screen_check.vks"            },
        {"main menu",              "app/main_menu.vks"               },
        {"save dialog",            "persistence/save_dialog.vks"     },
        {"load dialog",            "persistence/load_dialog.vks"     },
        {"fight speed",            "combat/speed.vks"                },
        {"keys: walking",          "keys/walk.vks"                   },
        {"keys: a fight",          "keys/encounter.vks"              },
        {"keys: menu shortcuts",   "keys/menu_shortcuts.vks"         },
        {"keys: full screen",      "keys/full_screen.vks"            },
        {"screen warning box",     "app/screen_warning_check_box.vks"},
    };
    // clang-format on
    QStringList files;
    for (const auto &row : rows) {
      QTest::newRow(row[0]) << row[1];
      files << row[1];
    }
    if (!qEnvironmentVariableIsSet("VELMAROK_REPLAY_ALL")) return;
    const QDir folder(scriptsFolder());
    QDirIterator it(scriptsFolder(), {"*.vks"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
      if (const QString f = folder.relativeFilePath(it.next()); !files.contains(f))
        QTest::newRow(qPrintable(f)) << f;
  }
  void scripts() {
    QFETCH(QString, file);
    std::ifstream in(s(scriptsFolder() + file));
    QVERIFY2(in, qPrintable(file));
    const Outcome o = replay(s(file), in);
    if (o.failure)
      QFAIL(qPrintable(
          QStringLiteral("%1:%2: %3").arg(file).arg(o.failure->line).arg(q(o.failure->message))));
    qInfo("%s: lines played on the widgets %d, set-up lines done on the game %d, expectations "
          "also checked on the widgets %d, commands typed with the focus elsewhere %d",
          qPrintable(file), o.widgetLines, o.modelLines, o.widgetChecks, o.typedElsewhere);
  }

  // The replay is no replay if it lets a wrong expectation or a line it cannot
  // play pass.
  void failuresAreLoud_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::newRow("wrong room") << "new\ngo norte\nexpect room 3\n" << 3;
    QTest::newRow("wrong answer") << "new\nsay mirar\nexpect answer Nada.\n" << 3;
    QTest::newRow("a verb it cannot play") << "new\nfocus window\n" << 2;
  }
  void failuresAreLoud() {
    QFETCH(QString, text);
    QFETCH(int, line);
    std::istringstream in(s(text));
    const Outcome o = replay("inline.vks", in);
    QVERIFY(o.failure);
    QCOMPARE(o.failure->line, line);
  }
};

QTEST_MAIN(ReplayTest)
#include "replay.moc"
