#include "core/game.h"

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

// The monster images that the exploring mode hides, in its order.
const int kMonsterImages[] = {el::oso,    el::vampiro,     el::licantropo, el::elemental,
                              el::di,     el::sacerdote,   el::demonio,    el::fantasma,
                              el::trollg, el::drago,       el::troll,      el::murcazul,
                              el::orco,   el::enemalo,     el::lobo,       el::Image2,
                              el::arana,  el::murcielagoa, el::v};
} // namespace

std::string numberText(int64_t n) { return std::to_string(n); }

Game::Game(Scheduler &scheduler, Random &random, Host &host)
    : timers(scheduler), dice(random), host(host) {
  defineWindows();
  timers.define("Timer11", 0, [this] { newGameStage(); });
}

void Game::defineWindows() {
  ui.define(W::Form2, "El Velmarok V1.5", kGameScreen, el::E_COUNT);
  ui.setChecked(W::Form2, el::nor, true);
  ui.setBackground(W::Form2, kDarkBlue);
  // The game screen sees every key first: typing goes to the command box.
  onKey(W::Form2, [this] {
    if (enabled(el::Text2)) ui.setFocus(W::Form2, el::Text2);
  });
}

void Game::startProgram() {
  // The loading window takes over when it exists; without one the game screen
  // is created and the main menu opens at once.
  if (!ui.win(W::Formpre).elements.empty()) {
    ui.showWindow(W::Formpre, true);
    timers.arm("Formpre.Timer1");
    return;
  }
  createGameScreen();
  ui.showWindow(W::Form1, true);
}

void Game::createGameScreen() {
  if (created_) return;
  created_ = true;
  formLoad();
  timers.arm("Timer11");
  startDisplay();
}

void Game::fillMonsterLife() {
  for (int k = 1; k <= 20; ++k)
    if (k != 6) st.pvmonstruo[k] = kFullLife[k];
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
  // 1. The town fountain is full again.
  st.aguafuente = 25;
  // 2. Fight speed "Normal".
  setFightSpeed(Speed::Normal, 5000, 1500);
  // 3. Background colour and mouse pointer.
  ui.setBackground(W::Form2, kDarkBlue);
  ui.setPointer(W::Form2, Pointer::Default);
  // 4. Every monster at full life.
  fillMonsterLife();
  // 5. The form-load assignments of the shop counters and provisions.
  formLoadCounters();
  // 6. No room has seen a kill.
  for (int r = 1; r <= 350; ++r)
    st.salaestado[r] = 0;
  // 7. The room and every story variable but the fight's working totals, in
  // declaration order: 0, but for the shop stocks and provisions of the table.
  st.sala = 0;
#define VK_RESET_R(name, reset) st.name = reset;
#define VK_RESET_N(name, reset)
#define VK_X(name, type, reset, how) VK_RESET_##how(name, reset)
  VK_STORY_VARIABLES(VK_X)
#undef VK_X
#undef VK_RESET_R
#undef VK_RESET_N
  st.encuentro = 0;
  st.entendido = 0;
  st.oro = 0;
  // 8. Character values, each through its change handling.
  setValue(C::percepcion, 1);
  setValue(C::destreza, 1);
  setValue(C::fortaleza, 1);
  setValue(C::inteligencia, 1);
  setValue(C::monedas, 0);
  setValue(C::vidas, 5);
  setValue(C::Label17, 5);
  setValue(C::Label4, 0);
  setValue(C::Label2, 0);
  setValue(C::Label20, 0);
  setValue(C::Label19, 100);
  // 9. Screen texts.
  setCommand("");
  setAnswer("¿Qué vas a hacer ahora? >>>>");
  setText(el::repetidor, "");
  setText(el::repetidor2, "");
  setText(el::Text3, "");
  setText(el::Label11, "");
  setText(el::marcador, "0");
  setText(el::Label12, "Total=--");
  // 10. The starting objects.
  for (int i = 0; i < 101; ++i)
    if (!st.inventario.empty() && !st.inventario.front().empty())
      st.inventario.erase(st.inventario.begin());
  inventoryChanged();
  inventory::addItem(*this, "Carne");
  inventory::addItem(*this, "Pan");
  inventory::addItem(*this, "Ropa(p)");
  // 11. Show room 0.
  st.encuentro = 0;
  startDisplay();
  timers.disarm("Timer11");
}

void Game::quit() { host.quit(); }

void Game::setValue(C c, int64_t n) {
  setValueQuietly(c, n);
  switch (c) {
  case C::vidas:
    if (onLifeChanged) onLifeChanged();
    break;
  case C::Label20:
    if (onExperienceChanged) onExperienceChanged();
    break;
  case C::Label4:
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
  static const int labels[] = {el::fortaleza, el::destreza, el::percepcion, el::inteligencia,
                               el::vidas,     el::Label17,  el::Label20,    el::Label19,
                               el::Label2,    el::Label4,   el::monedas};
  ui.setText(W::Form2, labels[static_cast<int>(c)], numberText(n));
}

void Game::setFightSpeed(Speed s, int delay1, int delay2) {
  st.velocidad = s;
  st.retardo1 = delay1;
  st.retardo2 = delay2;
  check(el::lent, s == Speed::Lenta);
  check(el::nor, s == Speed::Normal);
  check(el::rap, s == Speed::Rapida);
  timers.setInterval("Timer3", delay1);
  timers.setInterval("Timer4", delay2);
}

void Game::exploringMode() {
  for (int e : kMonsterImages)
    hide(e);
  for (int e : {el::Command11, el::Command12, el::Command13, el::Command14, el::command1,
                el::command6, el::List1, el::menu, el::va, el::bo, el::cargar, el::salvar})
    enable(e);
  for (int e : {el::Command10, el::tirada, el::mi, el::ti})
    disable(e);
}

void Game::encounterMode() {
  for (int e : {el::menu, el::va, el::bo, el::cargar, el::salvar, el::ti})
    disable(e);
  enable(el::mi);
  for (int e : {el::Command13, el::Command14, el::Command11, el::Command12, el::command1,
                el::command6, el::List1, el::tirada})
    disable(e);
  enable(el::Command10);
  for (int e : {el::norte, el::sur, el::izquierda, el::derecha, el::subir, el::bajar})
    disable(e);
}

void Game::focusCommandBox() {
  const Element &box = ui.el(W::Form2, el::Text2);
  if (box.enabled && box.visible) ui.setFocus(W::Form2, el::Text2);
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
  Handler h = it->second; // the handler may replace itself
  h();
  return true;
}

bool Game::click(W w, const std::string &element) { return click(w, ui.win(w).find(element)); }

bool Game::doubleClick(W w, int element, int entry) {
  if (!usable(w, element)) return false;
  auto it = doubleClicks_.find({w, element});
  if (it == doubleClicks_.end()) return false;
  auto h = it->second;
  h(entry);
  return true;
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
  if (w != W::Form2) {
    ui.setFocus(w, element);
    return;
  }
  const bool commandBoxOpen = enabled(el::Text2) && shown(el::Text2);
  if (element < 0) { // the window itself
    if (enabled(el::Text1)) focusGained(w, el::Text1);
    return;
  }
  if (element == el::Text3) {
    focusGained(w, el::Text1);
    return;
  }
  if (element == el::Text1 && commandBoxOpen) {
    ui.setFocus(w, el::Text2);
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

void Game::closeWindow(W w) {
  // Closing the game screen or the main menu ends the program; other windows
  // have no close box.
  if (w == W::Form2 || w == W::Form1) quit();
}

} // namespace vk
