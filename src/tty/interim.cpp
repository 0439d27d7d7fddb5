// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/interim.h"

namespace vk::tty {

// Walks the six exits in a fixed order and keeps those both enabled and shown, joined by ", ". For
// example, north and up give their two names; with none it returns "ninguna".
std::string exitsInWords(const Game &g) {
  std::string out;
  for (int e : {el::norte, el::sur, el::izquierda, el::derecha, el::subir, el::bajar})
    if (g.enabled(e) && g.shown(e))
      out += (out.empty() ? "" : ", ") + g.ui.el(W::GameScreen, e).name;
  return out.empty() ? "ninguna" : out;
}

namespace {

struct CharacterRow {
  int caption, value, raise;
};
// Each row pairs a caption element with its value element and the "+" button that raises it. A
// raise of -1 marks rows with no button, which news skips.
const CharacterRow kCharacter[] = {
    {el::StrengthCaption,     el::fortaleza,    el::RaiseStrength    },
    {el::DexterityCaption,    el::destreza,     el::RaiseDexterity   },
    {el::PerceptionCaption,   el::percepcion,   el::RaisePerception  },
    {el::IntelligenceCaption, el::inteligencia, el::RaiseIntelligence},
    {el::LifeCaption,         el::vidas,        el::RaiseMaxLife     },
    {el::ExperienceCaption,   el::Experience,   -1                   },
    {el::NextLevelCaption,    el::NextLevel,    -1                   },
    {el::LevelCaption,        el::Level,        -1                   },
    {el::GoldCaption,         el::monedas,      -1                   },
    {el::SkillPointsCaption,  el::SkillPoints,  -1                   },
};

// The slash command of each "+" button, as the plain screen takes it.
const char *raiseCommand(int button) {
  // Only RaiseMaxLife reaches the default among kCharacter's buttons.
  switch (button) {
  case el::RaiseStrength:
    return "/fortaleza";
  case el::RaiseDexterity:
    return "/destreza";
  case el::RaisePerception:
    return "/percepcion";
  case el::RaiseIntelligence:
    return "/inteligencia";
  default:
    return "/vida";
  }
}

} // namespace

std::vector<std::string> Narration::news(const Game &g) {
  std::vector<std::string> out;
  // Reports a piece only when there is no stored value or the stored value differs, then stores
  // the new one. An empty line updates the memory without output, so raises going empty is silent.
  const auto look = [&](const std::string &what, const std::string &now, const std::string &line) {
    auto it = last_.find(what);
    if (it != last_.end() && it->second == now) return false;
    last_[what] = now;
    if (!line.empty()) out.push_back(line);
    return true;
  };
  const auto t = [&](int e) -> const std::string & { return g.text(e); };

  const bool newRoom = look("description", t(el::Description), t(el::Description));
  // Forgetting the exits makes a new room repeat its exits line even when it matches the last
  // room's.
  if (newRoom) last_.erase("exits");
  look("exits", exitsInWords(g), "Salidas: " + exitsInWords(g) + ".");
  look("answer", t(el::AnswerBox), t(el::AnswerBox));
  // The roll and dice keys are erased while their text is empty, so the same roll or dice
  // appearing again is narrated anew.
  if (!t(el::RollKind).empty())
    look("roll", t(el::RollKind), t(el::RollCaption) + " " + t(el::RollKind));
  else
    last_.erase("roll");
  if (!t(el::DiceLog).empty())
    look("dice", t(el::DiceLog) + t(el::DiceTotal), t(el::DiceLog) + "  " + t(el::DiceTotal));
  else
    last_.erase("dice");

  std::string sheet, raises;
  for (const CharacterRow &r : kCharacter) {
    sheet += (sheet.empty() ? "" : "  ") + t(r.caption) + " " + t(r.value);
    // Life reads as current, separator, maximum.
    if (r.value == el::vidas) sheet += t(el::LifeSeparator) + t(el::MaxLife);
    if (r.raise >= 0 && g.usable(W::GameScreen, r.raise))
      raises += std::string(raises.empty() ? "" : ", ") + raiseCommand(r.raise) + " " +
                g.ui.el(W::GameScreen, r.raise).text;
  }
  look("character", sheet, sheet);
  look("raises", raises, raises.empty() ? "" : "Puedes subir: " + raises + ".");

  std::string items;
  const auto &entries = g.ui.el(W::GameScreen, el::InventoryList).entries;
  for (const std::string &item : entries)
    items += (items.empty() ? "" : ", ") + item;
  // An empty inventory still prints its caption, with "-" in place of items.
  look("inventory", items, t(el::InventoryCaption) + " " + (items.empty() ? "-" : items));
  return out;
}

} // namespace vk::tty
