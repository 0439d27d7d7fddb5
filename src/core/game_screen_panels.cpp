// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game_screen_panels.h"

#include "core/catalog.h"
#include "core/game.h"

namespace vk::panels {

namespace {

// Lists the "+" buttons of kCharacter in row order, skipping rows whose raise is -1; the inner
// lambda counts them first so the array's size is fixed at compile time, e.g. the five Left rows
// have a button and the five Right rows have -1, giving five entries.
constexpr auto kRaises = [] {
  constexpr std::size_t n = [] {
    std::size_t count = 0;
    for (const CharacterRow &r : kCharacter)
      count += r.raise >= 0 ? 1 : 0;
    return count;
  }();
  // The counting pass and this filling pass use the same `raise >= 0` test, so `i` never passes
  // `n`.
  std::array<int, n> out{};
  std::size_t i = 0;
  for (const CharacterRow &r : kCharacter)
    if (r.raise >= 0) out[i++] = r.raise;
  return out;
}();

} // namespace

const Exit *exitOf(int element) {
  for (const Exit &x : kExits)
    if (x.element == element) return &x;
  return nullptr;
}

// Joins the translated words of exits that are both enabled and shown with ", ", in kExits order.
std::string exitsInWords(const Game &g) {
  std::string out;
  for (const Exit &x : kExits)
    if (g.enabled(x.element) && g.shown(x.element))
      out +=
          (out.empty() ? "" : ", ") + catalog::inLanguage(g.language(), std::string_view(x.word));
  return out.empty() ? catalog::inLanguage(g.language(), std::string_view(N_("ninguna"))) : out;
}

// The span views a static array, so it stays valid for the whole run.
std::span<const int> raiseButtons() { return kRaises; }

const PictureButton *pictureButtonOf(int element) {
  for (const PictureButton &b : kPictureButtons)
    if (b.element == element) return &b;
  return nullptr;
}

std::string tipIn(const PictureButton &b, Language language) {
  return catalog::inLanguage(language, tipOf(b));
}

std::string tipIn(const Exit &x, Language language) { return catalog::inLanguage(language, x.tip); }

std::string tooltipOf(W w, int element, Language language) {
  // Only the game screen has these tooltips; exits are looked up before picture buttons, so an
  // element found in both tables gets the exit's tip.
  if (w != W::GameScreen) return "";
  if (const Exit *x = exitOf(element)) return tipIn(*x, language);
  if (const PictureButton *b = pictureButtonOf(element)) return tipIn(*b, language);
  return "";
}

const PictureOver *pictureOverOf(int element) {
  for (const PictureOver &p : kPicturesOver)
    if (p.element == element) return &p;
  return nullptr;
}

} // namespace vk::panels
