// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmarok-catalog: prints, as a gettext template, every Spanish text that the
// game's tables hold: the windows' captions and titles as the assembled game
// defines them, the accessible names, the panels' words and tooltips, the room
// display rows, the reaction rows (answers, keyword groups, inventory entries
// named by their effects, conversation cases), the keyword lists, the refusals
// and default answers, the monsters and their rewards. Texts that live in
// functions rather than tables are marked N_() / NC_() in the code and
// extracted by xgettext; the build joins the two (velmarok-pot).
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assembly/assemble.h"
#include "combat/monsters.h"
#include "commands/reactions.h"
#include "core/accessible_texts.h"
#include "core/catalog.h"
#include "core/game.h"
#include "core/game_screen_panels.h"
#include "core/host.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "world/stages.h"

namespace {

using namespace vk;

// A host that shows nothing and reads no file: enough to assemble the game.
class QuietHost : public Host {
public:
  MsgAnswer messageBox(const std::string &, const std::string &, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }
  void beep() override {}
  std::string programFolder() override { return "/nonexistent/"; }
  std::optional<std::string> readFile(const std::string &) override { return std::nullopt; }
  void quit() override {}
};

class FixedRandom : public Random {
public:
  int draw(int) override { return 1; }
};

// The entries in the order they were first met, each with where it was met.
class Template {
public:
  void add(const std::string &context, const char *text, const std::string &where) {
    if (text == nullptr || *text == '\0' || !catalog::needsTranslation(text)) return;
    const std::string_view t(text);
    if (t.ends_with(".rtf") || t.ends_with(".txt")) return; // a document's file name
    const auto key = std::make_pair(context, std::string(text));
    auto [it, fresh] = index_.try_emplace(key, entries_.size());
    if (fresh) entries_.push_back({context, text, {}});
    std::vector<std::string> &w = entries_[it->second].where;
    if (w.size() < 4 && std::find(w.begin(), w.end(), where) == w.end()) w.push_back(where);
  }
  void print(std::ostream &out) const {
    // The template carries the project's licence header, like every file.
    // REUSE-IgnoreStart
    out << "# SPDX-FileCopyrightText: 2026 The El Velmarok developers\n"
           "# SPDX-License-Identifier: GPL-3.0-or-later\n"
           // REUSE-IgnoreEnd
           "msgid \"\"\nmsgstr \"\"\n"
           "\"Project-Id-Version: El Velmarok\\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const Entry &e : entries_) {
      out << "\n";
      for (const std::string &w : e.where)
        out << "#. " << w << "\n";
      if (!e.context.empty()) out << "msgctxt " << catalog::poQuoted(e.context) << "\n";
      out << "msgid " << catalog::poQuoted(e.text) << "\nmsgstr \"\"\n";
    }
  }

private:
  struct Entry {
    std::string context, text;
    std::vector<std::string> where;
  };
  std::vector<Entry> entries_;
  std::map<std::pair<std::string, std::string>, std::size_t> index_;
};

void addKeywords(Template &t, const char *keywords, const std::string &where) {
  if (keywords == nullptr) return;
  for (const std::string &group : catalog::keywordGroups(keywords))
    t.add(catalog::kKeywords, group.c_str(), where);
}

void addEffects(Template &t, const char *effects, const std::string &where) {
  if (effects == nullptr) return;
  for (const std::string &entry : catalog::entriesNamedIn(effects))
    t.add(catalog::kInventory, entry.c_str(), where);
}

void addRows(Template &t, std::span<const commands::Row> rows, const std::string &where) {
  for (const commands::Row &r : rows) {
    const std::string at = where + ", rooms " + r.rooms;
    std::string answer = r.answer ? r.answer : "";
    if (!answer.empty() && answer[0] == '+') answer.erase(0, 1);
    t.add("", answer.c_str(), at);
    addKeywords(t, r.keywords, at);
    addEffects(t, r.effects, at);
    addRows(t, r.cases, at + ", conversation");
  }
}

} // namespace

int main() {
  Template t;
  Scheduler timers;
  FixedRandom random;
  QuietHost host;
  std::unique_ptr<Game> g = assembledGame(timers, random, host);

  // The windows: titles, captions, list entries.
  for (int w = 0; w < static_cast<int>(W::Count); ++w) {
    const Window &win = g->ui.win(static_cast<W>(w));
    const std::string where = std::string("window ") + windowName(static_cast<W>(w));
    t.add("", win.title.c_str(), where);
    for (const Element &e : win.elements) {
      t.add("", e.text.c_str(), where + ", " + e.name);
      for (const std::string &entry : e.entries)
        t.add("", entry.c_str(), where + ", " + e.name);
    }
  }
  // What screen readers say, and the panels' words.
  for (const AccessibleText &a : accessibleTexts()) {
    const std::string where = std::string("accessible text of ") + a.window + ", " + a.element;
    t.add("", a.name, where);
    t.add("", a.description, where);
  }
  for (const panels::Exit &x : panels::kExits) {
    t.add("", x.word, "exit in words");
    t.add("", x.tip, "exit tooltip");
  }
  for (const panels::PictureButton &b : panels::kPictureButtons) {
    t.add("", b.name, "picture button");
    t.add("", b.tip, "picture button tooltip");
    t.add("", b.label, "picture button label in the terminal");
  }
  // The rooms.
  for (int stage = 1; stage <= 4; ++stage)
    for (const world::rooms::Row &r : world::displayStage(stage)) {
      std::string rooms;
      if (r.rooms.count == 0)
        rooms = std::to_string(r.rooms.first) + "-" + std::to_string(r.rooms.last);
      for (int i = 0; i < r.rooms.count; ++i)
        rooms += (i ? ", " : "") + std::to_string(r.rooms.list[i]);
      t.add("", r.text.s, "room display, stage " + std::to_string(stage) + ", rooms " + rooms);
    }
  // The commands.
  const commands::ReactionTables tables = world::reactionTables();
  for (int stage = 1; stage <= 4; ++stage) {
    const commands::Stage &s = tables.stages[static_cast<std::size_t>(stage - 1)];
    const std::string where = "reaction, stage " + std::to_string(stage);
    for (const commands::Words &w : s.words)
      t.add(catalog::kKeywords, w.alternatives,
            "keyword list \"" + std::string(w.name) + "\", stage " + std::to_string(stage));
    addRows(t, s.rows, where);
  }
  for (const commands::Refusal &r : tables.refusals) {
    t.add(catalog::kRefusalKeyword, r.keyword, "refusal");
    t.add("", r.answer, "refusal");
  }
  for (const char *answer : tables.defaultAnswers)
    t.add("", answer, "default answer");
  // The monsters.
  for (const monsters::Kind &k : monsters::all())
    t.add("", k.name, "monster " + std::to_string(k.kind));
  for (const monsters::Reward &r : monsters::rewards())
    t.add("", r.message, "reward of monster " + std::to_string(r.kind));

  t.print(std::cout);
  return 0;
}
