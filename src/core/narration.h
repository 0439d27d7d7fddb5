// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The narration: the story of the game as it is told, in order. It watches the
// game screen's texts and tells what changed once the game has nothing more to
// do at the moment (a room's display, a command's stages and a fight's turn
// each end in one telling), and every message box as it comes up. The window
// reads the tellings aloud, the journal keeps them, the script driver checks
// them. It only looks: nothing it does changes the game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/screen.h"
#include "core/timers.h"

namespace vk {

class Game;

// Callbacks that come and go: add() gives the number remove() takes.
template <typename... Args> class Listeners {
public:
  using Fn = std::function<void(Args...)>;
  int add(Fn f) {
    fns_.emplace_back(++last_, std::move(f));
    return last_;
  }
  void remove(int id) {
    std::erase_if(fns_, [id](const auto &p) { return p.first == id; });
  }
  void operator()(Args... args) const {
    const auto copy = fns_; // a callback may add or remove others
    for (const auto &p : copy)
      p.second(args...);
  }

private:
  std::vector<std::pair<int, Fn>> fns_;
  int last_ = 0;
};

// What a part of a telling is, in the order a telling lists its parts.
enum class Told {
  NewGame,     // a new game began
  Loaded,      // a saved game was loaded
  Command,     // the player's own command (Vale, F3) or choice (Seguir): never read aloud
  Description, // the room's description, on arrival or when it changes
  Rolls,       // the player's dice: "Atacar (3D): 3 + 4 + 6 = 13"
  Answer,      // the answer box: answers, encounter prompts, outcomes, the monster's turn
  Level,       // a level gained: its number
  Message,     // a message box's text (`title` holds its title)
};

struct Telling {
  Told what;
  std::string text;
  std::string title = {};
};
using Tellings = std::vector<Telling>;

// What a reader hears of a part of a telling other than a message: the rolls
// and a level after their captions ("Atacar (3D): ...", "Nivel: 4"), the
// description and the answer as they are, and nothing of a new game, a load or
// the player's own command. Each front end frames a message box its own way.
std::string heardOf(const Game &g, const Telling &t);

class Narration : public ScreenObserver {
public:
  explicit Narration(Game &g);

  // Every telling, as it is told.
  Listeners<const Tellings &> told;
  // The player asked for the voice's settings (voice, rate, pitch, volume).
  Listeners<> voiceSettingsRequested;

  // What speech reads of a telling: its description, answer and message
  // parts, one blank between them; empty when it has none.
  static std::string spoken(const Tellings &t);
  // The last text given to speech in this run (empty: none yet).
  const std::string &lastSpoken() const { return lastSpoken_; }

  // ---- what the game tells it ----
  // A command (Vale, F3) or a choice (Seguir) confirmed, before it runs.
  void confirmed(const std::string &command);
  // A message box about to come up: it is told at once, after what was pending.
  void messageBox(const std::string &text, const std::string &title);
  // A turn of the scheduler ran timer `t`.
  void turnEnded(Timer t);
  // Tells what changed, when nothing more is due now.
  void settled();

  // Whether the window can speak: the speech items follow it.
  void setSpeechAvailable(bool available);

  void changed(W w, int e, Prop p) override;

private:
  // Tells what is pending, then `extra`.
  void tell(Tellings extra);
  Tellings pending();

  Game &g_;
  bool description_ = false, answer_ = false, rolls_ = false, level_ = false;
  bool wholeDescription_ = false, wholeAnswer_ = false; // told even when unchanged
  Tellings marks_;                                      // new game, load and commands, in order
  std::string seenDescription_, seenAnswer_, seenRolls_;
  std::string rollKind_; // the dice panel's roll when its dice began to change
  int64_t seenLevel_ = 0;
  int seenRoom_ = -1;
  bool screenShown_ = false;
  std::string lastSpoken_;
};

} // namespace vk
