#include "core/game_state.h"

#include <cstdlib>

namespace vk {

const std::array<int64_t, 21> kFullLife = {0,                                 // (no kind 0)
                                           5,  3,  1, 2,  6,  0,  8,  10, 15, // 1..9 (no kind 6)
                                           50, 12, 9, 20, 30, 25, 15, 20, 20, 35, 20};

const char *charName(C c) {
  static const char *const names[] = {"fortaleza", "destreza", "percepcion", "inteligencia",
                                      "vidas",     "Label17",  "Label20",    "Label19",
                                      "Label2",    "Label4",   "monedas"};
  const int i = static_cast<int>(c);
  return i >= 0 && i < static_cast<int>(C::Count) ? names[i] : "";
}

const std::vector<std::string> &storyVariableNames() {
  static const std::vector<std::string> names = {
#define VK_X(name, type, reset, how) #name,
      VK_STORY_VARIABLES(VK_X)
#undef VK_X
  };
  return names;
}

namespace {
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

// "name(N)" -> N when name matches, else -1.
int indexOf(const std::string &text, const std::string &name) {
  if (text.size() < name.size() + 3 || text.compare(0, name.size(), name) != 0) return -1;
  if (text[name.size()] != '(' || text.back() != ')') return -1;
  const std::string digits = text.substr(name.size() + 1, text.size() - name.size() - 2);
  if (digits.empty() || digits.size() > 4) return -1;
  for (char ch : digits)
    if (ch < '0' || ch > '9') return -1;
  return std::atoi(digits.c_str());
}
} // namespace

VarRef findVariable(GameState &s, const std::string &name) {
  if (name == "sala") return ref(s.sala);
  if (name == "encuentro") return ref(s.encuentro);
  if (name == "entendido") return ref(s.entendido);
  if (name == "aguafuente") return ref(s.aguafuente);
  if (name == "oro") return ref(s.oro);
  if (int i = indexOf(name, "salaestado"); i >= 1 && i <= 350) return ref(s.salaestado[i]);
  if (int i = indexOf(name, "pvmonstruo"); i >= 1 && i <= 20) return ref(s.pvmonstruo[i]);
  for (int c = 0; c < static_cast<int>(C::Count); ++c)
    if (name == charName(static_cast<C>(c))) {
      VarRef r;
      r.type = VarRef::Char;
      r.chr = static_cast<C>(c);
      r.num = &s.valor[c];
      return r;
    }
#define VK_X(var, type, reset, how)                                                                \
  if (name == #var) return ref(s.var);
  VK_STORY_VARIABLES(VK_X)
#undef VK_X
  return {};
}

} // namespace vk
