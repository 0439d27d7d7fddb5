// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Using objects: the double-click on the inventory list.
//
// A double-click acts once on the entry that was clicked: a description, the
// torn note, the black cloak, or putting on a piece of equipment (which takes
// off the piece of its slot that was worn). Worn pieces are never taken off by
// a double-click; they show their description.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/game.h"
#include "core/inventory_list.h"
#include "inventory/item_use.h"

namespace vk::inventory {

namespace {

// ---- descriptions -------------------------------------------------------------

enum How { Append, Replace };

// Rows are tried in order, and the first whose entry matches and whose cantimplora condition holds
// gives the answer. The two "Cantimplora(agua)" rows differ only by that condition, so with any
// value other than 2 or 3 neither answers and the double-click falls through to the later checks.
struct Description {
  const char *entry; // the inventory entry, exactly
  How how;           // appended to the answer box, or replacing it
  int cantimplora;   // only while `cantimplora` holds this value; -1 always
  const char *text;
};

// clang-format off
const Description kDescriptions[] = {
  {NC_("inventory entry", "Seta blanca"),              Append,  -1, N_(" Es una seta blanca.Son muy comunes.")},
  {NC_("inventory entry", "Antorcha(apagada)"),        Append,  -1, N_(" Es una antorcha apagada. ")},
  {NC_("inventory entry", "Antorcha(encendida)"),      Append,  -1, N_(" La antorcha está encendida. ")},
  {NC_("inventory entry", "Piel de oso"),              Append,  -1, N_(" Es la piel que le arrancaste al oso. ")},
  {NC_("inventory entry", "Piel con resina"),          Append,  -1, N_(" La piel de oso está llena de resina. ")},
  {NC_("inventory entry", "Ropa con piel de oso(p)"),  Append,  -1, N_(" Pareces un troglodita con la piel de oso pegada a tu ropa. ")},
  {NC_("inventory entry", "Pala"),                     Append,  -1, N_(" Es una pala. ")},
  {NC_("inventory entry", "Cubo con tinte negro"),     Append,  -1, N_(" El cubo tiene un tinte negro en su interior. ")},
  {NC_("inventory entry", "Seta negra"),               Append,  -1, N_(" Es la seta blanca,pero con el tinte del cubo se ha puesto negra. ")},
  {NC_("inventory entry", "Llave roja"),               Append,  -1, N_(" Es una llave roja. ")},
  {NC_("inventory entry", "Llave blanca"),             Append,  -1, N_(" Es una llave blanca. ")},
  {NC_("inventory entry", "Llave azul"),               Append,  -1, N_(" Es una llave azul. ")},
  {NC_("inventory entry", "Anillo dorado"),            Append,  -1, N_(" Es el anillo que le quitaste al demonio en el cementerio. ")},
  {NC_("inventory entry", "Llave del Caos"),           Append,  -1, N_(" Es una de las cuatro llaves del Caos. ")},
  {NC_("inventory entry", "Fruta"),                    Append,  -1, N_(" Es un poco de fruta. ")},
  {NC_("inventory entry", "Carne"),                    Append,  -1, N_(" Es un poco de carne. ")},
  {NC_("inventory entry", "Pan"),                      Append,  -1, N_(" Es un poco de pan. ")},
  {NC_("inventory entry", "Ropa(p)"),                  Append,  -1, N_(" Llevas tu ropa puesta.")},
  {NC_("inventory entry", "Palo"),                     Append,  -1, N_(" Es un palo alargado.El extremo acaba en una punta con forma de gancho.")},
  {NC_("inventory entry", "Daga"),                     Append,  -1, N_(" Es la daga de oro que tenía el esqueleto.")},
  {NC_("inventory entry", "Cabeza de esqueleto"),      Append,  -1, N_(" Es una cabeza de esqueleto.")},
  {NC_("inventory entry", "Pierna de esqueleto"),      Append,  -1, N_(" Es una pierna de esqueleto.")},
  {NC_("inventory entry", "Silbato"),                  Append,  -1, N_(" Es el silbato de Maurk.")},

  {NC_("inventory entry", "Cantimplora(vacía)"),       Replace, -1, N_("La cantimplora está vacía.")},
  {NC_("inventory entry", "Cantimplora(agua)"),        Replace,  2, N_("La cantimplora tiene el agua que cogistes de la fuente.")},
  {NC_("inventory entry", "Cantimplora(agua)"),        Replace,  3, N_("La cantimplora tiene el agua que cogiste en el rio.")},
  {NC_("inventory entry", "Tronco de madera"),         Replace, -1, N_("Es un tronco de madera.")},
  {NC_("inventory entry", "Cuerda élfica"),            Replace, -1, N_("Es la mejor y más resistente cuerda que has visto nunca.")},
  {NC_("inventory entry", "Espada filo(p)"),           Replace, -1, N_("Usas la Espada de filo como arma.La Espada de filo te permite atacar con un (+3).")},
  {NC_("inventory entry", "Daga Del Lobo(p)"),         Replace, -1, N_("La Daga del Lobo te permite atacar con un (+1).Aumenta tu percepción en dos [+2 PER].")},
  {NC_("inventory entry", "Espada de Frio(p)"),        Replace, -1, N_("Usas la Espada de Frio como arma.Te permite atacar con un (+5).Aumenta tu destreza y percepción en uno [+1 PER][+1 DES].")},
  {NC_("inventory entry", "Espada de Fuego(p)"),       Replace, -1, N_("Usas la Espada de Fuego como arma.Te permite atacar con un (+4).Tu inteligencia aumenta en dos [+2 INT].")},
  {NC_("inventory entry", "Daga(p)"),                  Replace, -1, N_("La daga añade un modificador al ataque de (+1).")},
  {NC_("inventory entry", "Espada Matadragones(p)"),   Replace, -1, N_("La Espada Matadragones te permite atacar y defender mucho mejor,pero SOLO contra dragones.")},
  {NC_("inventory entry", "Yelmo(p)"),                 Replace, -1, N_("Usas el yelmo(+1 defensa).")},
  {NC_("inventory entry", "Yelmo de Suerte(p)"),       Replace, -1, N_("Usas el yelmo de la Suerte.Con él aumentas tu inteligencia y percepción en uno [+1 INT][+1 PER],y en tres tu destreza [+3 DES].")},
  {NC_("inventory entry", "Escudo corto(p)"),          Replace, -1, N_("Usas el escudo corto (+2 defensa).")},
  {NC_("inventory entry", "Escudo del Fénix(p)"),      Replace, -1, N_("Usas el Escudo del Fénix (+3 defensa).Aumenta tu percepción y destreza en uno [+1 PER][+1 DES].")},
  {NC_("inventory entry", "Escudo de Frio(p)"),        Replace, -1, N_("Usas el Escudo de Frio (+3 defensa).Aumenta tu fortaleza y destreza en uno [+1 FOR][+1 DES].")},
  {NC_("inventory entry", "Armadura cuero(p)"),        Replace, -1, N_("Usas la armadura de cuero (+1 defensa).")},
  {NC_("inventory entry", "Armadura c.endurecido(p)"), Replace, -1, N_("Usas la armadura de cuero endurecido (+3 defensa).")},
  {NC_("inventory entry", "Coraza(p)"),                Replace, -1, N_("Usas la coraza (+5 defensa).")},
  {NC_("inventory entry", "Armadura Mithil(p)"),       Replace, -1, N_("Usas la Armadura de Mithil (+4 defensa).Aumenta la destreza,percepción,e inteligencia en uno [+1 INT][+1 PER][+1 DES].")},
  // The altar code of the dragon-slayer's altar, buttons in ascending order.
  {NC_("inventory entry", "Papel de Eru"),             Replace, -1, N_("Es un trozo de papel con unos números escritos.Los números están separados por guiones y son;1-3-6-7-8-11-12.")},
  {NC_("inventory entry", "Mapa del tesoro"),          Replace, -1, N_("El sabio te dijo que es el mapa del tesoro del dragón.Desde la entrada de la montaña del dragón,el camino es:norte,norte,este,este,sur,bajar,norte,oeste,norte,norte,este,este,sur,bajar,este,norte,norte,oeste,norte,norte,y allí está el tesoro.")},
};
// clang-format on

// ---- the torn note --------------------------------------------------------------

// The seven scraps of the town password, each with one letter, out of order.
const char *const kNote =
    N_("El niño rompió la hoja con la contraseña del pueblo en siete trozos,y en cada trozo hay "
       "una letra:una Z,una A,una R,una O,una C,otra R y otra A.La contraseña es una palabra "
       "formada por estas siete letras puestas en un cierto orden.");

// The hint by intelligence: {lowest, highest, text}; below 1 there is none.
struct Hint {
  // Inclusive bounds on the intelligence value: the first hint covers exactly 1 and the last has
  // no upper limit.
  int64_t from, to;
  const char *text;
};
// clang-format off
const Hint kHints[] = {
  {1, 1,         N_("Con tu escasa inteligencia no tienes ni idea de como puede ser esto.")},
  {2, 3,         N_("Tu inteligencia te dice que es muy posible que la última letra de la palabra sea una vocal.")},
  {4, INT64_MAX, N_("Tu gran inteligencia te dice que las dos R podrían ir juntas en la palabra,formando una doble ´RR´.")},
};
// clang-format on

// ---- the black cloak --------------------------------------------------------------

// The sect's rooms, where the cloak can be neither put on nor taken off.
bool inSect(int room) { return room == 254 || room == 259 || room == 260; }

// A rule applies when both the entry and whether the current room is a sect room match; the two
// sect rows change nothing but the answer.
struct CloakRule {
  const char *entry;
  bool sect;           // in one of the sect's rooms
  int capa;            // the new `capa`, 0 no change
  const char *becomes; // the entry that replaces it, nullptr none
  const char *answer;  // replaces the answer box
};
// clang-format off
const CloakRule kCloak[] = {
  {NC_("inventory entry", "Capa negra(n.p)"), false, 2, NC_("inventory entry", "Capa negra(p)"),   N_("Te pones la capa negra.")},
  {NC_("inventory entry", "Capa negra(p)"),   false, 1, NC_("inventory entry", "Capa negra(n.p)"), N_("Te quitas la capa negra.")},
  {NC_("inventory entry", "Capa negra(p)"),   true,  0, nullptr,           N_("No puedes quitarte la capa aquí.Te podrían descubrir.")},
  {NC_("inventory entry", "Capa negra(n.p)"), true,  0, nullptr,           N_("No puedes ponerte la capa aquí.Sabrían que no perteneces a la secta.")},
};
// clang-format on

// ---- equipment --------------------------------------------------------------------

// One piece of equipment. Effects, joined by ";": "A := n" (`ataquearma`),
// "B := n" (`bonodragon`), "D +n" / "D −n" (`defensaequipo`), and "FOR", "DES",
// "PER", "INT" +n / −n (the attributes).
struct Piece {
  const char *name;     // the entry without its suffix; not worn: name + "(n.p)"
  // Needed where the worn spelling differs from the name, as "Espada Del Fenix" is worn as "Espada
  // del Fenix(p)".
  const char *worn;     // the worn entry, name + "(p)" when nullptr
  // Resolved once, when the table is read, into indexes by exact match on another row's name; a
  // name that matches no row stops the program.
  const char *takesOff; // the pieces of its slot it takes off, by name, joined by ", "
  const char *wornFx;   // when it is put on
  const char *wearText; // replaces the answer box when it is put on
  // Applied to a piece of the slot only when replaceItem reports true for turning its worn entry
  // back.
  const char *offFx;    // when another piece takes it off
};

// Every weapon also takes off the Fenix sword, so that one weapon at most is
// worn and the sword's +2 PER and +2 DES leave with it.
// clang-format off
const Piece kPieces[] = {
  // Weapons.
  {"Daga",                  nullptr, "Espada filo, Daga Del Lobo, Espada de Fuego, Espada de Frio, Espada Matadragones, Espada Del Fenix",
   "A := 1",                N_("Usas la daga como arma (+1 ataque)."),
   "A := 0"},
  {"Espada Matadragones",   nullptr, "Espada filo, Daga, Daga Del Lobo, Espada de Fuego, Espada de Frio, Espada Del Fenix",
   "A := 0; B := 30",       N_("Usas la Espada Matadragones como arma.La Espada Matadragones te permite atacar y defender mucho mejor,pero SOLO contra dragones."),
   "A := 0; B := 0"},
  {"Espada filo",           nullptr, "Espada Matadragones, Daga, Daga Del Lobo, Espada de Fuego, Espada de Frio, Espada Del Fenix",
   "A := 3",                N_("Usas la Espada de filo como arma.La Espada de filo te permite atacar con un (+3)."),
   "A := 0"},
  {"Daga Del Lobo",         nullptr, "Espada filo, Espada de Fuego, Espada de Frio, Espada Matadragones, Daga, Espada Del Fenix",
   "A := 1; PER +2",        N_("La Daga del Lobo te permite atacar con un (+1).Aumenta tu percepción en dos [+2 PER]."),
   "A := 0; PER −2"},
  {"Espada de Fuego",       nullptr, "Espada filo, Espada de Frio, Espada Matadragones, Daga, Daga Del Lobo, Espada Del Fenix",
   "A := 4; INT +2",        N_("Usas la Espada de Fuego como arma.Te permite atacar con un (+4).Tu inteligencia aumenta en dos [+2 INT]."),
   "A := 0; INT −2"},
  {"Espada Del Fenix",      NC_("inventory entry", "Espada del Fenix(p)"), "Espada filo, Espada de Frio, Espada Matadragones, Daga, Daga Del Lobo, Espada de Fuego",
   "A := 3; PER +2; DES +2", N_("La Espada del Fenix te permite atacar con un (+3).Aumenta tu percepción y tu destreza en dos [+2 PER][+2 DES]."),
   "A := 0; PER −2; DES −2"},
  {"Espada de Frio",        nullptr, "Espada filo, Espada Matadragones, Daga, Daga Del Lobo, Espada de Fuego, Espada Del Fenix",
   "A := 5; DES +1; PER +1", N_("Usas la Espada de Frio como arma.Te permite atacar con un (+5).Aumenta tu destreza y percepción en uno [+1 PER][+1 DES]."),
   "A := 0; DES −1; PER −1"},
  // Helmets.
  {"Yelmo",                 nullptr, "Yelmo de Suerte",
   "D +1",                  N_("Usas el yelmo(+1 defensa)."),
   "D −1"},
  {"Yelmo de Suerte",       nullptr, "Yelmo",
   "PER +1; INT +1; DES +3", N_("Usas el yelmo de la Suerte.Con él aumentas tu inteligencia y percepción en uno [+1 INT][+1 PER],y en tres tu destreza [+3 DES]."),
   "INT −1; PER −1; DES −3"},
  // Shields.
  {"Escudo corto",          nullptr, "Escudo del Fénix, Escudo de Frio",
   "D +2",                  N_("Usas el escudo corto (+2 defensa)."),
   "D −2"},
  {"Escudo del Fénix",      nullptr, "Escudo corto, Escudo de Frio",
   "D +3; PER +1; DES +1",  N_("Usas el Escudo del Fénix (+3 defensa).Aumenta tu percepción y destreza en uno [+1 PER][+1 DES]."),
   "D −3; DES −1; PER −1"},
  {"Escudo de Frio",        nullptr, "Escudo corto, Escudo del Fénix",
   "D +3; FOR +1; DES +1",  N_("Usas el Escudo de Frio (+3 defensa).Aumenta tu fortaleza y destreza en uno [+1 FOR][+1 DES]."),
   "D −3; DES −1; FOR −1"},
  // Armour.
  {"Armadura cuero",        nullptr, "Armadura c.endurecido, Coraza, Armadura Mithil",
   "D +1",                  N_("Usas la armadura de cuero (+1 defensa)."),
   "D −1"},
  {"Armadura c.endurecido", nullptr, "Armadura cuero, Coraza, Armadura Mithil",
   "D +3",                  N_("Usas la armadura de cuero endurecido (+3 defensa)."),
   "D −3"},
  {"Coraza",                nullptr, "Armadura cuero, Armadura Mithil, Armadura c.endurecido",
   "D +5",                  N_("Usas la coraza (+5 defensa)."),
   "D −5"},
  {"Armadura Mithil",       nullptr, "Armadura cuero, Armadura c.endurecido, Coraza",
   "D +4; PER +1; DES +1; INT +1", N_("Usas la Armadura de Mithil (+4 defensa).Aumenta la destreza,percepción,e inteligencia en uno [+1 INT][+1 PER][+1 DES]."),
   "D −4; INT −1; DES −1; PER −1"},
};
// clang-format on

// ---- reading the equipment table ---------------------------------------------------

struct Effects {
  // Only ":=" sets these, so a set value of 0, as in "A := 0", still reaches the game state, while
  // -1 leaves it alone.
  int64_t a = -1, b = -1; // -1: unchanged
  int64_t d = 0;
  // Same order as the attribute names in readEffects and the C values in apply; all three must
  // stay aligned.
  int64_t attr[4] = {0, 0, 0, 0}; // FOR, DES, PER, INT
};

struct Equipment {
  std::string notWorn, worn, wearText;
  Effects on, off;
  std::vector<int> takesOff; // indexes into the equipment
};

// Cuts leading and trailing spaces only; an all-space or empty string becomes "".
std::string trim(const std::string &s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Every field is kept and trimmed, empty ones included: "a, b" gives {"a","b"} and "" gives {""}.
// The last field runs to the end because substr takes npos as the rest of the string.
std::vector<std::string> split(const std::string &s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    out.push_back(trim(s.substr(start, at == std::string::npos ? at : at - start)));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

// Each ";" field is "<what> <op><digits>": ":=" only for A and B, "+" or "−" only for D and the
// four attributes. "A := 1; PER +2" sets a to 1 and adds 2 to attr[2]. A field without a blank,
// another operator, a sign on A or B, ":=" on D, or a non-digit after the operator gives false,
// and fx may already be partly changed by then.
bool readEffects(const std::string &text, Effects &fx) {
  static const char *const attrs[] = {"FOR", "DES", "PER", "INT"};
  for (const std::string &e : split(text, ';')) {
    const size_t blank = e.find(' ');
    if (blank == std::string::npos) return false;
    const std::string what = e.substr(0, blank);
    std::string rest = trim(e.substr(blank));
    bool set = false;
    int64_t sign = 1;
    // rfind with position 0 only looks at the start, which makes it a prefix test.
    if (rest.rfind(":=", 0) == 0) {
      set = true;
      rest = trim(rest.substr(2));
    } else if (rest.rfind("+", 0) == 0) {
      rest = rest.substr(1);
    } else if (rest.rfind("−", 0) == 0) {
      sign = -1;
      rest = rest.substr(std::string("−").size());
    } else {
      return false;
    }
    // After "+" or "−" no blank is trimmed, so "PER + 2" is refused, while a blank after ":=" is
    // allowed.
    if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos) return false;
    const int64_t n = sign * std::stoll(rest);
    if (what == "A" && set)
      fx.a = n;
    else if (what == "B" && set)
      fx.b = n;
    else if (what == "D" && !set)
      fx.d += n;
    else {
      // k reaches 4 for an unknown name, and attributes accept no ":=".
      int k = 0;
      while (k < 4 && what != attrs[k])
        ++k;
      if (k == 4 || set) return false;
      fx.attr[k] += n;
    }
  }
  return true;
}

// Built once, on the first call, as a function-local static. Every row is checked before aborting,
// so all bad rows are reported on stderr first. Rows keep kPieces' order, which is why indexes
// found in kPieces also index this vector.
const std::vector<Equipment> &equipment() {
  static const std::vector<Equipment> table = [] {
    std::vector<Equipment> out;
    bool ok = true;
    for (const Piece &p : kPieces) {
      Equipment e;
      e.notWorn = std::string(p.name) + "(n.p)";
      e.worn = p.worn ? p.worn : std::string(p.name) + "(p)";
      e.wearText = p.wearText;
      if (!readEffects(p.wornFx, e.on) || !readEffects(p.offFx, e.off)) {
        std::fprintf(stderr, "equipment table, %s: cannot read its effects\n", p.name);
        ok = false;
      }
      for (const std::string &name : split(p.takesOff, ',')) {
        int found = -1;
        for (size_t i = 0; i < std::size(kPieces); ++i)
          if (name == kPieces[i].name) found = static_cast<int>(i);
        if (found < 0) {
          std::fprintf(stderr, "equipment table, %s: no piece named '%s'\n", p.name, name.c_str());
          ok = false;
        }
        // A -1 is pushed for an unknown name, but the table aborts before any entry could be used.
        e.takesOff.push_back(found);
      }
      out.push_back(std::move(e));
    }
    // A table that cannot be read is a fault of the program itself.
    if (!ok) std::abort();
    return out;
  }();
  return table;
}

// a and b are written only when set (>= 0); d is added and narrowed to int16_t; each nonzero
// attribute change goes through g.addValue.
void apply(Game &g, const Effects &fx) {
  static const C attrs[] = {C::fortaleza, C::destreza, C::percepcion, C::inteligencia};
  if (fx.a >= 0) g.st.ataquearma = fx.a;
  if (fx.b >= 0) g.st.bonodragon = fx.b;
  g.st.defensaequipo = static_cast<int16_t>(g.st.defensaequipo + fx.d);
  for (int k = 0; k < 4; ++k)
    if (fx.attr[k] != 0) g.addValue(attrs[k], fx.attr[k]);
}

// Putting a piece on: the worn pieces of its slot come off first.
void wear(Game &g, const Equipment &piece) {
  // Every piece of the slot is turned back first, and its off effects are applied only when
  // replaceItem returns true, so its bonuses are subtracted once before the new ones are added.
  // Example: putting on "Escudo corto(n.p)" while "Escudo de Frio(p)" is worn turns the latter
  // back and applies D −3, DES −1 and FOR −1, then D +2, leaving defence one point lower.
  const auto &all = equipment();
  for (int k : piece.takesOff)
    if (replaceItem(g, all[k].worn, all[k].notWorn)) apply(g, all[k].off);
  replaceItem(g, piece.notWorn, piece.worn);
  g.setAnswer(piece.wearText);
  apply(g, piece.on);
}

// ---- the double-click ---------------------------------------------------------------

void use(Game &g, int entry) {
  // entry is the clicked row's index into g.st.inventario; when it is out of range, -1 included,
  // nothing happens. The checks run in a fixed order (descriptions, the note, the cloak, then
  // equipment), and the first match ends the handler; an entry that matches none leaves the answer
  // box untouched.
  const auto &list = g.st.inventario;
  if (entry < 0 || entry >= static_cast<int>(list.size())) return; // nothing selected
  // A copy, so the name stays valid whatever the calls below do to the list.
  const std::string name = list[entry];

  for (const Description &d : kDescriptions) {
    if (name != d.entry) continue;
    // A negative condition matches any cantimplora value.
    if (d.cantimplora >= 0 && g.st.cantimplora != d.cantimplora) continue;
    if (d.how == Append)
      g.appendAnswer(d.text);
    else
      g.setAnswer(d.text);
    return;
  }
  if (name == "Papelitos") {
    g.setAnswer(kNote);
    // With intelligence 3, only the range 2 to 3 holds, so one hint follows the note; at 0 or
    // below, none does.
    const int64_t intelligence = g.value(C::inteligencia);
    for (const Hint &h : kHints)
      if (intelligence >= h.from && intelligence <= h.to) g.appendAnswer(h.text);
    return;
  }
  for (const CloakRule &r : kCloak) {
    // For example, "Capa negra(p)" in room 254 matches only the third rule: the answer refuses and
    // nothing else changes.
    if (name != r.entry || inSect(g.st.sala) != r.sect) continue;
    if (r.capa) g.st.capa = r.capa;
    if (r.becomes) replaceItem(g, r.entry, r.becomes);
    g.setAnswer(r.answer);
    // The room is shown again only when the entry changed, after capa has been updated.
    if (r.becomes) g.startDisplay();
    return;
  }
  for (const Equipment &piece : equipment())
    if (name == piece.notWorn) {
      wear(g, piece);
      return;
    }
}

} // namespace

void install(Game &g) {
  // Reading the table here makes a faulty table stop the program at start rather than at the first
  // double-click.
  equipment(); // read the table at start
  // g is captured by reference, so the Game must outlive the handler.
  g.onDoubleClick(W::GameScreen, el::InventoryList, [&g](int entry) { use(g, entry); });
}

} // namespace vk::inventory
