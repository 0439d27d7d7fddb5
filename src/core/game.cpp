// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game.h"

#include "core/catalog.h"
#include "core/game_screen_panels.h"
#include "core/inventory_list.h"

namespace vk {

namespace {
const ElementSpec kGameScreen[] = {
#define VK_X(id, name, kind, text, en, vis, parent, key, pic, max)                                 \
  {name, Kind::kind, text, en != 0, vis != 0, parent, key, pic, max},
    VK_GAME_SCREEN_ELEMENTS(VK_X)
#undef VK_X
};
static_assert(sizeof kGameScreen / sizeof kGameScreen[0] == el::E_COUNT);

constexpr uint32_t kDarkBlue = 0x000040;

// The actions Enter presses: the one of them that is enabled ("Vale" while
// exploring, "Seguir" at an encounter, "Tirar" during a fight).
constexpr int kEnterActions[] = {el::ConfirmButton, el::ContinueButton, el::RollButton};

} // namespace

std::string numberText(int64_t n) { return std::to_string(n); }

Game::Game(Scheduler &scheduler, Random &random, Host &frontEnd)
    : timers(scheduler), dice(random), host(frontEnd) {
  defineWindows();
  // The focus never stays on what can no longer take it. When the element
  // that holds the game screen's focus is disabled or hidden (the roll
  // buttons while the monster attacks), the focus goes to the command box
  // when it is open, and otherwise to nothing: no button that Enter would
  // press. Front ends hear of the new focus before the element changes.
  ui.focusLeaving = [this](W w, int) {
    if (w != W::GameScreen) return;
    const bool boxOpen = enabled(el::CommandBox) && shown(el::CommandBox);
    ui.setFocus(w, boxOpen ? el::CommandBox : -1);
  };
  timers.define(Timer::NewGame, 0, [this] { newGameStage(); });
  installStory();
}

Game::~Game() {
  timers.afterTurn = nullptr;
  ui.removeObserver(&narration);
}

void Game::defineWindows() {
  ui.define(W::GameScreen, N_("El Velmarok V1.5"), kGameScreen, el::E_COUNT);
  ui.setChecked(W::GameScreen, el::NormalItem, true);
  ui.setBackground(W::GameScreen, kDarkBlue);
  // The game screen sees every key first: typing goes to the command box.
  onKey(W::GameScreen, [this] {
    if (enabled(el::CommandBox)) ui.setFocus(W::GameScreen, el::CommandBox);
  });
  defineKeys();
}

void Game::defineKeys() {
  // Each exit's key presses it, only while it is open.
  for (const panels::Exit &x : panels::kExits)
    onKeyChord(W::GameScreen, x.chord, [this, e = x.element] { return click(W::GameScreen, e); });
  // Enter: a button that holds the focus takes it; otherwise the one enabled
  // action; with none or several, "Vale", as it always was.
  auto enter = [this] {
    const int f = ui.win(W::GameScreen).focus;
    if (f >= 0 && ui.el(W::GameScreen, f).kind == Kind::Button && usable(W::GameScreen, f)) {
      click(W::GameScreen, f);
      return true;
    }
    int only = -1, count = 0;
    for (int e : kEnterActions)
      if (usable(W::GameScreen, e)) {
        only = e;
        ++count;
      }
    click(W::GameScreen, count == 1 ? only : el::ConfirmButton);
    return true;
  };
  onKeyChord(W::GameScreen, "Return", enter);
  onKeyChord(W::GameScreen, "Enter", enter);
  // Tab and Shift+Tab: the next (previous) element in the tab order that can
  // take the focus now.
  auto tab = [this](int step) {
    const std::vector<int> &order = tabOrder();
    const int n = static_cast<int>(order.size());
    const int f = ui.win(W::GameScreen).focus;
    int at = -1;
    for (int i = 0; i < n; ++i)
      if (order[i] == f) at = i;
    if (at < 0) at = step > 0 ? n - 1 : 0;
    for (int k = 1; k <= n; ++k) {
      const int e = order[((at + step * k) % n + n) % n];
      if (usable(W::GameScreen, e)) {
        ui.setFocus(W::GameScreen, e);
        return true;
      }
    }
    return true;
  };
  onKeyChord(W::GameScreen, "Tab", [tab] { return tab(1); });
  onKeyChord(W::GameScreen, "Shift+Tab", [tab] { return tab(-1); });
  onKeyChord(W::GameScreen, "Shift+Backtab", [tab] { return tab(-1); });
  onKeyChord(W::GameScreen, "Backtab", [tab] { return tab(-1); });
}

const std::vector<int> &Game::tabOrder() {
  // The command box, the actions, the dice, the exits, the inventory, the
  // character's "+" buttons, then the picture buttons: the recall buttons and
  // the file buttons.
  static const std::vector<int> order = [] {
    std::vector<int> o = {el::CommandBox, el::ConfirmButton, el::ClearButton, el::ContinueButton,
                          el::RollButton};
    for (const panels::Exit &x : panels::kExits)
      o.push_back(x.element);
    o.push_back(el::InventoryList);
    for (int e : panels::raiseButtons())
      o.push_back(e);
    for (const panels::PictureButton &b : panels::kPictureButtons)
      o.push_back(b.element);
    return o;
  }();
  return order;
}

bool Game::previewSees(const std::string &chord) {
  return chord != "Tab" && chord != "Shift+Tab" && chord != "Shift+Backtab" && chord != "Backtab";
}

void Game::startProgram() {
  // The loading window takes over when it exists; without one the game screen
  // is created and the main menu opens at once.
  if (!ui.win(W::Loader).elements.empty()) {
    ui.showWindow(W::Loader, true);
    timers.arm(Timer::Loading);
    return;
  }
  createGameScreen();
  ui.showWindow(W::MainMenu, true);
}

void Game::createGameScreen() {
  if (created_) return;
  created_ = true;
  formLoad();
  timers.arm(Timer::NewGame);
  startDisplay();
}

void Game::formLoadCounters() {
  st.fruta = 0;
  st.pan = 1;
  st.carne = 1;
  st.reserva2 = 0;
  st.pantienda = 5;
  st.carnetienda = 4;
  st.nachofruta = 5;
  st.nachopan = 10;
  st.oro = 0;
}

void Game::formLoad() {
  st.aguafuente = 25;
  fillMonsterLife();
  formLoadCounters();
}

void Game::newGameStage() {
  // A new game starts an empty map (the room display that follows adds the
  // first room).
  st.visitedRooms.clear();
  // Fight speed "Normal".
  setFightSpeed(Speed::Normal, 5000, 1500);
  // Background colour and mouse pointer.
  ui.setBackground(W::GameScreen, kDarkBlue);
  ui.setPointer(W::GameScreen, Pointer::Default);
  // The form-load assignments of the shop counters and provisions.
  formLoadCounters();
  // Every variable but the fight's working totals at its new-game value, in
  // the order of the table: the town fountain is full again, every monster at
  // full life, no room has seen a kill, the room, the story variables, and the
  // character values, each through its change handling.
  // The table's rows become plain writes, in the table's order.
  // clang-format off
#define VK_RESET_set_story(name, start)    st.name = start;
#define VK_RESET_set_field(name, start)    st.name = start;
#define VK_RESET_set_rooms(name, start)    for (int i = 1; i <= kRoomStates; ++i) st.name[i] = start;
#define VK_RESET_full_monsters(name, start) fillMonsterLife();
#define VK_RESET_set_value(name, start)    setValue(charNamed(#name), start);
#define VK_RESET_keep_story(name, start)
#define VK_X(name, type, start, reset, saved, where) VK_RESET_##reset##_##where(name, start)
  VK_VARIABLES(VK_X)
#undef VK_X
#undef VK_RESET_set_story
#undef VK_RESET_set_field
#undef VK_RESET_set_rooms
#undef VK_RESET_full_monsters
#undef VK_RESET_set_value
#undef VK_RESET_keep_story
  // clang-format on
  // Screen texts.
  setCommand("");
  setAnswer(N_("¿Qué vas a hacer ahora? >>>>"));
  setText(el::PreviousAnswer, "");
  setText(el::PreviousCommand, "");
  setText(el::DiceLog, "");
  st.fightPhase = FightPhase::None;
  setText(el::RollKind, "");
  setText(el::LastDie, "0");
  setText(el::DiceTotal, "Total=--");
  // The starting objects.
  for (int i = 0; i < kInventoryPositions; ++i)
    if (!st.inventario.empty() && !st.inventario.front().empty())
      st.inventario.erase(st.inventario.begin());
  inventoryChanged();
  inventory::addItem(*this, NC_("inventory entry", "Carne"));
  inventory::addItem(*this, NC_("inventory entry", "Pan"));
  inventory::addItem(*this, NC_("inventory entry", "Ropa(p)"));
  // Show room 0.
  st.encuentro = 0;
  startDisplay();
  timers.disarm(Timer::NewGame);
}

bool Game::over() const { return value(C::vidas) <= 0 || (lastRoom >= 0 && st.sala == lastRoom); }

void Game::quit() {
  if (!keepGame(Going::Quit)) return; // the player went back to the game
  ended_ = true;
  host.quit();
}

void Game::quitOnSignal() {
  keepGame(Going::Signal);
  ended_ = true;
  host.quit();
}

MsgAnswer Game::messageBox(const std::string &spanishText, const std::string &spanishTitle,
                           MsgIcon icon, MsgButtons buttons) {
  const std::string text = tr(spanishText), title = tr(spanishTitle);
  narration.messageBox(text, title);
  return host.messageBox(text, title, icon, buttons);
}

MsgAnswer Game::messageBoxWithCheck(const std::string &spanishText, const std::string &spanishTitle,
                                    MsgIcon icon, MsgButtons buttons, Host::Check &check) {
  const std::string text = tr(spanishText), title = tr(spanishTitle);
  check.caption = tr(check.caption);
  narration.messageBox(text, title);
  return host.messageBoxWithCheck(text, title, icon, buttons, check);
}

std::string Game::tr(const std::string &spanish, const char *context) const {
  return catalog::inLanguage(language(), spanish, context);
}

void Game::setLanguage(Language language) {
  ui.setLanguage(language, {
                               {W::GameScreen, el::Description   },
                               {W::GameScreen, el::AnswerBox     },
                               {W::GameScreen, el::PreviousAnswer}
  });
  inventoryChanged();
}

void Game::inventoryChanged() {
  inventoryShownOrder_.clear();
  if (language() == Language::Spanish) {
    ui.setEntries(W::GameScreen, el::InventoryList, st.inventario);
    return;
  }
  std::vector<std::string> names;
  for (const std::string &entry : st.inventario) {
    inventoryShownOrder_.push_back(static_cast<int>(names.size()));
    names.push_back(entry.empty() ? entry : tr(entry, catalog::kInventory));
  }
  std::stable_sort(inventoryShownOrder_.begin(), inventoryShownOrder_.end(), [&](int a, int b) {
    return inventory::compareEntries(names[static_cast<std::size_t>(a)],
                                     names[static_cast<std::size_t>(b)]) < 0;
  });
  std::vector<std::string> shown;
  for (int i : inventoryShownOrder_)
    shown.push_back(names[static_cast<std::size_t>(i)]);
  ui.setEntries(W::GameScreen, el::InventoryList, std::move(shown));
}

int Game::inventoryEntryOfShown(int shown) const {
  if (shown < 0 || shown >= static_cast<int>(inventoryShownOrder_.size())) return shown;
  return inventoryShownOrder_[static_cast<std::size_t>(shown)];
}

void Game::setValue(C c, int64_t n) {
  setValueQuietly(c, n);
  switch (c) {
  case C::vidas:
    if (onLifeChanged) onLifeChanged();
    break;
  case C::experience:
    if (onExperienceChanged) onExperienceChanged();
    break;
  case C::skillPoints:
    if (onSkillPointsChanged) onSkillPointsChanged();
    break;
  case C::monedas:
    // The gold mirror: a 32-bit copy for the price tests.
    st.oro = static_cast<int32_t>(n);
    break;
  default:
    break;
  }
}

void Game::write(const VarRef &r, int64_t n) {
  switch (r.type) {
  case VarRef::Char:
    setValue(r.chr, n);
    break;
  case VarRef::Num:
    *r.num = n;
    break;
  case VarRef::I16:
    *r.i16 = static_cast<int16_t>(n);
    break;
  case VarRef::None:
    break;
  }
}

void Game::setValueQuietly(C c, int64_t n) {
  st.v(c) = n;
  static const int labels[] = {el::Strength, el::Dexterity,   el::Perception, el::Intelligence,
                               el::Life,     el::MaxLife,     el::Experience, el::NextLevel,
                               el::Level,    el::SkillPoints, el::Gold};
  ui.setText(W::GameScreen, labels[static_cast<int>(c)], numberText(n));
}

void Game::setFightSpeed(Speed s, int delay1, int delay2) {
  st.velocidad = s;
  st.retardo1 = delay1;
  st.retardo2 = delay2;
  check(el::SlowItem, s == Speed::Lenta);
  check(el::NormalItem, s == Speed::Normal);
  check(el::FastItem, s == Speed::Rapida);
  timers.setInterval(Timer::MonsterTurn, delay1);
  timers.setInterval(Timer::MonsterTurnPrompt, delay2);
}

void Game::exploringMode() {
  for (int e : monsterImages)
    hide(e);
  for (int e : {el::ConfirmButton, el::ClearButton, el::RepeatAnswerButton, el::RepeatCommandButton,
                el::SaveButton, el::LoadButton, el::InventoryList, el::BackToMenuItem,
                el::ConfirmItem, el::ClearItem, el::LoadItem, el::SaveItem})
    enable(e);
  for (int e : {el::ContinueButton, el::RollButton, el::ContinueItem, el::RollItem})
    disable(e);
}

void Game::encounterMode() {
  for (int e : {el::BackToMenuItem, el::ConfirmItem, el::ClearItem, el::LoadItem, el::SaveItem,
                el::RollItem})
    disable(e);
  enable(el::ContinueItem);
  for (int e : {el::RepeatAnswerButton, el::RepeatCommandButton, el::ConfirmButton, el::ClearButton,
                el::SaveButton, el::LoadButton, el::InventoryList, el::RollButton})
    disable(e);
  enable(el::ContinueButton);
  for (const panels::Exit &x : panels::kExits)
    disable(x.element);
}

void Game::focusCommandBox() {
  const Element &box = ui.el(W::GameScreen, el::CommandBox);
  if (box.enabled && box.visible) ui.setFocus(W::GameScreen, el::CommandBox);
}

bool Game::usable(W w, int element) const {
  const Window &win = ui.win(w);
  if (!win.visible || !win.enabled) return false;
  if (element < 0 || element >= static_cast<int>(win.elements.size())) return false;
  const Element &e = win.elements[element];
  if (!e.enabled || !e.visible) return false;
  // A menu item is usable only while every menu above it is.
  std::string parent = e.parent;
  for (int depth = 0; depth < 4 && (e.kind == Kind::MenuItem || e.kind == Kind::Menu); ++depth) {
    const int p = win.find(parent);
    if (p < 0) break;
    const Element &m = win.elements[p];
    if (m.kind != Kind::Menu) break;
    if (!m.enabled || !m.visible) return false;
    parent = m.parent;
  }
  return true;
}

bool Game::click(W w, int element) {
  if (!usable(w, element)) return false;
  auto it = clicks_.find({w, element});
  if (it == clicks_.end()) return false;
  noteClick(w, element);
  Handler h = it->second; // the handler may replace itself
  h();
  narration.settled();
  return true;
}

bool Game::click(W w, const std::string &element) { return click(w, ui.win(w).find(element)); }

bool Game::onEntry(const EntryHandlers &handlers, W w, int element, int entry) {
  if (!usable(w, element)) return false;
  if (w == W::GameScreen && element == el::InventoryList) entry = inventoryEntryOfShown(entry);
  auto it = handlers.find({w, element});
  if (it == handlers.end()) return false;
  auto h = it->second; // the handler may replace itself
  h(entry);
  narration.settled();
  return true;
}

bool Game::doubleClick(W w, int element, int entry) {
  return onEntry(doubleClicks_, w, element, entry);
}

bool Game::select(W w, int element, int entry) { return onEntry(selects_, w, element, entry); }

void Game::activated(W w) {
  auto it = activations_.find(w);
  if (it == activations_.end()) return;
  Handler h = it->second;
  h();
  narration.settled();
}

void Game::typeText(W w, int element, const std::string &text) {
  Element &e = ui.el(w, element);
  if (e.maxLength <= 0) {
    ui.setText(w, element, text);
    return;
  }
  // The box counts characters, not bytes.
  std::string kept;
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + len > text.size()) len = text.size() - i;
    if (count == e.maxLength) break;
    kept.append(text, i, len);
    ++count;
    i += len;
  }
  ui.setText(w, element, kept);
}

void Game::focusGained(W w, int element) {
  if (w != W::GameScreen) {
    ui.setFocus(w, element);
    return;
  }
  const bool commandBoxOpen = enabled(el::CommandBox) && shown(el::CommandBox);
  if (element < 0) { // the window itself
    if (enabled(el::AnswerBox)) focusGained(w, el::AnswerBox);
    return;
  }
  if (element == el::DiceLog) {
    focusGained(w, el::AnswerBox);
    return;
  }
  if (element == el::AnswerBox && commandBoxOpen) {
    ui.setFocus(w, el::CommandBox);
    return;
  }
  ui.setFocus(w, element);
}

void Game::keyPressed(W w) {
  auto it = keys_.find(w);
  if (it == keys_.end()) return;
  Handler h = it->second;
  h();
}

bool Game::pressKey(W w, const std::string &chord) {
  auto it = chords_.find({w, chord});
  bool used = false;
  if (it != chords_.end()) {
    KeyHandler h = it->second;
    used = h();
  } else {
    // A menu item's shortcut clicks it while it is enabled.
    const Window &win = ui.win(w);
    for (int e = 0; e < static_cast<int>(win.elements.size()); ++e) {
      const Element &x = win.elements[e];
      if (x.kind == Kind::MenuItem && x.shortcut == chord && x.enabled) {
        click(w, e);
        used = true;
        break;
      }
    }
    if (!used && w != W::GameScreen) used = pressDialogKey(w, chord);
  }
  narration.settled();
  return used;
}

bool Game::pressDialogKey(W w, const std::string &chord) {
  const Window &win = ui.win(w);
  const bool enter = chord == "Return" || chord == "Enter";
  if (!enter && chord != "Escape") return false;
  if (enter && win.focus >= 0 && win.focus < static_cast<int>(win.elements.size()) &&
      win.elements[win.focus].kind == Kind::Button && usable(w, win.focus)) {
    click(w, win.focus);
    return true;
  }
  const char *shortcut = enter ? "Enter" : "Escape";
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
    if (win.elements[e].kind == Kind::Button && win.elements[e].shortcut == shortcut) {
      click(w, e);
      return true;
    }
  return false;
}

void Game::closeWindow(W w) {
  // Closing the game screen or the main menu ends the program; other windows
  // have no close box.
  if (w == W::GameScreen || w == W::MainMenu) quit();
}

} // namespace vk
