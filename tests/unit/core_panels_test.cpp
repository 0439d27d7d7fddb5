// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tables every front end draws the game screen's panels from, and what
// screen readers say of each control, held against the windows' element
// tables: a panel's table covers its panel, and every control the windows
// show without a caption of words has a name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/accessible_texts.h"
#include "core/game_screen_panels.h"
#include "script/driver.h"

namespace vk {
namespace {

// The program as the driver assembles it, before it starts: every window
// with its elements as they are at start.
struct Fresh {
  script::Driver d;
  Game &g = *d.game;
};

const Element &at(const Game &g, int e) { return g.ui.el(W::GameScreen, e); }

// The elements of a panel of the game screen, in the order of its table.
std::vector<int> panelOf(const Game &g, const std::string &panel) {
  std::vector<int> out;
  const Window &win = g.ui.win(W::GameScreen);
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
    if (win.elements[e].parent == panel) out.push_back(e);
  return out;
}

bool named(const Game &g, W w, int e) {
  return accessibleText(g.ui.win(w).name, g.ui.el(w, e).name) != nullptr;
}

TEST(Panels, TheExitTableIsTheExitPanel) {
  Fresh p;
  std::vector<int> rows, words, chords;
  std::set<std::string> seenWords, seenChords;
  for (const panels::Exit &x : panels::kExits) {
    rows.push_back(x.element);
    EXPECT_EQ(at(p.g, x.element).kind, Kind::Button) << x.word;
    // The plain screen tells the exits by their words and scripts walk with
    // them (`go norte`): they are the buttons' own names.
    EXPECT_EQ(at(p.g, x.element).name, x.word);
    EXPECT_TRUE(seenChords.insert(x.chord).second) << x.chord;
    EXPECT_EQ(panels::exitOf(x.element), &x);
    EXPECT_TRUE(named(p.g, W::GameScreen, x.element)) << x.word;
  }
  EXPECT_EQ(rows, panelOf(p.g, "exits"));
  EXPECT_EQ(panels::exitOf(el::ConfirmButton), nullptr);
}

TEST(Panels, ExitsInWordsNameTheOpenExits) {
  Fresh p;
  for (const panels::Exit &x : panels::kExits)
    p.g.disable(x.element);
  EXPECT_EQ(panels::exitsInWords(p.g), "ninguna");
  p.g.enable(el::ExitSouth);
  EXPECT_EQ(panels::exitsInWords(p.g), "sur");
  p.g.enable(el::ExitDown);
  p.g.enable(el::ExitNorth);
  EXPECT_EQ(panels::exitsInWords(p.g), "norte, sur, bajar");
  p.g.hide(el::ExitSouth);
  EXPECT_EQ(panels::exitsInWords(p.g), "norte, bajar");
}

TEST(Panels, TheCharacterTableCoversItsPanel) {
  Fresh p;
  std::map<int, int> uses;
  std::vector<int> raises;
  for (const panels::CharacterRow &r : panels::kCharacter) {
    const std::string row = at(p.g, r.caption).name;
    EXPECT_EQ(at(p.g, r.caption).kind, Kind::Label) << row;
    EXPECT_EQ(at(p.g, r.value).kind, Kind::Label) << row;
    EXPECT_TRUE(named(p.g, W::GameScreen, r.value)) << row;
    EXPECT_EQ(r.slash < 0, r.maximum < 0) << row;
    for (int e : {r.caption, r.value, r.slash, r.maximum, r.raise})
      if (e >= 0) ++uses[e];
    if (r.maximum >= 0) {
      EXPECT_TRUE(named(p.g, W::GameScreen, r.maximum)) << row;
    }
    if (r.raise >= 0) {
      EXPECT_EQ(at(p.g, r.raise).kind, Kind::Button) << row;
      EXPECT_TRUE(named(p.g, W::GameScreen, r.raise)) << row;
      raises.push_back(r.raise);
    }
  }
  // Every element of the panel is in one row, once.
  for (int e : panelOf(p.g, "character"))
    EXPECT_EQ(uses[e], 1) << at(p.g, e).name;
  EXPECT_EQ(uses.size(), panelOf(p.g, "character").size());
  EXPECT_TRUE(std::equal(raises.begin(), raises.end(), panels::raiseButtons().begin(),
                         panels::raiseButtons().end()));
}

TEST(Panels, EveryPictureButtonHasARowAndItsName) {
  Fresh p;
  const Window &win = p.g.ui.win(W::GameScreen);
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e) {
    const Element &x = win.elements[e];
    const bool picture = x.kind == Kind::Button && !x.picture.empty();
    EXPECT_EQ(panels::pictureButtonOf(e) != nullptr, picture) << x.name;
  }
  for (const panels::PictureButton &b : panels::kPictureButtons) {
    const AccessibleText *t = accessibleText("Form2", at(p.g, b.element).name);
    ASSERT_NE(t, nullptr) << b.name;
    EXPECT_STREQ(t->name, b.name);
    // A button without a caption of its own needs a label in the terminal.
    if (at(p.g, b.element).text.empty()) {
      EXPECT_STRNE(b.label, "") << b.name;
    }
  }
}

TEST(AccessibleTexts, EveryRowNamesAnElementOnce) {
  Fresh p;
  std::set<std::pair<std::string, std::string>> seen;
  for (const AccessibleText &t : accessibleTexts()) {
    EXPECT_TRUE(seen.insert({t.window, t.element}).second) << t.window << "/" << t.element;
    EXPECT_STRNE(t.name, "") << t.window << "/" << t.element;
    EXPECT_STRNE(t.description, "") << t.window << "/" << t.element;
    if (std::string(t.window) == "Mapa") continue; // the map window is the window's own
    bool found = false;
    for (int w = 0; w < static_cast<int>(W::Count); ++w)
      if (p.g.ui.win(static_cast<W>(w)).name == t.window)
        found = p.g.ui.win(static_cast<W>(w)).find(t.element) >= 0;
    EXPECT_TRUE(found) << t.window << "/" << t.element;
  }
}

// A control shown without a caption of words: a box, a list, a picture, a
// button with a picture or with none, a label the game fills. Pictures over
// the room picture are part of it; menus carry their captions.
bool wordless(const Element &x) {
  switch (x.kind) {
  case Kind::TextBox:
  case Kind::List:
  case Kind::RoomPicture:
  case Kind::Progress:
  case Kind::RichText:
  case Kind::FileList:
    return true;
  case Kind::Button:
    return x.text.empty() || !x.picture.empty();
  case Kind::Label:
    return x.text.empty() && x.visible;
  default:
    return false;
  }
}

TEST(AccessibleTexts, EveryControlWithoutACaptionHasAName) {
  Fresh p;
  for (int w = 0; w < static_cast<int>(W::Count); ++w) {
    const Window &win = p.g.ui.win(static_cast<W>(w));
    for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
      if (wordless(win.elements[e])) {
        EXPECT_TRUE(named(p.g, static_cast<W>(w), e)) << win.name << "/" << win.elements[e].name;
      }
  }
}

} // namespace
} // namespace vk
