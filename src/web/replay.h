// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's game played from a script (scripts/web-replay.sh): the player's
// verbs are done on the page's DOM by the replay itself; what no player does
// (the set-up verbs, the dice and answers queued, the clock's `wait` and
// `settle`, the saved-game verbs) and every expectation come here, to the
// driver's own tables (script/driver.h), against the Game the page plays. The
// clock is virtual: it moves only by `wait` and `settle`. The script's own
// folder ("@/") is the saves folder, where the replay copies its files.
#pragma once

#include <string>
#include <vector>

#include "script/driver.h"
#include "web/bridge.h"
#include "web/web_host.h"

namespace vk::web {

// Queued draws first; a queued value that does not fit its draw is kept as a
// problem (it happens inside the game's turn) and told after the line.
class ReplayDice : public Random {
public:
  int draw(int n) override;
  script::ScriptRandom queued;
  std::vector<script::ScriptError> problems;
};

class Replay {
public:
  Replay(Bridge &bridge, WebHost &host, ReplayDice &dice)
      : bridge_(bridge), host_(host), dice_(dice) {}

  // The loading window's work, as the driver starts the program.
  std::string startUp();
  // One script line that is no player's doing; "" when it went well, else
  // "LINE: MESSAGE" ("LINE: error: MESSAGE" for a line the replay cannot play).
  std::string line(const std::string &text, int number);
  // What is due now runs (after each of the player's lines); a problem as for line().
  std::string settleNow(int number);
  // The own name of the window whose element `name` a script's line means
  // (as the driver looks it up), "" for none.
  std::string windowOf(const std::string &name) const;
  // The own name of the window in front, "" for none.
  std::string topWindow() const;

private:
  void perform(const script::ScriptLine &l, int number);
  void runDue(int number);
  std::string path(const std::string &written) const;

  Bridge &bridge_;
  WebHost &host_;
  ReplayDice &dice_;
};

} // namespace vk::web
