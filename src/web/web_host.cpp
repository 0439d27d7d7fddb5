// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_host.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>

// The page's side (web/src/game.ts: PageHooks), reached through
// Module.velmarokHooks; the glue (src/web/engine.mjs) sets them.

// clang-format off
EM_ASYNC_JS(int, velmarok_message_box, (const char *text, const char *title, int icon, int buttons,
                                        const char *check), {
  const icons = ['none', 'exclamation', 'question', 'critical', 'information'];
  const kinds = ['ok', 'yesno', 'yesno-nodefault'];
  const a = await Module.velmarokHooks.messageBox({
    text: UTF8ToString(text), title: UTF8ToString(title), icon: icons[icon] || 'none',
    buttons: kinds[buttons] || 'ok', check: UTF8ToString(check)});
  const answer = a.answer === 'yes' ? 1 : a.answer === 'no' ? 2 : 0;
  return answer | (a.ticked ? 4 : 0);
});

EM_JS(void, velmarok_beep, (), { Module.velmarokHooks.beep(); });
EM_JS(void, velmarok_notice, (const char *text), {
  Module.velmarokHooks.notice(UTF8ToString(text));
});
EM_JS(void, velmarok_show_map, (), { Module.velmarokHooks.showMap(); });
EM_JS(void, velmarok_quit, (), { Module.velmarokEnded = true; });

// Writes the saves folder back to IndexedDB, one write-back at a time (a
// write during one is written back after it). IndexedDB writes asynchronously
// and a page torn down at once (a plain reload) may never finish one, so what
// changed since the last write-back is first kept synchronously in local
// storage, as a journal that the next visit replays (velmarok_mount_saves).
EM_JS(void, velmarok_keep_saves, (), {
  if (Module.velmarokPersistent) Module.velmarokKeep();
});

EM_JS(char *, velmarok_setting, (const char *key), {
  const k = 'velmarok/' + UTF8ToString(key);
  let v = null;
  try { v = globalThis.localStorage ? localStorage.getItem(k) : null; } catch (e) { v = null; }
  if (v === null && Module.velmarokSettings) v = Module.velmarokSettings[k] ?? null;
  return v === null ? 0 : allocateUTF8(v);
});
EM_JS(void, velmarok_set_setting, (const char *key, const char *value), {
  const k = 'velmarok/' + UTF8ToString(key), v = UTF8ToString(value);
  (Module.velmarokSettings || (Module.velmarokSettings = {}))[k] = v;
  try { if (globalThis.localStorage) localStorage.setItem(k, v); } catch (e) { /* kept for this visit */ }
});

EM_JS(void, velmarok_download, (const char *name, const char *bytes, int size), {
  Module.velmarokHooks.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
// Asks the page for a file; it lands in /tmp/importado and its name is returned.
EM_ASYNC_JS(char *, velmarok_pick_file, (), {
  const f = await Module.velmarokHooks.pickFile('.sav');
  if (!f) return 0;
  FS.writeFile('/tmp/importado', f.bytes);
  return allocateUTF8(f.name);
});
// The saves folder: the browser's IndexedDB when it lets us keep files,
// else memory only (and the page tells the player). The journal a page torn
// down left in local storage is replayed into it first.
EM_ASYNC_JS(int, velmarok_mount_saves, (const char *lost), {
  Module.velmarokStorageLost = UTF8ToString(lost);
  const kJournal = 'velmarok/journal';
  // Every file under /saves: path -> bytes.
  Module.velmarokFolder = function() {
    const out = new Map();
    const walk = function(dir) {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        const mode = FS.stat(path).mode;
        if (FS.isDir(mode)) walk(path);
        else if (FS.isFile(mode)) out.set(path, FS.readFile(path));
      }
    };
    walk('/saves');
    return out;
  };
  const same = function(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  };
  const base64 = function(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  };
  // What differs from the last write-back: path -> base64 bytes, or null when removed.
  Module.velmarokWriteJournal = function() {
    const now = Module.velmarokFolder(), synced = Module.velmarokSaves.synced, journal = {};
    let any = false;
    now.forEach(function(bytes, path) {
      if (!same(bytes, synced.get(path))) { journal[path] = base64(bytes); any = true; }
    });
    synced.forEach(function(bytes, path) {
      if (!now.has(path)) { journal[path] = null; any = true; }
    });
    try {
      if (any) localStorage.setItem(kJournal, JSON.stringify(journal));
      else localStorage.removeItem(kJournal);
    } catch (e) { /* no room: IndexedDB alone keeps them */ }
  };
  Module.velmarokSaves = {busy: false, again: false, synced: new Map()};
  Module.velmarokKeep = function() {
    const state = Module.velmarokSaves;
    Module.velmarokWriteJournal();
    if (state.busy) { state.again = true; return; }
    state.busy = true;
    const snapshot = Module.velmarokFolder();
    FS.syncfs(false, function(err) {
      state.busy = false;
      if (err) {
        Module.velmarokHooks.notice(Module.velmarokStorageLost);
      } else {
        state.synced = snapshot;
        Module.velmarokWriteJournal();
      }
      if (state.again) { state.again = false; Module.velmarokKeep(); }
    });
  };
  FS.mkdirTree('/saves');
  let ok = false;
  if (typeof indexedDB !== 'undefined' && indexedDB && !Module.velmarokNoStorage) {
    try {
      FS.mount(IDBFS, {}, '/saves');
      ok = await new Promise(function(done) { FS.syncfs(true, function(err) { done(!err); }); });
    } catch (e) {
      ok = false;
    }
    if (!ok) { try { FS.unmount('/saves'); } catch (e) { /* it was never mounted */ } }
  }
  Module.velmarokPersistent = ok;
  if (!ok) {
    Module.velmarokHooks.notice(Module.velmarokStorageLost);
    return 0;
  }
  Module.velmarokSaves.synced = Module.velmarokFolder();
  let journal = null;
  try { journal = JSON.parse(localStorage.getItem(kJournal) || 'null'); } catch (e) { journal = null; }
  if (journal && typeof journal === 'object') {
    for (const path of Object.keys(journal)) {
      if (!path.startsWith('/saves/')) continue;
      try {
        const text = journal[path];
        if (text === null) { FS.unlink(path); continue; }
        const raw = atob(text), bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, bytes);
      } catch (e) { /* a broken entry: the rest still comes back */ }
    }
    Module.velmarokKeep();
  }
  return 1;
});
// clang-format on

namespace vk::web {

namespace {

std::string taken(char *text) {
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

} // namespace

MsgAnswer WebHost::messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                              MsgButtons buttons) {
  Check none;
  return messageBoxWithCheck(text, title, icon, buttons, none);
}

MsgAnswer WebHost::messageBoxWithCheck(const std::string &text, const std::string &title,
                                       MsgIcon icon, MsgButtons buttons, Check &check) {
  record.boxes.push_back({text, title, check.caption, icon, buttons});
  const int a = velmarok_message_box(text.c_str(), title.c_str(), static_cast<int>(icon),
                                     static_cast<int>(buttons), check.caption.c_str());
  check.ticked = !check.caption.empty() && (a & 4) != 0;
  switch (a & 3) {
  case 1:
    return MsgAnswer::Yes;
  case 2:
    return MsgAnswer::No;
  default:
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
  }
}

void WebHost::beep() {
  ++record.beeps;
  velmarok_beep();
}
void WebHost::notice(const std::string &text) { velmarok_notice(text.c_str()); }
void WebHost::quit() {
  record.ended = true;
  velmarok_quit();
}
void WebHost::showMap() { velmarok_show_map(); }

bool WebHost::mountSaves() {
  return velmarok_mount_saves(
             "Este navegador no deja guardar nada (almacenamiento rechazado o no disponible): "
             "las partidas se guardan solo mientras la página siga abierta. Usa \"Exportar...\" "
             "para llevártelas a tu equipo.") != 0;
}

void WebHost::keep() { velmarok_keep_saves(); }

bool WebHost::writeFile(const std::string &path, const std::string &bytes) {
  const bool ok = StandardFilesHost::writeFile(path, bytes);
  keep();
  return ok;
}

bool WebHost::replaceFile(const std::string &path, const std::string &bytes) {
  const bool ok = StandardFilesHost::replaceFile(path, bytes);
  keep();
  return ok;
}

files::Rotation WebHost::rotateIn(const std::vector<files::Copy> &ages, const std::string &bytes,
                                  const std::string &companionBytes, const std::string &lockFile) {
  const files::Rotation r = StandardFilesHost::rotateIn(ages, bytes, companionBytes, lockFile);
  keep();
  return r;
}

std::optional<std::string> WebHost::setting(const std::string &key) {
  char *v = velmarok_setting(key.c_str());
  if (!v) return std::nullopt;
  return taken(v);
}

void WebHost::setSetting(const std::string &key, const std::string &value) {
  velmarok_set_setting(key.c_str(), value.c_str());
}

bool WebHost::exportFile(const std::string &path) {
  const std::optional<std::string> bytes = readFile(path);
  if (!bytes) return false;
  const std::string name = std::filesystem::path(path).filename().string();
  velmarok_download(name.c_str(), bytes->data(), static_cast<int>(bytes->size()));
  return true;
}

std::optional<Host::PickedFile> WebHost::pickFile() {
  char *name = velmarok_pick_file();
  if (!name) return std::nullopt;
  PickedFile f{taken(name), readFile("/tmp/importado").value_or("")};
  std::error_code ec;
  std::filesystem::remove("/tmp/importado", ec);
  return f;
}

} // namespace vk::web
