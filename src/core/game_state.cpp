// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game_state.h"

#include <cstdlib>
#include <type_traits>

namespace vk {

// Out-of-range values, C::Count included, give "" rather than indexing past kCharNames.
const char *charName(C c) {
  const int i = static_cast<int>(c);
  return i >= 0 && i < static_cast<int>(C::Count) ? kCharNames[i] : "";
}

namespace {
// The overload picks the type tag from the parameter's type; at() may retag the result afterwards.
VarRef ref(int16_t &x) {
  VarRef r;
  r.type = VarRef::I16;
  r.i16 = &x;
  return r;
}
VarRef ref(int64_t &x) {
  VarRef r;
  r.type = VarRef::Num;
  r.num = &x;
  return r;
}

// Each row's place in a GameState `s` (at index `i`), its character value
// and the type of its references.
// clang-format off
#define VK_PLACE_story(name)    s.name
// The `where` column of each row picks where its variable lives: story and field rows are plain
// members, rooms and monsters rows are arrays indexed by `i`, and value rows are entries of
// `s.valor` found by the variable's own name.
#define VK_PLACE_field(name)    s.name
#define VK_PLACE_rooms(name)    s.name[i]
#define VK_PLACE_monsters(name) s.name[i]
#define VK_PLACE_value(name)    s.valor[static_cast<int>(charNamed(#name))]
// C::Count means "no character"; at() checks for it, and only value rows carry a real character.
#define VK_CHAR_story(name)     C::Count
#define VK_CHAR_field(name)     C::Count
#define VK_CHAR_rooms(name)     C::Count
#define VK_CHAR_monsters(name)  C::Count
#define VK_CHAR_value(name)     charNamed(#name)
#define VK_TYPE_story(type)     typeOf<type>()
#define VK_TYPE_field(type)     typeOf<type>()
#define VK_TYPE_rooms(type)     typeOf<type>()
#define VK_TYPE_monsters(type)  typeOf<type>()
// Value rows are typed Char whatever type the table gives them.
#define VK_TYPE_value(type)     VarRef::Char
#define VK_SAVED_yes            true
#define VK_SAVED_no             false
// clang-format on

template <class T> constexpr VarRef::Type typeOf() {
  // Only int16_t maps to I16; every other type is reported as Num.
  return std::is_same_v<T, int16_t> ? VarRef::I16 : VarRef::Num;
}

// The variable at `place`, whose type must be the table's `T`.
template <class T> VarRef at(C chr, T &place) {
  VarRef r = ref(place);
  // For a character value the pointer set by ref() is kept, but the tag becomes Char and the
  // character is recorded.
  if (chr != C::Count) {
    r.type = VarRef::Char;
    r.chr = chr;
  }
  return r;
}

// One row per VK_VARIABLES entry, holding its name, type, start, reset rule, saved flag, place and
// character, plus a lambda that returns a reference to that variable inside a given state at index
// `i`; `i` goes unused for places that are not arrays.
constexpr Variable kVariables[] = {
#define VK_X(name, type, start, reset, saved, where)                                               \
  {#name,                                                                                          \
   VK_TYPE_##where(type),                                                                          \
   start,                                                                                          \
   Variable::Reset::reset,                                                                         \
   VK_SAVED_##saved,                                                                               \
   Variable::Where::where,                                                                         \
   VK_CHAR_##where(name),                                                                          \
   [](GameState &s, [[maybe_unused]] int i) {                                                      \
     return at<type>(VK_CHAR_##where(name), VK_PLACE_##where(name));                               \
   }},
    VK_VARIABLES(VK_X)
#undef VK_X
};

#undef VK_PLACE_story
#undef VK_PLACE_field
#undef VK_PLACE_rooms
#undef VK_PLACE_monsters
#undef VK_PLACE_value
#undef VK_CHAR_story
#undef VK_CHAR_field
#undef VK_CHAR_rooms
#undef VK_CHAR_monsters
#undef VK_CHAR_value
#undef VK_TYPE_story
#undef VK_TYPE_field
#undef VK_TYPE_rooms
#undef VK_TYPE_monsters
#undef VK_TYPE_value
#undef VK_SAVED_yes
#undef VK_SAVED_no

// "name(N)" -> N when name matches, else -1.
int indexOf(std::string_view text, std::string_view name) {
  // The text must hold at least the name, "(", one digit and ")", hence `+ 3`; e.g. "sala(12)"
  // with name "sala" has size 8 ≥ 7, '(' at 4 and ')' at the end, so the digits are substr(5, 2) =
  // "12", giving 12.
  if (text.size() < name.size() + 3 || text.substr(0, name.size()) != name) return -1;
  if (text[name.size()] != '(' || text.back() != ')') return -1;
  const std::string digits(text.substr(name.size() + 1, text.size() - name.size() - 2));
  // At most four digits, so the value stays at or below 9999.
  if (digits.empty() || digits.size() > 4) return -1;
  for (char ch : digits)
    if (ch < '0' || ch > '9') return -1;
  return std::atoi(digits.c_str());
}
} // namespace

std::span<const Variable> variables() { return kVariables; }

VarId variableNamed(std::string_view name) {
  // The first row in table order that matches wins; a plain row needs the exact name and gets
  // index 0, while an indexed row needs "name(N)" with N from 1 to lastIndex().
  for (const Variable &v : kVariables) {
    if (!v.indexed()) {
      if (name == v.name) return {&v, 0};
    } else if (int i = indexOf(name, v.name); i >= 1 && i <= v.lastIndex()) {
      return {&v, i};
    }
  }
  // A default VarId when no row matches.
  return {};
}

VarRef findVariable(GameState &s, const std::string &name) { return variableNamed(name).in(s); }

const std::vector<std::string> &storyVariableNames() {
  // Built once on first use; the names follow table order.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Variable &v : kVariables)
      if (v.where == Variable::Where::story) out.push_back(v.name);
    return out;
  }();
  return names;
}

} // namespace vk
