// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web module's calls, for the glue (src/web/engine.mjs): one Bridge on the
// browser's host. Texts go in and out as UTF-8; what is returned stays valid
// until the next call.
#include <emscripten.h>

#include <memory>
#include <string>

#include "web/bridge.h"
#include "web/replay.h"
#include "web/web_host.h"

// clang-format off
EM_JS(void, velmarok_show_journal, (), { Module.velmarokHooks.showJournal(); });
EM_JS(void, velmarok_voice_settings, (), { Module.velmarokHooks.voiceSettings(); });
EM_JS(void, velmarok_replay_files, (), {
  if (Module.velmarokHooks.fixtures) Module.velmarokHooks.fixtures(FS);
});
EM_JS(int, velmarok_can_speak, (), { return typeof speechSynthesis !== 'undefined' ? 1 : 0; });
// clang-format on

namespace {

vk::web::WebHost host;
std::unique_ptr<vk::web::Bridge> bridge;
// A script replayed through the page (velmarok_replay_begin): the dice it
// queues and its lines that are no player's doing.
bool replaying = false;
vk::web::ReplayDice dice;
std::unique_ptr<vk::web::Replay> replay;
std::string returned;

const char *give(std::string s) {
  returned = std::move(s);
  return returned.c_str();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void velmarok_start() {
  host.mountSaves();
  if (replaying) velmarok_replay_files();
  // Replayed, the clock is virtual: it stands still but for `wait` and `settle`.
  bridge = std::make_unique<vk::web::Bridge>(
      host, [] { return replaying ? int64_t{0} : static_cast<int64_t>(emscripten_get_now()); },
      replaying ? &dice : nullptr);
  if (replaying) replay = std::make_unique<vk::web::Replay>(*bridge, host, dice);
  bridge->showJournal = [] { velmarok_show_journal(); };
  bridge->voiceSettings = [] { velmarok_voice_settings(); };
  bridge->start(velmarok_can_speak() != 0);
}
EMSCRIPTEN_KEEPALIVE const char *velmarok_all() { return give(bridge->all()); }
EMSCRIPTEN_KEEPALIVE const char *velmarok_changes() { return give(bridge->changes()); }
EMSCRIPTEN_KEEPALIVE void velmarok_click(const char *w, const char *e) { bridge->click(w, e); }
EMSCRIPTEN_KEEPALIVE void velmarok_double_click(const char *w, const char *e, int entry) {
  bridge->doubleClick(w, e, entry);
}
EMSCRIPTEN_KEEPALIVE void velmarok_select(const char *w, const char *e, int entry) {
  bridge->select(w, e, entry);
}
EMSCRIPTEN_KEEPALIVE void velmarok_type_text(const char *w, const char *e, const char *text) {
  bridge->typeText(w, e, text);
}
EMSCRIPTEN_KEEPALIVE void velmarok_focus_gained(const char *w, const char *e) {
  bridge->focusGained(w, e);
}
EMSCRIPTEN_KEEPALIVE int velmarok_press_key(const char *w, const char *chord) {
  return bridge->pressKey(w, chord) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void velmarok_close_window(const char *w) { bridge->closeWindow(w); }
EMSCRIPTEN_KEEPALIVE void velmarok_activated(const char *w) { bridge->activated(w); }
EMSCRIPTEN_KEEPALIVE int velmarok_run() { return bridge->run(); }
EMSCRIPTEN_KEEPALIVE void velmarok_leaving() { bridge->leaving(); }
EMSCRIPTEN_KEEPALIVE const char *velmarok_journal() { return give(bridge->journal()); }
EMSCRIPTEN_KEEPALIVE const char *velmarok_map() { return give(bridge->map()); }
// The bytes of a saved game (their count from velmarok_returned_size), or null.
EMSCRIPTEN_KEEPALIVE const char *velmarok_export_save(const char *name) {
  const auto bytes = bridge->exportSave(name);
  if (!bytes) return nullptr;
  return give(*bytes);
}
// A document's paragraphs and runs from its file's bytes (web/src/game.ts: Document).
EMSCRIPTEN_KEEPALIVE const char *velmarok_document(const char *name, const char *bytes, int size) {
  return give(vk::web::documentJson(name, std::string(bytes, static_cast<size_t>(size))));
}
EMSCRIPTEN_KEEPALIVE int velmarok_returned_size() { return static_cast<int>(returned.size()); }
// The replay of a script (web/replay.h); velmarok_replay_begin comes before velmarok_start.
EMSCRIPTEN_KEEPALIVE void velmarok_replay_begin() { replaying = true; }
EMSCRIPTEN_KEEPALIVE const char *velmarok_replay_start_up() { return give(replay->startUp()); }
EMSCRIPTEN_KEEPALIVE const char *velmarok_replay_line(const char *text, int number) {
  return give(replay->line(text, number));
}
EMSCRIPTEN_KEEPALIVE const char *velmarok_replay_settle(int number) {
  return give(replay->settleNow(number));
}
EMSCRIPTEN_KEEPALIVE const char *velmarok_replay_window_of(const char *name) {
  return give(replay->windowOf(name));
}
EMSCRIPTEN_KEEPALIVE const char *velmarok_replay_top() { return give(replay->topWindow()); }
EMSCRIPTEN_KEEPALIVE int velmarok_import_save(const char *name, const char *bytes, int size) {
  return bridge->importSave(name, std::string(bytes, static_cast<size_t>(size))) ? 1 : 0;
}
}
