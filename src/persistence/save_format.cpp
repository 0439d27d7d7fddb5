// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game file: its layout, the writer and the reader.
#include "persistence/save_format.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "core/catalog.h"
#include "core/game.h"
#include "core/inventory_list.h"
#include "core/text.h"

namespace vk::persistence {

namespace {

// A game variable by its name in the game's table; the table must say that a
// saved game carries it.
Field var(const char *name) {
  const VarId id = variableNamed(name);
  if (!id || !id.row->saved) {
    std::fprintf(stderr, "saved-game layout: '%s' is no variable a saved game carries\n", name);
    std::abort();
  }
  return {Item::Variable, name, id, 0};
}

#define VAR(x)     var(#x)
#define MONSTER(k) var("pvmonstruo(" #k ")")
// The room states, one line each: salaestado(1 + position in the block).
#define ROOMS                                                                                      \
  Field { Item::RoomState, "salaestado", variableNamed("salaestado(1)"), 0 }
#define CAPTION(c)                                                                                 \
  Field { Item::Caption, charName(C::c), {}, static_cast<int>(C::c) }
#define CHECK(i, name)                                                                             \
  Field { Item::Check, name, {}, i }
#define ONLY(item, name)                                                                           \
  Field { Item::item, name, {}, 0 }

// clang-format off
const std::vector<Line> kLayout = {
  // lines      items, in order
  {  1,   1, {MONSTER(10), VAR(fruta), VAR(pan), VAR(carne), VAR(reserva2), VAR(pantienda),
              VAR(carnetienda), VAR(nachofruta), VAR(nachopan), VAR(oro)}},
  {  2, 1 + kRoomStates, {ROOMS}},
  {352, 352, {VAR(aguafuente)}},
  {353, 353, {VAR(sala), VAR(reserva1), VAR(contrasenasecta), VAR(enlucha), VAR(oro),
              VAR(cofreabierto), VAR(trampacofre), VAR(encuentro), VAR(adivinanza),
              VAR(carnetienda), VAR(pantienda), VAR(capa)}},
  {354, 354, {VAR(antorcha), VAR(reserva2), VAR(ladopuente), VAR(anillodorado), VAR(tienepala),
              VAR(tienecubo), VAR(arbolregado), VAR(pan), VAR(carne), VAR(manzanacogida),
              VAR(fruta)}},
  {355, 355, {VAR(nachofruta), VAR(nachopan), VAR(dagaarmario), VAR(monedaarmario),
              VAR(monedas125), VAR(moneda133), VAR(monedascofre), VAR(anciano)}},
  {356, 356, {VAR(palometido), VAR(llaveroja), VAR(pancogido), VAR(cabezapuesta),
              VAR(piernapuesta), VAR(esqueletocompleto), VAR(llaveblanca), VAR(puertasecreta185),
              VAR(monedasllave), VAR(llaveazulmetida)}},
  {357, 357, {VAR(monedascueva), VAR(holadicho), VAR(altarresuelto), VAR(matadragones),
              VAR(pulsado1), VAR(pulsado2), VAR(pulsado3), VAR(pulsado4), VAR(pulsado5),
              VAR(pulsado6), VAR(pulsado7), VAR(pulsado8)}},
  {358, 358, {VAR(pulsado9), VAR(pulsado10), VAR(pulsado11), VAR(pulsado12), VAR(cofre2abierto),
              VAR(trampacofre2), VAR(monedascofre2), VAR(llaveazul), VAR(setablanca), VAR(cuerda),
              VAR(llavecaos1), VAR(llavecaos2), VAR(llavecaos3)}},
  {359, 359, {VAR(llavecaos4), VAR(bonodragon), VAR(erupapel), VAR(tesorodragon),
              VAR(ladoprecipicio), VAR(anillodevuelto), VAR(respiro), VAR(pieloso),
              VAR(puertacaos), VAR(cerradura1), VAR(cerradura2)}},
  {360, 360, {VAR(cerradura3), VAR(cerradura4), VAR(carnecogida), VAR(eruespada),
              VAR(ulokespada), VAR(ulokescudo), VAR(ulokyelmo), VAR(ulokdaga), VAR(armaduracuero)}},
  {361, 361, {VAR(ulokendurecido), VAR(espadafuego), VAR(corazacogida), VAR(yelmosuerte),
              VAR(armaduramithil), VAR(escudofenix)}},
  {362, 362, {VAR(ataquearma), VAR(defensaequipo), VAR(espadafrio), VAR(escudofrio),
              VAR(armarioabierto), VAR(antorchaencendida), VAR(pielcogida), VAR(cantimplora)}},
  {363, 363, {VAR(monedasescudo), VAR(sofamovido), VAR(palo), VAR(bajadasalida), VAR(gnomo),
              VAR(tronco), VAR(pierna), VAR(entradasecreta), VAR(daga)}},
  {364, 364, {VAR(dagasuelta), VAR(cabeza), VAR(piedrachica1), VAR(piedrachica2),
              VAR(piedrachica3), VAR(piedrachica4), VAR(damasalvada)}},
  {365, 365, {VAR(pasoguarda), VAR(dagagrieta), VAR(hoguera), VAR(hogueratronco), VAR(maurk),
              VAR(silbato), VAR(nino), VAR(papelitos), VAR(entendido), VAR(adivino), VAR(seta),
              VAR(arbolhablo)}},
  {366, 366, {CAPTION(percepcion), CAPTION(destreza), CAPTION(inteligencia)}},
  {367, 367, {CAPTION(fortaleza), CAPTION(monedas), CAPTION(vidas), CAPTION(maxLife)}},
  {368, 368, {CAPTION(experience), CAPTION(nextLevel), CAPTION(level), CAPTION(skillPoints),
              ONLY(Colour, "background")}},
  {369, 369, {ONLY(Pointer, "pointer")}},
  {370, 370, {ONLY(Delay1, "Timer3"), ONLY(Delay2, "Timer4")}},
  {371, 371, {CHECK(0, "lent")}},
  {372, 372, {CHECK(1, "nor")}},
  {373, 373, {CHECK(2, "rap")}},
  {374, 474, {ONLY(Entry, "List1")}},
};
// clang-format on

#undef VAR
#undef ROOMS
#undef MONSTER
#undef CAPTION
#undef CHECK
#undef ONLY

// The values of lines 366 to 474, held aside from the game while reading.
struct Aside {
  std::array<int64_t, static_cast<int>(C::Count)> caption{};
  int64_t colour = 0, pointer = 0, delay1 = 0, delay2 = 0;
  std::array<int64_t, 3> check{};
  std::array<std::string, kInventoryPositions> entry;
};

// Where the value of an item lives.
struct Slot {
  Item item;
  int16_t *i16 = nullptr;
  int64_t *num = nullptr;
  std::string *text = nullptr;
};

Slot slotOf(const Field &f, int position, GameState &st, Aside &a) {
  Slot s{f.item};
  switch (f.item) {
  case Item::Variable:
  case Item::RoomState: {
    const VarId id = f.item == Item::RoomState ? VarId{f.var.row, 1 + position} : f.var;
    const VarRef r = id.in(st);
    s.i16 = r.i16;
    s.num = r.num;
    break;
  }
  case Item::Caption:
    s.num = &a.caption[f.arg];
    break;
  case Item::Colour:
    s.num = &a.colour;
    break;
  case Item::Pointer:
    s.num = &a.pointer;
    break;
  case Item::Delay1:
    s.num = &a.delay1;
    break;
  case Item::Delay2:
    s.num = &a.delay2;
    break;
  case Item::Check:
    s.num = &a.check[f.arg];
    break;
  case Item::Entry:
    s.text = &a.entry[position];
    break;
  }
  return s;
}

// Walks the file line by line: `visit(line, slots)` gets the places of the
// line's items, in order, and returns false to stop.
template <class Visit> bool walk(GameState &st, Aside &a, Visit &&visit) {
  std::vector<Slot> slots;
  for (const Line &row : kLayout)
    for (int line = row.first; line <= row.last; ++line) {
      slots.clear();
      for (const Field &f : row.fields)
        slots.push_back(slotOf(f, line - row.first, st, a));
      if (!visit(line, slots)) return false;
    }
  return true;
}

// Whether a value fits the field of the item.
bool fits(Item item, bool is16, int64_t v) {
  Pointer p;
  switch (item) {
  case Item::Variable:
  case Item::RoomState:
    return !is16 || (v >= INT16_MIN && v <= INT16_MAX);
  case Item::Colour:
    return v >= 0 && v <= 0xFFFFFF;
  case Item::Pointer:
    return pointerFromNumber(v, p);
  case Item::Delay1:
  case Item::Delay2:
    return v >= 0 && v <= 65535; // a timer's interval
  default:
    return true;
  }
}

// ---- writing ---------------------------------------------------------------------

std::string itemText(const Slot &s) {
  switch (s.item) {
  case Item::Entry:
    return text::toCp1252(*s.text);
  case Item::Caption:
    return numberText(*s.num);
  default:
    return numberItem(s.i16 ? *s.i16 : *s.num);
  }
}

Aside asideOf(const Game &g) {
  Aside a;
  for (int c = 0; c < static_cast<int>(C::Count); ++c)
    a.caption[c] = g.value(static_cast<C>(c));
  a.colour = colourNumber(g.ui.win(W::GameScreen).background);
  a.pointer = pointerNumber(g.ui.win(W::GameScreen).pointer);
  a.delay1 = g.st.retardo1;
  a.delay2 = g.st.retardo2;
  const int marks[] = {el::SlowItem, el::NormalItem, el::FastItem};
  for (int i = 0; i < 3; ++i)
    a.check[i] = g.ui.el(W::GameScreen, marks[i]).checked ? 1 : 0;
  const auto &list = g.st.inventario;
  for (size_t i = 0; i < a.entry.size() && i < list.size(); ++i)
    a.entry[i] = list[i];
  return a;
}

// ---- reading ---------------------------------------------------------------------

// A byte of text: no control character other than the tab and the line end,
// and none of the five bytes the character set leaves undefined.
bool textByte(unsigned char c) {
  if (c < 0x20) return c == '\t' || c == '\r';
  return c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// Hands out the lines of the file, at most kMaxLineBytes each. It never looks
// further than the line it hands out, so no file makes it read more than
// 474 lines of the longest length.
class LineReader {
public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

  Fault next(std::string_view &line) {
    if (at_ >= bytes_.size()) return Fault::Truncated;
    size_t end = at_;
    while (end < bytes_.size() && bytes_[end] != '\n') {
      if (!textByte(static_cast<unsigned char>(bytes_[end]))) return Fault::NotText;
      if (end - at_ > kMaxLineBytes) return Fault::LongLine; // room for a CR still left
      ++end;
    }
    line = bytes_.substr(at_, end - at_);
    at_ = end < bytes_.size() ? end + 1 : end;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) return Fault::NotText; // a lone CR
    if (line.size() > kMaxLineBytes) return Fault::LongLine;
    return Fault::None;
  }

private:
  std::string_view bytes_;
  size_t at_ = 0;
};

bool blank(char c) { return c == ' ' || c == '\t'; }

// Splits a line into its items: an item starts at a character that is not a
// blank and ends at the first blank, comma or line end; the blanks after it and
// one comma separate it from the next. Stops after `most` + 1 items.
std::vector<std::string_view> itemsOf(std::string_view line, size_t most) {
  std::vector<std::string_view> items;
  size_t i = 0;
  for (;;) {
    while (i < line.size() && blank(line[i]))
      ++i;
    if (i == line.size() || items.size() > most) break;
    const size_t start = i;
    while (i < line.size() && !blank(line[i]) && line[i] != ',')
      ++i;
    items.push_back(line.substr(start, i - start));
    while (i < line.size() && blank(line[i]))
      ++i;
    if (i < line.size() && line[i] == ',') ++i;
  }
  return items;
}

// A whole number: an optional sign and decimal digits.
Fault parseWhole(std::string_view s, int64_t &v) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const size_t digits = !s.empty() && s.front() == '-' ? 1 : 0;
  if (s.size() == digits) return Fault::NotWholeNumber;
  for (size_t i = digits; i < s.size(); ++i)
    if (s[i] < '0' || s[i] > '9') return Fault::NotWholeNumber;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) return Fault::OutOfRange;
  if (ec != std::errc() || end != s.data() + s.size()) return Fault::NotWholeNumber;
  return Fault::None;
}

Fault readItems(std::string_view line, std::vector<Slot> &slots) {
  // The items go into their places one by one, as they are read.
  const std::vector<std::string_view> items = itemsOf(line, slots.size());
  for (size_t i = 0; i < slots.size() && i < items.size(); ++i) {
    int64_t v = 0;
    if (Fault f = parseWhole(items[i], v); f != Fault::None) return f;
    if (!fits(slots[i].item, slots[i].i16 != nullptr, v)) return Fault::OutOfRange;
    if (slots[i].i16)
      *slots[i].i16 = static_cast<int16_t>(v);
    else
      *slots[i].num = v;
  }
  if (items.size() < slots.size()) return Fault::MissingItem;
  if (items.size() > slots.size()) return Fault::ExtraItem;
  return Fault::None;
}

// The two intervals and the three check marks of the fight speed: 0 clears a
// mark, 1 sets it, another value leaves it as it is.
void applySpeed(Game &g, const Aside &a) {
  const int items[] = {el::SlowItem, el::NormalItem, el::FastItem};
  bool marks[3];
  for (int i = 0; i < 3; ++i) {
    marks[i] = g.ui.el(W::GameScreen, items[i]).checked;
    if (a.check[i] == 0) marks[i] = false;
    if (a.check[i] == 1) marks[i] = true;
  }
  // The speed of the first item that carries its mark.
  const Speed speed = marks[0]   ? Speed::Lenta
                      : marks[1] ? Speed::Normal
                      : marks[2] ? Speed::Rapida
                                 : Speed::Normal;
  g.setFightSpeed(speed, static_cast<int>(a.delay1), static_cast<int>(a.delay2));
  for (int i = 0; i < 3; ++i)
    g.check(items[i], marks[i]);
}

// The inventory, the character values as they were saved, the background and
// the pointer; then the fight and command display start afresh.
void applyScreen(Game &g, const Aside &a) {
  g.st.inventario.clear();
  g.inventoryChanged();
  for (const std::string &e : a.entry)
    if (!e.empty()) inventory::addItem(g, e);

  // Quietly: running the change handling value by value would measure the new
  // life against the old maximum and the new experience against the old
  // threshold.
  for (int c = 0; c < static_cast<int>(C::Count); ++c)
    g.setValueQuietly(static_cast<C>(c), a.caption[c]);
  // The skill-points handling only offers the "+" buttons the points can pay.
  if (g.onSkillPointsChanged) g.onSkillPointsChanged();

  g.ui.setBackground(W::GameScreen, colourFromNumber(a.colour));
  Pointer p = Pointer::Default;
  pointerFromNumber(a.pointer, p);
  g.ui.setPointer(W::GameScreen, p);

  g.setText(el::DiceLog, "");
  g.st.fightPhase = FightPhase::None;
  g.setText(el::RollKind, "");
  g.setText(el::LastDie, "0");
  g.setText(el::DiceTotal, "Total=--");
  g.setAnswer(N_("¿Qué vas a hacer ahora? >>>>"));
  g.setCommand("");
}

// The line that holds the room the game is in.
constexpr int kRoomLine = 353;

// Whether the file puts the player in a room that does not exist. Looked at
// before anything is read into the game, so that such a file leaves the game
// as it was; a file damaged before that line is left to the reader.
bool inNoRoom(const Game &g, const std::string &bytes) {
  LineReader in(bytes);
  std::string_view text;
  for (int line = 1; line <= kRoomLine; ++line)
    if (in.next(text) != Fault::None) return false;
  const std::vector<std::string_view> items = itemsOf(text, 1);
  int64_t room = 0;
  if (items.empty() || parseWhole(items.front(), room) != Fault::None) return false;
  // A number that does not fit the field is the reader's to refuse.
  if (room < INT16_MIN || room > INT16_MAX) return false;
  return !g.roomExists(static_cast<int>(room));
}

} // namespace

const std::vector<Line> &layout() { return kLayout; }

std::string numberItem(int64_t n) {
  return n < 0 ? std::to_string(n) + " " : " " + std::to_string(n) + " ";
}

// clang-format off
const struct {
  Pointer pointer;
  int64_t number;
} kPointerNumbers[] = {
  {Pointer::Default,  0},
  {Pointer::Cross,    2},
  {Pointer::UpArrow, 10},
  {Pointer::NoDrop,  12},
};
// clang-format on

int64_t pointerNumber(Pointer p) {
  for (const auto &row : kPointerNumbers)
    if (row.pointer == p) return row.number;
  return 0;
}

bool pointerFromNumber(int64_t n, Pointer &p) {
  for (const auto &row : kPointerNumbers)
    if (row.number == n) {
      p = row.pointer;
      return true;
    }
  return false;
}

int64_t colourNumber(uint32_t rgb) {
  const uint32_t r = (rgb >> 16) & 0xFF, gr = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return static_cast<int64_t>(b << 16 | gr << 8 | r);
}

uint32_t colourFromNumber(int64_t n) {
  const uint32_t v = static_cast<uint32_t>(n) & 0xFFFFFF;
  return colourNumber(v) & 0xFFFFFF; // the same swap of the outer bytes
}

std::string writeGame(const Game &g) {
  GameState st = g.st;
  Aside a = asideOf(g);
  std::string out;
  walk(st, a, [&out](int, const std::vector<Slot> &slots) {
    std::string line;
    for (size_t i = 0; i < slots.size(); ++i) {
      if (i > 0) do
          line += ' ';
        while (line.size() % kZone != 0);
      line += itemText(slots[i]);
    }
    out += line;
    out += "\r\n";
    return true;
  });
  return out;
}

ReadResult readGame(Game &g, const std::string &bytes) {
  if (inNoRoom(g, bytes)) return {Fault::NoRoom, kRoomLine};
  LineReader in(bytes);
  Aside a;
  ReadResult r;
  bool speedSet = false;
  walk(g.st, a, [&](int line, std::vector<Slot> &slots) {
    r.line = line;
    if (slots.front().item == Item::Entry && !speedSet) {
      applySpeed(g, a);
      speedSet = true;
    }
    std::string_view text;
    r.fault = in.next(text);
    if (r.fault != Fault::None) return false;
    if (slots.front().item == Item::Entry)
      *slots.front().text = text::fromCp1252(std::string(text));
    else
      r.fault = readItems(text, slots);
    return r.fault == Fault::None;
  });
  if (r) applyScreen(g, a);
  return r;
}

std::string fullPath(const std::string &folder, const std::string &name) {
  const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
  if (!folder.empty() && (folder.back() == sep || folder.back() == '/')) return folder + name;
  return folder + sep + name;
}

namespace {
bool endsWithNoCase(const std::string &s, const std::string &tail) {
  if (s.size() < tail.size()) return false;
  return text::foldCase(text::decode(s.substr(s.size() - tail.size()))) ==
         text::foldCase(text::decode(tail));
}
} // namespace

std::string saveFileName(const std::string &path) {
  return endsWithNoCase(path, ".sav") ? path : path + ".sav";
}

std::string loadFileName(const std::string &path) {
  return text::containsNoCase(path, ".sav") ? path : path + ".sav";
}

bool matchesSavePattern(const std::string &name) { return endsWithNoCase(name, ".sav"); }

} // namespace vk::persistence
