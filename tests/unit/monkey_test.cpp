// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey: a careless player who presses whatever can be pressed, types
// nonsense, waits for no reason, dies, starts again, saves and loads, on the
// virtual clock with a fixed seed. After every action the game must still hold
// together: no stage runs away, the room is a room, the controls match the
// encounter state, the windows take turns, the inventory and the character
// values are what the game's own rules allow.
//
// VELMAROK_MONKEY_STEPS sets the number of actions (a longer soak) and
// VELMAROK_MONKEY_SEED the seed. A failure prints the last actions in the
// script driver's words, ready to be turned into a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/app.h"
#include "app/ending.h"
#include "combat/monsters.h"
#include "commands/reactions.h"
#include "core/catalog.h"
#include "core/inventory_list.h"
#include "persistence/save_format.h"
#include "persistence/savegame.h"
#include "script/driver.h"
#include "world/display.h"
#include "world/room_graph.h"
#include "world/stages.h"

namespace {

using namespace vk;
namespace ending = app::ending;

// clang-format off
// Words the rooms react to, the combat choices, item names and their states.
const char *const kKeywords[] = {
    "abrir", "acedia", "adios", "adivina", "adivino", "agua", "agujero", "altar", "amigo",
    "anciano", "anillo", "antorcha", "arbol", "árbol", "armadura", "armario", "armeria", "arrancar",
    "atar", "ayuda", "azul", "barra", "barrera", "beber", "blanca", "bosque", "boton", "botón",
    "brazo", "buenas", "buenos", "cabeza", "camino", "cantimplora", "capa", "carne", "carroza",
    "cartel", "casa", "cavar", "cementerio", "cerradura", "cerrar", "cofre", "coger", "colocar",
    "comer", "comprar", "contraseña", "coraza", "cruzar", "cuadro", "cuanto", "cubo", "cuerda",
    "cuero", "cueva", "daga", "dama", "dame", "dar", "decir", "dejame", "dependiente",
    "despellejar", "dime", "donde", "dragon", "echar", "empujar", "endurecido", "energía", "eru",
    "escond", "escudo", "espada", "esqueleto", "esta", "está", "ex ", "examinar", "excavar", "feo",
    "fruta", "fuente", "futuro", "gente", "gnomo", "golpear", "grieta", "guarda", "guardia", "guía",
    "habitacion", "hablar", "haces", "hasta luego", "hermano", "hoguera", "hoja", "hola", "hombre",
    "hormiguero", "huella", "inscripción", "introducir", "libro", "llama", "llamas", "llave",
    "llora", "lucha", "lune", "mano", "manzana", "maurk", "mesa", "meter", "moneda", "montaña",
    "mover", "mujer", "muro", "nacho", "niño", "nombre", "oso", "pala", "palito", "palo", "pan",
    "papel", "pared", "pasar", "pata", "pedir", "pegar", "piedra", "piedra chica", "piedrecita",
    "piel", "pierna", "pisada", "plaza", "poner", "por que", "pozo", "precio", "preciosa",
    "precipicio", "producto", "puente", "puerta", "pulsar", "que", "qué", "quitar", "regar",
    "repisa", "resina", "rio", "robar", "roca", "roja", "romper", "ropa", "sabio", "sacar",
    "salida", "saltar", "sendero", "seta", "silbato", "silla", "sofá", "suelo", "tienda", "tinte",
    "tirar", "tocar", "tomar", "troglodita", "tronco", "tumba", "ulok", "unir", "usar", "utilizar",
    "vendedor", "vender", "viejo", "yelmo", "primera", "segunda", "tercera", "cuarta", "mamón",
    "hijo de", "Lott", "Pan", "Carne", "Daga", "Llave del Caos", "Seta negra", "Tronco de madera",
    "Cuerda élfica", "norte", "sur", "a", "es", "v", "ver", "atacar", "escapar", "1-3-6-7-8-11-12",
    "500"};

// Oddities a keyboard, a paste or a broken file can put into a text box.
const char *const kOddities[] = {
    "", " ", "  ", ",", ".", "¿?", "¡!", "´", "\t", "\n", "\r\n", "\xff", "\xc3", "\xe2\x82",
    "\xc0\xaf", "😀", "e\xcc\x81", "ÑÁÉÍÓÚÜ", "ñáéíóúü", "\xef\xbb\xbf", "%s%n", "\\", "\"", "'",
    "()", "0", "-1", "99999999999999999999"};

const char *const kChoices[] = {
    "a", "A", "es", "ES", "v", "V", "ver", "atacar", "escapar", "hola", "mesa", "ves", "ESCAPAR",
    "", " ", "x", "zzz", "1", "ñ", "Á", "\xff"};

// clang-format on

// The values the game gives the story variables that are more than a flag of
// 0 and 1 (the digits of `values`); a counter (nullptr) holds any count.
struct Domain {
  const char *name;
  const char *values;
};
const Domain kDomains[] = {
    {"aguafuente",    nullptr},
    {"carnetienda",   nullptr},
    {"pantienda",     nullptr},
    {"pan",           nullptr},
    {"carne",         nullptr},
    {"fruta",         nullptr},
    {"nachofruta",    nullptr},
    {"nachopan",      nullptr},
    {"reserva1",      nullptr},
    {"reserva2",      nullptr},
    {"capa",          "012"  },
    {"antorcha",      "012"  },
    {"llaveroja",     "012"  },
    {"llaveblanca",   "012"  },
    {"matadragones",  "012"  },
    {"llaveazul",     "012"  },
    {"cuerda",        "012"  },
    {"pieloso",       "012"  },
    {"puertacaos",    "02"   },
    {"cantimplora",   "0123" },
    {"gnomo",         "012"  },
    {"tronco",        "012"  },
    {"daga",          "012"  },
    {"hogueratronco", "02"   },
    {"seta",          "012"  },
};

// clang-format off
// What the set-ups hand over: objects of the game, pieces not worn.
const char *const kGifts[] = {
    "Seta blanca", "Antorcha(apagada)", "Antorcha(encendida)", "Piel de oso", "Piel con resina",
    "Pala", "Cubo con tinte negro", "Seta negra", "Llave roja", "Llave blanca", "Llave azul",
    "Anillo dorado", "Llave del Caos", "Fruta", "Carne", "Pan", "Palo", "Daga",
    "Cabeza de esqueleto", "Pierna de esqueleto", "Silbato", "Cantimplora(vacía)",
    "Cantimplora(agua)", "Tronco de madera", "Cuerda élfica", "Papel de Eru", "Mapa del tesoro",
    "Papelitos", "Capa negra(n.p)", "Daga(n.p)", "Daga Del Lobo(n.p)", "Espada filo(n.p)",
    "Espada Del Fenix(n.p)", "Espada de Fuego(n.p)", "Espada de Frio(n.p)",
    "Espada Matadragones(n.p)", "Yelmo(n.p)", "Yelmo de Suerte(n.p)", "Escudo corto(n.p)",
    "Escudo del Fénix(n.p)", "Escudo de Frio(n.p)", "Armadura cuero(n.p)",
    "Armadura c.endurecido(n.p)", "Coraza(n.p)", "Armadura Mithil(n.p)"};

// clang-format on

// The character values in the order of C.
using Values = std::array<int64_t, static_cast<int>(C::Count)>;

// What each worn piece adds: the attack of a weapon (-1: not a weapon), the
// defence, the bonus against the dragon, and the four attributes.
struct Worn {
  const char *entry;
  int attack, defence, dragon;
  int fortaleza, destreza, percepcion, inteligencia;
};
// clang-format off
const Worn kWorn[] = {
  // entry                        att def drg  FOR DES PER INT
  {"Daga(p)",                     1,  0,  0,   0,  0,  0,  0},
  {"Daga Del Lobo(p)",            1,  0,  0,   0,  0,  2,  0},
  {"Espada filo(p)",              3,  0,  0,   0,  0,  0,  0},
  {"Espada del Fenix(p)",         3,  0,  0,   0,  2,  2,  0},
  {"Espada de Fuego(p)",          4,  0,  0,   0,  0,  0,  2},
  {"Espada de Frio(p)",           5,  0,  0,   0,  1,  1,  0},
  {"Espada Matadragones(p)",      0,  0,  30,  0,  0,  0,  0},
  {"Yelmo(p)",                   -1,  1,  0,   0,  0,  0,  0},
  {"Yelmo de Suerte(p)",         -1,  0,  0,   0,  3,  1,  1},
  {"Escudo corto(p)",            -1,  2,  0,   0,  0,  0,  0},
  {"Escudo del Fénix(p)",        -1,  3,  0,   0,  1,  1,  0},
  {"Escudo de Frio(p)",          -1,  3,  0,   1,  1,  0,  0},
  {"Armadura cuero(p)",          -1,  1,  0,   0,  0,  0,  0},
  {"Armadura c.endurecido(p)",   -1,  3,  0,   0,  0,  0,  0},
  {"Coraza(p)",                  -1,  5,  0,   0,  0,  0,  0},
  {"Armadura Mithil(p)",         -1,  4,  0,   0,  1,  1,  1},
};
// clang-format on

// The attributes without what the worn pieces add to them.
std::array<int64_t, 4> bareAttributes(const Values &v, const std::vector<std::string> &items) {
  std::array<int64_t, 4> bare = {v[0], v[1], v[2], v[3]};
  for (const std::string &item : items)
    for (const Worn &w : kWorn)
      if (item == w.entry) {
        bare[0] -= w.fortaleza;
        bare[1] -= w.destreza;
        bare[2] -= w.percepcion;
        bare[3] -= w.inteligencia;
      }
  return bare;
}

// ---- commands a room's rows would take ----------------------------------------------

std::string trimmed(std::string_view t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return "";
  return std::string(t.substr(a, t.find_last_not_of(' ') - a + 1));
}

std::vector<std::string> pieces(std::string_view text, std::string_view sep) {
  std::vector<std::string> out;
  for (size_t at = 0;;) {
    const size_t next = text.find(sep, at);
    out.push_back(trimmed(text.substr(at, next == std::string_view::npos ? next : next - at)));
    if (next == std::string_view::npos) return out;
    at = next + sep.size();
  }
}

// Whether a row's rooms ("42", "71, 88, 89", "109-186", "any", "any but 73, 250")
// hold the room.
bool roomsHold(std::string_view rooms, int room) {
  if (rooms == "any") return true;
  const bool but = rooms.substr(0, 8) == "any but ";
  if (but) rooms.remove_prefix(8);
  bool in = false;
  for (const std::string &part : pieces(rooms, ",")) {
    if (part.empty() || part.find_first_not_of("0123456789-") != std::string::npos) return false;
    const size_t dash = part.find('-');
    const int from = std::atoi(part.c_str());
    const int to = dash == std::string::npos ? from : std::atoi(part.c_str() + dash + 1);
    in = in || (room >= from && room <= to);
  }
  return but ? !in : in;
}

// What an action may do to the character values and the inventory.
enum class Rule {
  Nothing,  // no value and no inventory entry changes
  Wait,     // only the monster's turn: life goes down (to 0 at a death)
  Fight,    // a roll: a kill's experience, levels, gold and loot, and what the display gives
  Move,     // a room display: the two rewards of the display and nothing else
  Spend,    // a "+" button: its price and its value
  Use,      // a double-click: worn pieces change attributes and entries
  Anything, // commands, new games, loads and set-ups: only the standing rules
};

class Monkey {
public:
  Monkey(uint32_t seed, const std::string &folder) : rnd_(seed), folder_(folder) {
    // The game's dice follow the seed too: the clock they mix in is ours.
    auto clock = std::make_shared<std::mt19937>(seed * 2654435761u + 1);
    d_.random.fallback = ClockRandom(
        [clock] { return std::uniform_real_distribution<double>(0.0, 86400.0)(*clock); });
    d_.host.folder = folder_ + "/";
    std::istringstream none;
    std::ostringstream err;
    EXPECT_EQ(d_.run(none, "monkey", err), 0) << err.str();
  }

  // Plays `steps` actions; false at the first broken rule (already reported).
  bool play(long steps) {
    for (step_ = 0; step_ < steps && ok_; ++step_) {
      topUpAnswers();
      act();
      if (ok_) checkStanding();
    }
    return ok_;
  }

  long deaths = 0, newGames = 0, roundTrips = 0, endings = 0, answered = 0, kills = 0, levels = 0;
  size_t roomsSeen() const { return rooms_.size(); }
  size_t piecesWorn() const { return worn_.size(); }

private:
  Game &g() { return *d_.game; }

  // ---- helpers ----------------------------------------------------------------------

  int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rnd_); }
  bool chance(int percent) { return pick(100) < percent; }
  template <class T, size_t N> const T &any(const T (&a)[N]) { return a[pick(N)]; }

  void log(const std::string &line) {
    trace_.push_back(std::to_string(step_) + ": " + line);
    if (trace_.size() > 200) trace_.pop_front();
  }

  void fail(const std::string &what) {
    if (!ok_) return;
    ok_ = false;
    std::string t;
    for (const std::string &l : trace_)
      t += "  " + l + "\n";
    ADD_FAILURE() << "step " << step_ << ": " << what << "\nroom " << g().st.sala << ", encuentro "
                  << g().st.encuentro << ", enlucha " << g().st.enlucha << ", armed:" << armedList()
                  << "\nanswer: " << g().answer() << "\nLabel11: " << g().text(el::RollKind)
                  << "\nlast actions:\n"
                  << t;
  }

  std::string armedList() {
    std::string s;
    for (const std::string &n : d_.timers.armedNames())
      s += " " + n;
    return s;
  }

  // Runs the stages that are due; a stage that keeps re-arming itself is a hang.
  void settle() {
    if (!d_.timers.runDue()) fail("a stage keeps re-arming itself");
  }

  void topUpAnswers() {
    while (d_.host.answers.size() < 4)
      d_.host.answers.push_back(chance(50) ? MsgAnswer::Yes : MsgAnswer::No);
    auto &boxes = d_.host.boxes;
    for (; boxesSeen_ < boxes.size(); ++boxesSeen_)
      if (boxes[boxesSeen_].title == "ESTÁS MUERTO") ++deaths;
    if (boxes.size() > 1000) boxes.clear();
    if (boxesSeen_ > boxes.size()) boxesSeen_ = boxes.size();
  }

  W top() const { return d_.game->ui.topWindow(); }
  bool visible(W w) const { return d_.game->ui.win(w).visible; }
  // The game screen is in front and takes input.
  bool playing() {
    return !d_.host.ended && visible(W::GameScreen) && g().ui.win(W::GameScreen).enabled &&
           top() == W::GameScreen;
  }
  bool fightPending() {
    for (Timer t : {Timer::MonsterTurn, Timer::MonsterTurnPrompt, Timer::PlayerAttack})
      if (d_.timers.isArmed(t)) return true;
    return false;
  }

  Values values() {
    Values v{};
    for (int i = 0; i < static_cast<int>(C::Count); ++i)
      v[i] = g().value(static_cast<C>(i));
    return v;
  }

  // ---- the actions ------------------------------------------------------------------

  void act() {
    // A player's hand takes a moment between two actions, never less than the
    // 10 ms that the witch's room leaves before the ending opens; what falls
    // due meanwhile is the monster's turn and the like.
    {
      const Values before = values();
      const std::vector<std::string> itemsBefore = g().st.inventario;
      if (!d_.timers.advance(11 + pick(400))) fail("a timer keeps re-arming itself");
      if (!ok_ || d_.host.ended) return;
      checkValues(Rule::Wait, before, values(), -1, itemsBefore);
      if (!ok_) return;
    }
    // A file dialog in front always looks at the monkey's own folder, so that
    // whatever it saves stays there.
    if (top() == W::SaveDialog || top() == W::LoadDialog)
      persistence::goToFolder(g(), top(), folder_);
    const Values before = values();
    const std::vector<std::string> itemsBefore = g().st.inventario;
    spent_ = -1;
    Rule rule = Rule::Anything;
    if (playing() && g().st.encuentro == 1 && chance(70)) {
      rule = fight();
    } else {
      // How often each kind of action comes, out of 100.
      static const std::pair<int, Rule (Monkey::*)()> kActions[] = {
          {22, &Monkey::clickSomething},
          {15, &Monkey::typeCommand   },
          {10, &Monkey::chooseInFight },
          {8,  &Monkey::rollDice      },
          {13, &Monkey::waitAWhile    },
          {8,  &Monkey::move          },
          {6,  &Monkey::useItem       },
          {2,  &Monkey::newGame       },
          {4,  &Monkey::saveAndLoad   },
          {5,  &Monkey::place         },
          {4,  &Monkey::focusOrKey    },
          {1,  &Monkey::leave         },
          {2,  &Monkey::dialogWork    },
      };
      int r = pick(100);
      for (const auto &[weight, run] : kActions) {
        if (r < weight) {
          rule = (this->*run)();
          break;
        }
        r -= weight;
      }
    }
    if (!ok_ || d_.host.ended) return;
    checkValues(rule, before, values(), spent_, itemsBefore);
  }

  // Any button or menu item of any window that takes input, if it would do
  // something now, leaving aside the ways out of the program.
  Rule clickSomething() {
    std::vector<std::pair<W, int>> usable;
    for (int k = 0; k < static_cast<int>(W::Count); ++k) {
      const W w = static_cast<W>(k);
      const Window &win = g().ui.win(w);
      for (int e = 0; e < static_cast<int>(win.elements.size()); ++e) {
        const Kind kind = win.elements[e].kind;
        if ((kind == Kind::Button || kind == Kind::MenuItem) && g().usable(w, e) && !isExit(w, e))
          usable.push_back({w, e});
      }
    }
    if (usable.empty()) return Rule::Nothing;
    const auto [w, e] = usable[pick(static_cast<int>(usable.size()))];
    log("click " + g().ui.el(w, e).name + " (" + windowName(w) + ")");
    const Rule rule = ruleOfClick(w, e);
    if (rule == Rule::Spend) spent_ = e;
    if (w == W::GameScreen && (e == el::ConfirmButton || e == el::ConfirmItem))
      log("  command: " + g().command());
    taken(g().click(w, e));
    settle();
    return rule;
  }

  // Marks the last logged action when the element did not take it.
  bool taken(bool t) {
    if (!t && !trace_.empty()) trace_.back() += "  (not taken)";
    return t;
  }

  bool isExit(W w, int e) const {
    return (w == W::GameScreen && (e == el::QuitItem || e == el::QuitButton)) ||
           (w == W::MainMenu && e == app::mainmenu::Quit) || (w == W::Ending && e == ending::Quit);
  }

  static Rule ruleOfClick(W w, int e) {
    if (w == W::GameScreen) {
      switch (e) {
      case el::ConfirmButton:
      case el::ConfirmItem:
        return Rule::Anything;
      case el::RollButton:
      case el::RollItem:
        return Rule::Fight;
      case el::ExitNorth:
      case el::ExitSouth:
      case el::ExitLeft:
      case el::ExitRight:
      case el::ExitUp:
      case el::ExitDown:
        return Rule::Move;
      case el::RaiseStrength:
      case el::RaiseDexterity:
      case el::RaisePerception:
      case el::RaiseIntelligence:
      case el::RaiseMaxLife:
        return Rule::Spend;
      default:
        return Rule::Nothing;
      }
    }
    if (w == W::MainMenu && e == app::mainmenu::NewGame) return Rule::Anything;        // a new game
    if (w == W::MainMenu && e == app::mainmenu::Continue) return Rule::Anything;       // a continue
    if (w == W::LoadDialog && e == persistence::dialog::Accept) return Rule::Anything; // a load
    return Rule::Nothing;
  }

  // One alternative of a keyword group: a quoted keyword, or one of a named list's.
  std::string alternative(const std::string &group, std::span<const commands::Words> words) {
    const std::vector<std::string> alts = pieces(group, " / ");
    const std::string &alt = alts[pick(static_cast<int>(alts.size()))];
    if (!alt.empty() && alt[0] == '"') return alt.substr(1, alt.find('"', 1) - 1);
    for (const commands::Words &w : words)
      if (alt == w.name) return alternative(w.alternatives, words);
    return alt;
  }

  // A command that some row of the room would take (if its conditions hold):
  // one keyword of each of its groups.
  std::string roomCommand(int room) {
    std::vector<std::string> found;
    for (const commands::Stage &stage : {world::reactionStage(1), world::reactionStage(2),
                                         world::reactionStage(3), world::reactionStage(4)}) {
      auto command = [&](const char *keywords) {
        std::string text;
        for (const std::string &group : pieces(keywords, " + "))
          if (!group.empty() && group.rfind("no ", 0) != 0)
            text += (text.empty() ? "" : " ") + alternative(group, stage.words);
        return text;
      };
      const char *block = ""; // rows of a block leave their rooms to the first one
      for (const commands::Row &row : stage.rows) {
        if (*row.rooms) block = row.rooms;
        if (!roomsHold(block, room)) continue;
        found.push_back(command(row.keywords));
        for (const commands::Row &c : row.cases)
          found.push_back(command(c.keywords));
      }
    }
    return found.empty() ? std::string() : found[pick(static_cast<int>(found.size()))];
  }

  std::string randomWord() {
    static const char32_t kLetters[] = U"abcdefghijklmnopqrstuvwxyzñáéíóúüABCDEFGHIJKLMNÑÁÉÍÓÚ";
    const int n = 1 + pick(9);
    std::u32string w;
    for (int i = 0; i < n; ++i)
      w += kLetters[pick(sizeof kLetters / sizeof kLetters[0] - 1)];
    std::string out;
    for (char32_t c : w) {
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    return out;
  }

  std::string cased(std::string s) {
    const int how = pick(4);
    if (how == 0)
      for (char &c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    else if (how == 1 && !s.empty())
      s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
  }

  std::string randomCommand() {
    const int shape = pick(20);
    if (shape == 0) return "";
    if (shape == 1) return any(kOddities);
    if (shape == 2) { // longer than the box takes
      std::string s;
      while (s.size() < 140 + static_cast<size_t>(pick(200)))
        s += cased(any(kKeywords)) + (chance(50) ? " " : "á");
      return s;
    }
    if (shape < 9) // what a row of this room reacts to
      return roomCommand(g().st.sala);
    if (shape < 12) // a verb and what it is done to, as a player would type it
      return cased(any(kKeywords)) + " " + cased(any(kKeywords));
    std::string s;
    const int parts = 1 + pick(4);
    for (int i = 0; i < parts; ++i) {
      const int k = pick(10);
      std::string piece = k < 6 ? cased(any(kKeywords)) : k < 8 ? randomWord() : any(kOddities);
      static const char *const kGlue[] = {" ", " ", " ", "", ",", ".", " el ", " la ", " en "};
      s += (i ? std::string(any(kGlue)) : std::string()) + piece;
    }
    return s;
  }

  Rule typeCommand() {
    const std::string text = randomCommand();
    g().typeText(W::GameScreen, el::CommandBox, text);
    const int how = pick(10);
    const int button = how < 6 ? el::ConfirmButton : how < 9 ? el::ConfirmItem : el::ClearButton;
    log(std::string(button == el::ConfirmItem     ? "say-menu "
                    : button == el::ConfirmButton ? "say "
                                                  : "type ") +
        text + (button == el::ClearButton ? "  + click Command12" : ""));
    const bool confirmed = taken(g().click(W::GameScreen, button)) && button != el::ClearButton;
    settle();
    // A command is answered, and its box is empty for the next one (a player
    // who died of it keeps the command where it was).
    if (confirmed && g().st.entendido == 1) ++answered;
    if (ok_ && confirmed && !d_.host.ended && visible(W::GameScreen) && g().value(C::vidas) > 0) {
      if (!g().command().empty()) fail("the command box still holds \"" + g().command() + "\"");
      if (g().answer().empty()) fail("a command got no answer");
    }
    return button == el::ClearButton ? Rule::Nothing : Rule::Anything;
  }

  Rule chooseInFight() {
    const std::string text = chance(85) ? any(kChoices) : randomCommand();
    g().typeText(W::GameScreen, el::CommandBox, text);
    const int button = chance(70) ? el::ContinueButton : el::ContinueItem;
    log(std::string(button == el::ContinueItem ? "type " + text + "  + click mi"
                                               : "choose " + text));
    taken(g().click(W::GameScreen, button));
    settle();
    return Rule::Nothing;
  }

  Rule rollDice() {
    const int button = chance(70) ? el::RollButton : el::RollItem;
    log(button == el::RollButton ? "roll" : "click ti");
    taken(g().click(W::GameScreen, button));
    settle();
    return Rule::Fight;
  }

  Rule waitAWhile() {
    static const int kWaits[] = {0,    1,    9,    10,   499,  500,  501,  999,  1000,
                                 1499, 1500, 1501, 2000, 4999, 5000, 7000, 8000, 15000};
    const int ms = chance(80) ? any(kWaits) : pick(30001);
    log("wait " + std::to_string(ms));
    if (!d_.timers.advance(ms)) fail("a timer keeps re-arming itself while waiting");
    return Rule::Wait;
  }

  // A player who means to fight: attack mostly, run sometimes, look now and
  // then, roll when a roll is due and wait for the monster when it is its turn.
  Rule fight() {
    if (g().enabled(el::ContinueButton)) {
      static const char *const kMeant[] = {"a", "a", "a", "a", "A", "atacar", "es", "escapar", "v"};
      const std::string text = any(kMeant);
      g().typeText(W::GameScreen, el::CommandBox, text);
      log("choose " + text);
      taken(g().click(W::GameScreen, el::ContinueButton));
      settle();
      return Rule::Nothing;
    }
    if (g().enabled(el::RollButton)) return rollDice();
    const auto due = d_.timers.nextDue();
    const int64_t ms = due ? std::max<int64_t>(0, *due - d_.timers.now()) : 0;
    log("wait " + std::to_string(ms));
    if (!d_.timers.advance(ms)) fail("a timer keeps re-arming itself while waiting");
    return Rule::Wait;
  }

  Rule move() {
    // Mostly through a way that is open.
    std::vector<int> open;
    for (int e : world::kExits)
      if (g().enabled(e)) open.push_back(e);
    const int e = !open.empty() && chance(80) ? open[pick(static_cast<int>(open.size()))]
                                              : world::kExits[pick(6)];
    log("go " + g().ui.el(W::GameScreen, e).name);
    int d = 0;
    while (world::kExits[d] != e)
      ++d;
    const bool shows = world::resolveMove(g().st, g().st.sala, static_cast<world::Dir>(d)).kind !=
                       world::Move::Refused;
    const bool moved = taken(g().click(W::GameScreen, e));
    settle();
    // The room display that a move starts ends with the command box empty and
    // in focus.
    if (ok_ && moved && shows && g().enabled(el::CommandBox) && visible(W::GameScreen) &&
        (!g().command().empty() || g().ui.win(W::GameScreen).focus != el::CommandBox))
      fail("after a move the command box is not empty and in focus");
    return Rule::Move;
  }

  Rule useItem() {
    const int n = static_cast<int>(g().st.inventario.size());
    const int entry = pick(n + 2) - 1; // one before and one past the list too
    log("use " + (entry >= 0 && entry < n ? g().st.inventario[entry]
                                          : "(entry " + std::to_string(entry) + ")"));
    taken(g().doubleClick(W::GameScreen, el::InventoryList, entry));
    settle();
    return Rule::Use;
  }

  Rule newGame() {
    if (playing() && g().usable(W::GameScreen, el::BackToMenuItem)) {
      log("click menu");
      g().click(W::GameScreen, el::BackToMenuItem);
      settle();
    }
    if (!g().usable(W::MainMenu, app::mainmenu::NewGame)) return Rule::Nothing;
    log("new");
    g().click(W::MainMenu, app::mainmenu::NewGame);
    settle();
    ++newGames;
    // Now and then a character that can win fights (test set-up).
    if (chance(40)) {
      for (const char *a : {"fortaleza", "destreza", "percepcion"})
        setVariable(a, 2 + pick(10));
      setVariable("Label17", 10 + pick(50));
      setVariable("vidas", 10 + pick(50));
    }
    return Rule::Anything;
  }

  // A save, then a load of the same file: the reader gives back the very game
  // the writer wrote, before the room display runs again.
  Rule saveAndLoad() {
    if (!playing() || !g().usable(W::GameScreen, el::SaveButton)) return loadFromMenu();
    const std::string path = folder_ + "/m" + std::to_string(pick(4)) + ".sav";
    const std::string expected = persistence::writeGame(g());
    log("save " + path);
    if (!persistence::saveTo(g(), path)) {
      fail("cannot save to " + path);
      return Rule::Nothing;
    }
    settle();
    std::ifstream f(path, std::ios::binary);
    std::stringstream bytes;
    bytes << f.rdbuf();
    if (bytes.str() != expected) fail("the saved file differs from the game that was saved");
    if (std::find(saved_.begin(), saved_.end(), path) == saved_.end()) saved_.push_back(path);
    log("load " + path);
    if (!persistence::loadFrom(g(), path)) {
      fail("cannot load " + path);
      return Rule::Nothing;
    }
    while (ok_ && d_.timers.isArmed(Timer::SaveReader))
      if (!d_.timers.runOne()) fail("the reader does not run");
    if (persistence::writeGame(g()) != expected) fail("a save and a load changed the game");
    settle();
    ++roundTrips;
    return Rule::Move;
  }

  Rule loadFromMenu() {
    if (saved_.empty() || d_.host.ended || top() != W::MainMenu ||
        !g().usable(W::MainMenu, app::mainmenu::LoadGame))
      return Rule::Nothing;
    const std::string path = saved_[pick(static_cast<int>(saved_.size()))];
    log("load " + path);
    if (!persistence::loadFrom(g(), path)) fail("cannot load " + path);
    settle();
    return Rule::Anything;
  }

  // Test set-up: a room of the graph, now and then with a random state.
  Rule place() {
    if (!playing() || g().st.encuentro != 0 || fightPending()) return Rule::Nothing;
    const auto rooms = world::roomGraph();
    const int room = rooms[pick(static_cast<int>(rooms.size()))].room;
    const bool mess = chance(50);
    if (mess) randomState(room);
    log("place " + std::to_string(room));
    g().st.sala = static_cast<int16_t>(room);
    g().startDisplay();
    settle();
    return mess ? Rule::Anything : Rule::Move;
  }

  // A value the game itself could have given the variable: its flags and
  // stages as the game sets them, any count for a counter.
  int64_t storyValue(const std::string &name) {
    for (const Domain &d : kDomains)
      if (name == d.name) {
        if (d.values) return d.values[pick(static_cast<int>(std::strlen(d.values)))] - '0';
        if (chance(5))
          return findVariable(g().st, name).type == VarRef::I16
                     ? pick(32768)
                     : std::uniform_int_distribution<int64_t>(0, 2147483647LL)(rnd_);
        return pick(30);
      }
    return pick(2);
  }

  void setVariable(const std::string &name, int64_t n) {
    VarRef r = findVariable(g().st, name);
    if (!r) {
      fail("no variable " + name);
      return;
    }
    if (r.type == VarRef::I16) n = static_cast<int16_t>(n);
    log("set " + name + " " + std::to_string(n));
    g().write(r, n);
  }

  void randomState(int room) {
    const auto &names = storyVariableNames();
    const int count = 1 + pick(8);
    for (int i = 0; i < count && ok_; ++i) {
      const int k = pick(10);
      if (k < 6) {
        const std::string &name = names[pick(static_cast<int>(names.size()))];
        // The working totals of a fight are not state a room can be in, and
        // the modifiers of the worn pieces follow what is worn.
        if (name == "numdados" || name == "totaljugador" || name == "totalenemigo" ||
            name == "ataquearma" || name == "defensaequipo" || name == "bonodragon")
          continue;
        setVariable(name, storyValue(name));
      } else if (k < 7) {
        const std::string item = any(kGifts);
        log("give " + item);
        inventory::addItem(g(), item);
      } else if (k < 8) {
        const int at = chance(50) ? room : 1 + pick(kRoomStates);
        if (at >= 1 && at <= kRoomStates)
          setVariable("salaestado(" + std::to_string(at) + ")", pick(2));
      } else if (k < 9) {
        int kind = 1 + pick(20);
        if (kind == 6) kind = 10;
        setVariable("pvmonstruo(" + std::to_string(kind) + ")", pick(60) - 5);
      } else {
        // Character values within what a long game reaches; the maximum life
        // before the life, the threshold before the experience.
        switch (pick(7)) {
        case 0:
          setVariable(anyOf({"fortaleza", "destreza", "percepcion", "inteligencia"}), pick(25));
          break;
        case 1:
          setVariable("Label17", 1 + pick(60));
          setVariable("vidas", pick(70) - 3);
          break;
        case 2:
          setVariable("monedas", pick(5000) - 100);
          break;
        case 3:
          setVariable("Label4", pick(20));
          break;
        case 4:
          setVariable("Label19", 1 + pick(20000));
          setVariable("Label20", pick(20000));
          break;
        case 5:
          setVariable("aguafuente", pick(30));
          break;
        default:
          setVariable("vidas", pick(10));
          break;
        }
      }
    }
  }

  const char *anyOf(std::initializer_list<const char *> a) {
    return a.begin()[pick(static_cast<int>(a.size()))];
  }

  Rule focusOrKey() {
    if (chance(50)) {
      const int e = pick(el::E_COUNT + 1) - 1;
      log("focus " + (e < 0 ? std::string("window") : g().ui.el(W::GameScreen, e).name));
      g().focusGained(W::GameScreen, e);
    } else {
      log("key");
      const W w = top();
      if (w != W::Count) g().keyPressed(w);
    }
    settle();
    return Rule::Nothing;
  }

  // The ways out of the program, then the program starts again.
  Rule leave() {
    const int k = pick(3);
    if (k == 0) {
      log("close Form2");
      g().closeWindow(W::GameScreen);
    } else if (k == 1) {
      log("close Form1");
      g().closeWindow(W::MainMenu);
    } else {
      for (auto [w, e] : {
               std::pair{W::GameScreen, static_cast<int>(el::QuitItem)       },
               std::pair{W::GameScreen, static_cast<int>(el::QuitButton)     },
               std::pair{W::MainMenu,   static_cast<int>(app::mainmenu::Quit)},
               std::pair{W::Ending,     static_cast<int>(ending::Quit)       }
      })
        if (g().usable(w, e)) {
          log("click " + g().ui.el(w, e).name + " (" + windowName(w) + ")");
          taken(g().click(w, e));
          break;
        }
    }
    if (!d_.host.ended) return Rule::Nothing;
    log("restart");
    d_.line("restart", 0);
    settle();
    return Rule::Anything;
  }

  // The file dialogs: a name, a file of the list, a folder.
  Rule dialogWork() {
    const W w = top();
    if (w != W::SaveDialog && w != W::LoadDialog) {
      // Open one when the game screen can.
      if (playing() && g().usable(W::GameScreen, el::SaveButton) && chance(50)) {
        log("click command1");
        taken(g().click(W::GameScreen, el::SaveButton));
      } else if (playing() && g().usable(W::GameScreen, el::LoadButton)) {
        log("click command6");
        taken(g().click(W::GameScreen, el::LoadButton));
      } else if (g().usable(W::MainMenu, app::mainmenu::LoadGame)) {
        log("click Command2 (Form1)");
        taken(g().click(W::MainMenu, app::mainmenu::LoadGame));
      }
      settle();
      if (top() == W::SaveDialog || top() == W::LoadDialog)
        persistence::goToFolder(g(), top(), folder_);
      return Rule::Nothing;
    }
    using namespace persistence;
    const int files = static_cast<int>(g().ui.el(w, dialog::Files).entries.size());
    Rule rule = Rule::Nothing;
    switch (pick(5)) {
    case 0: {
      static const char *const kNames[] = {"m0.sav",
                                           "M1.SAV",
                                           "nueva",
                                           "x y",
                                           "m2",
                                           "",
                                           "ñandú.sav",
                                           "a.b.c",
                                           "                    z",
                                           "1234567890123456789012345678901234567890123"};
      const std::string name = any(kNames);
      log("dialog-name " + name);
      g().typeText(w, dialog::NameBox, name);
      break;
    }
    case 1: {
      const int entry = pick(files + 1);
      log("dialog-pick (entry " + std::to_string(entry) + ")");
      g().select(w, dialog::Files, entry);
      break;
    }
    case 2: {
      const int entry = pick(files + 1);
      log("dialog-double-click (entry " + std::to_string(entry) + ")");
      taken(g().doubleClick(w, dialog::Files, entry));
      if (w == W::LoadDialog) rule = Rule::Anything;
      break;
    }
    case 3:
      log(std::string("click Command1 (") + windowName(w) + ")");
      taken(g().click(w, dialog::Accept));
      if (w == W::LoadDialog) rule = Rule::Anything;
      break;
    default:
      log(std::string("click Command2 (") + windowName(w) + ")");
      taken(g().click(w, dialog::Cancel));
      break;
    }
    settle();
    return rule;
  }

  // ---- the rules --------------------------------------------------------------------

  void checkValues(Rule rule, const Values &b, const Values &a, int spent,
                   const std::vector<std::string> &itemsBefore) {
    auto at = [](const Values &v, C c) { return v[static_cast<int>(c)]; };
    auto same = [&](C c) { return at(a, c) == at(b, c); };
    auto sameExcept = [&](std::initializer_list<C> free) {
      for (int i = 0; i < static_cast<int>(C::Count); ++i) {
        bool isFree = false;
        for (C c : free)
          isFree = isFree || static_cast<int>(c) == i;
        if (!isFree && a[i] != b[i]) return static_cast<C>(i);
      }
      return C::Count;
    };
    auto changed = [&](C c, const std::string &why) {
      fail(std::string(charName(c)) + " went from " + std::to_string(at(b, c)) + " to " +
           std::to_string(at(a, c)) + " " + why);
    };
    const bool itemsSame = g().st.inventario == itemsBefore;
    const bool gaveReward = g().st.sala == 107 || g().st.sala == 153;
    switch (rule) {
    case Rule::Nothing:
      if (C c = sameExcept({}); c != C::Count) changed(c, "on an action that changes nothing");
      if (!itemsSame) fail("the inventory changed on an action that changes nothing");
      break;
    case Rule::Wait:
      if (C c = sameExcept({C::vidas}); c != C::Count) changed(c, "while waiting");
      if (at(a, C::vidas) > at(b, C::vidas)) changed(C::vidas, "while waiting");
      if (!itemsSame) fail("the inventory changed while waiting");
      break;
    case Rule::Spend: {
      static const std::pair<int, std::pair<C, int>> kPrices[] = {
          {el::RaiseStrength,     {C::fortaleza, 3}   },
          {el::RaiseDexterity,    {C::destreza, 1}    },
          {el::RaisePerception,   {C::percepcion, 1}  },
          {el::RaiseIntelligence, {C::inteligencia, 2}},
          {el::RaiseMaxLife,      {C::maxLife, 1}     }
      };
      for (const auto &[button, what] : kPrices) {
        if (button != spent) continue;
        if (at(a, what.first) != at(b, what.first) + 1) changed(what.first, "on its \"+\" button");
        if (at(a, C::skillPoints) != at(b, C::skillPoints) - what.second)
          changed(C::skillPoints, "on a purchase");
        if (C c = sameExcept({what.first, C::skillPoints}); c != C::Count)
          changed(c, "on a \"+\" button");
      }
      if (!itemsSame) fail("the inventory changed on a \"+\" button");
      break;
    }
    case Rule::Use:
      // Putting a piece on and taking one off change the attributes by their
      // bonuses, and nothing else.
      if (C c = sameExcept({C::fortaleza, C::destreza, C::percepcion, C::inteligencia});
          c != C::Count)
        changed(c, "on a double-click in the inventory");
      else if (bareAttributes(b, itemsBefore) != bareAttributes(a, g().st.inventario))
        fail("a double-click changed the attributes by more than the pieces worn");
      break;
    case Rule::Move:
    case Rule::Fight: {
      if (at(a, C::experience) > at(b, C::experience)) ++kills;
      if (at(a, C::level) > at(b, C::level)) levels += at(a, C::level) - at(b, C::level);
      // Levels come only with experience, and each brings five points and a full life.
      const int64_t gained = at(a, C::level) - at(b, C::level);
      if (rule == Rule::Move && !same(C::experience)) changed(C::experience, "on a move");
      if (at(a, C::experience) < at(b, C::experience)) changed(C::experience, "in a fight");
      if (gained < 0) changed(C::level, "in a fight");
      if (at(a, C::skillPoints) != at(b, C::skillPoints) + 5 * gained)
        changed(C::skillPoints, "with " + std::to_string(gained) + " levels gained");
      if (gained > 0 ? at(a, C::vidas) != at(a, C::maxLife) : !same(C::vidas))
        changed(C::vidas, gained > 0 ? "at a level-up" : "without a level-up");
      if (gained == 0 && !same(C::nextLevel)) changed(C::nextLevel, "without a level-up");
      if (C c = sameExcept({C::percepcion, C::monedas, C::experience, C::nextLevel, C::level,
                            C::skillPoints, C::vidas});
          c != C::Count)
        changed(c, "in a fight or a move");
      // The fortune-teller's spell and the gnome's gold are the display's rewards.
      const int64_t per = at(a, C::percepcion) - at(b, C::percepcion);
      if (per != 0 && !(per == 5 && gaveReward)) changed(C::percepcion, "in a fight or a move");
      const int64_t gold = at(a, C::monedas) - at(b, C::monedas);
      if (gold < 0 || (rule == Rule::Move && gold != 0 && !(gold == 20 && gaveReward)))
        changed(C::monedas, "in a fight or a move");
      break;
    }
    case Rule::Anything:
      break;
    }
  }

  // The controls follow the encounter state.
  void checkEncounter() {
    Game &game = g();
    const GameState &s = game.st;
    const Screen &ui = game.ui;
    auto on = [&](int e) { return game.enabled(e); };
    // Once the witch is dead the game is over: the display keeps the encounter
    // mode of her fight behind the ending, with her image hidden.
    if (s.sala == 328) return;
    int monstersShown = 0;
    for (const monsters::Kind &k : monsters::all())
      monstersShown += game.shown(k.image < 0 ? el::CaveBat : k.image) ? 1 : 0;
    if (s.encuentro == 1) {
      for (int e : world::kExits)
        if (on(e)) return fail("an exit is open in an encounter");
      for (int e : {el::ConfirmButton, el::ClearButton, el::RepeatAnswerButton,
                    el::RepeatCommandButton, el::SaveButton, el::LoadButton, el::InventoryList,
                    el::BackToMenuItem, el::ConfirmItem, el::ClearItem, el::LoadItem, el::SaveItem})
        if (on(e)) return fail(ui.el(W::GameScreen, e).name + " is enabled in an encounter");
      if (monstersShown != 1)
        return fail(std::to_string(monstersShown) + " monsters shown in an encounter");
      // A fight on the screen always goes on: a choice, a roll or the monster's turn.
      if (visible(W::GameScreen) && !on(el::ContinueButton) && !on(el::RollButton) &&
          !fightPending() && !d_.timers.isArmed(Timer::DisplayStage1))
        return fail("the fight is stuck: nothing to choose, roll or wait for");
    } else {
      if (fightPending()) return fail("a monster's turn is pending outside an encounter");
      if (!on(el::CommandBox)) return fail("the command box is disabled outside an encounter");
      for (int e : {el::ConfirmButton, el::ClearButton, el::RepeatAnswerButton,
                    el::RepeatCommandButton, el::SaveButton, el::LoadButton, el::InventoryList,
                    el::BackToMenuItem, el::ConfirmItem, el::ClearItem, el::LoadItem, el::SaveItem})
        if (!on(e)) return fail(ui.el(W::GameScreen, e).name + " is disabled outside an encounter");
      if (monstersShown != 0)
        return fail(std::to_string(monstersShown) + " monsters shown outside an encounter");
    }
  }

  // What holds after every action.
  void checkStanding() {
    if (d_.host.ended) return;
    Game &game = g();
    const Screen &ui = game.ui;
    // The windows: one of the main menu, the game screen and the instruction
    // windows at a time, and always some window that takes input.
    int mains = 0;
    for (W w : {W::MainMenu, W::GameScreen, W::InstructionsFromMenu, W::InstructionsFromGame})
      mains += ui.win(w).visible ? 1 : 0;
    if (mains > 1) return fail("more than one main window is shown");
    // One window takes input at a time. The game screen's about box may
    // outlive its game: a death or the ending that comes while it is open
    // leaves it beside the main menu or the ending, and then beside whatever
    // comes next, until its "Volver" closes it and gives the input back to the
    // game screen, wherever that is (beside a file dialog, say) until one of
    // the two closes.
    std::string taking;
    for (int k = 0; k < static_cast<int>(W::Count); ++k) {
      const Window &w = ui.win(static_cast<W>(k));
      if (w.visible && w.enabled) taking += std::string(taking.empty() ? "" : " ") + w.name;
    }
    if (taking.empty()) return fail("no window takes input");
    const bool sideBySide = taking.find(' ') != std::string::npos;
    strayAbout_ = (visible(W::AboutFromGame) &&
                   (strayAbout_ || !visible(W::GameScreen) || visible(W::Ending))) ||
                  (strayAbout_ && sideBySide);
    if (!strayAbout_ && sideBySide) return fail("windows take input side by side: " + taking);
    if (!game.gameScreenCreated()) return;

    const GameState &s = game.st;
    if (!world::graphRow(s.sala) && s.sala != 328)
      return fail("the room " + std::to_string(s.sala) + " is no room of the world");

    // The controls follow the encounter state.
    auto on = [&](int e) { return game.enabled(e); };
    if (on(el::ContinueButton) != on(el::ContinueItem)) return fail("Command10 and mi disagree");
    if (on(el::RollButton) != on(el::RollItem)) return fail("tirada and ti disagree");
    if ((on(el::ContinueButton) || on(el::RollButton)) && s.encuentro != 1)
      return fail("a combat control is enabled outside an encounter");
    if (on(el::ContinueButton) && on(el::RollButton))
      return fail("Seguir and Tirar are both enabled");
    // The choice is typed into the command box; a roll leaves nothing to type.
    if (on(el::ContinueButton) && !on(el::CommandBox))
      return fail("Seguir is enabled, the command box not");
    if (on(el::RollButton) && on(el::CommandBox))
      return fail("Tirar and the command box are both enabled");
    if (on(el::RollButton)) {
      const std::string &announced = game.text(el::RollKind);
      // In either language: the game may have been switched to English.
      const auto says = [&](const char *spanish) {
        return announced.find(spanish) != std::string::npos ||
               announced.find(vk::catalog::inLanguage(vk::Language::English, spanish)) !=
                   std::string::npos;
      };
      if (!says("1ºAtaque (") && !says("Atacar (") && !says("Escapar ("))
        return fail("Tirar is enabled and no roll is announced (\"" + announced + "\")");
    }
    checkEncounter();
    if (!ok_) return;

    // The fight speed: one mark, and the delays that go with it.
    const int marks = (ui.el(W::GameScreen, el::SlowItem).checked ? 1 : 0) +
                      (ui.el(W::GameScreen, el::NormalItem).checked ? 1 : 0) +
                      (ui.el(W::GameScreen, el::FastItem).checked ? 1 : 0);
    if (marks != 1) return fail(std::to_string(marks) + " fight speeds are checked");
    if (d_.timers.interval(Timer::MonsterTurn) != s.retardo1 ||
        d_.timers.interval(Timer::MonsterTurnPrompt) != s.retardo2)
      return fail("the fight delays differ from the speed");

    // The inventory: what the list shows, sorted, within its 101 positions. In
    // English the list shows each entry by its English name, sorted as such,
    // and each shown position leads back to its own entry.
    const auto &items = s.inventario;
    const auto &shown = ui.el(W::GameScreen, el::InventoryList).entries;
    if (game.language() == Language::Spanish && shown != items)
      return fail("the list differs from the inventory");
    if (game.language() == Language::English) {
      if (shown.size() != items.size()) return fail("the list differs from the inventory");
      std::vector<bool> seen(items.size(), false);
      for (size_t i = 0; i < shown.size(); ++i) {
        const int at = game.inventoryEntryOfShown(static_cast<int>(i));
        if (at < 0 || at >= static_cast<int>(items.size()) || seen[static_cast<size_t>(at)] ||
            shown[i] != game.tr(items[static_cast<size_t>(at)], catalog::kInventory))
          return fail("the English list does not show the inventory at \"" + shown[i] + "\"");
        seen[static_cast<size_t>(at)] = true;
        if (i > 0 && inventory::compareEntries(shown[i - 1], shown[i]) > 0)
          return fail("the English list is out of order at \"" + shown[i] + "\"");
      }
    }
    if (items.size() > static_cast<size_t>(inventory::kPositions))
      return fail("the inventory holds " + std::to_string(items.size()) + " entries");
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].empty()) return fail("an empty inventory entry");
      if (i > 0 && inventory::compareEntries(items[i - 1], items[i]) > 0)
        return fail("the inventory is out of order at \"" + items[i] + "\"");
    }

    // The character.
    const int64_t life = game.value(C::vidas), most = game.value(C::maxLife);
    if (life < 0 || life > most)
      return fail("the life is " + std::to_string(life) + " of " + std::to_string(most));
    if (game.value(C::experience) >= game.value(C::nextLevel))
      return fail("the experience has reached the next level's threshold");
    const int64_t points = game.value(C::skillPoints);
    if (points < 0) return fail("negative skill points");
    if (on(el::RaiseMaxLife) != (points >= 1) || on(el::RaiseDexterity) != (points >= 1) ||
        on(el::RaisePerception) != (points >= 1) || on(el::RaiseIntelligence) != (points >= 2) ||
        on(el::RaiseStrength) != (points >= 3))
      return fail("the \"+\" buttons do not match the skill points");
    if (s.oro != static_cast<int32_t>(game.value(C::monedas)))
      return fail("the gold mirror is " + std::to_string(s.oro));

    // The modifiers of the fight are those of the pieces worn.
    int weapons = 0, attack = 0, defence = 0, dragon = 0;
    for (const std::string &item : items)
      for (const Worn &w : kWorn)
        if (item == w.entry) {
          if (w.attack >= 0) ++weapons, attack = w.attack;
          defence += w.defence;
          dragon += w.dragon;
        }
    if (s.defensaequipo != defence)
      return fail("defensaequipo is " + std::to_string(s.defensaequipo) +
                  ", the pieces worn give " + std::to_string(defence));
    if (weapons <= 1 && (s.ataquearma != attack || s.bonodragon != dragon))
      return fail("ataquearma " + std::to_string(s.ataquearma) + " and bonodragon " +
                  std::to_string(s.bonodragon) + " with the weapon worn");

    // What the game screen shows of the room.
    if (game.command().size() > 4 * 134) return fail("the command box holds too much");
    if (visible(W::GameScreen) && world::graphRow(s.sala)) {
      if (game.text(el::Description).empty()) return fail("the room has no description");
      if (ui.el(W::GameScreen, el::RoomPicture).picture.empty())
        return fail("the room has no picture");
      // Outside the maze and the desert an open exit leads somewhere.
      const bool drawn = (s.sala >= 222 && s.sala <= 241) || monsters::isDesert(s.sala);
      for (int i = 0; i < world::kDirCount && !drawn; ++i)
        if (on(world::kExits[i]) && world::graphCell(s.sala, static_cast<world::Dir>(i)).noMove())
          return fail(ui.el(W::GameScreen, world::kExits[i]).name + " is open and leads nowhere");
      // The monster on the screen is one of this room's.
      if (s.encuentro == 1)
        for (const monsters::Kind &k : monsters::all())
          if (game.shown(k.image < 0 ? el::CaveBat : k.image)) {
            if (!monsters::waitsIn(monsters::lairsOf(game), k.kind, s.sala))
              return fail(std::string(k.name) + " is shown where it does not live");
          }
    }

    // Counters for the summary.
    rooms_.insert(s.sala);
    for (const std::string &item : items)
      if (item.size() > 3 && item.compare(item.size() - 3, 3, "(p)") == 0) worn_.insert(item);
    if (visible(W::Ending) && !sawEnding_) ++endings;
    sawEnding_ = visible(W::Ending);
  }

  script::Driver d_;
  std::mt19937 rnd_;
  std::string folder_;
  std::deque<std::string> trace_;
  std::vector<std::string> saved_;
  long step_ = 0;
  bool ok_ = true;
  bool sawEnding_ = false;
  size_t boxesSeen_ = 0;
  int spent_ = -1;          // the "+" button the action pressed
  bool strayAbout_ = false; // the game screen's about box outlived its game
  std::set<int> rooms_;
  std::set<std::string> worn_;
};

long envNumber(const char *name, long fallback) {
  const char *v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

TEST(Monkey, RandomPlayKeepsTheGameWhole) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("velmarok-monkey-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(folder);
  const long steps = envNumber("VELMAROK_MONKEY_STEPS", 150000);
  const uint32_t seed = static_cast<uint32_t>(envNumber("VELMAROK_MONKEY_SEED", 1987));
  {
    Monkey monkey(seed, folder);
    const bool whole = monkey.play(steps);
    EXPECT_TRUE(whole) << "seed " << seed;
    std::printf("monkey: %ld actions, %zu rooms, %ld kills, %ld levels, %ld deaths, %ld new "
                "games, %ld endings, %ld save-load round trips, %ld commands "
                "understood, %zu kinds of worn entry\n",
                steps, monkey.roomsSeen(), monkey.kills, monkey.levels, monkey.deaths,
                monkey.newGames, monkey.endings, monkey.roundTrips, monkey.answered,
                monkey.piecesWorn());
  }
  std::filesystem::remove_all(folder);
}

} // namespace
