// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saved games: the writer and reader stages of the game screen, and the save
// and load dialogs that open their files.
#include "persistence/savegame.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "core/catalog.h"
#include "core/game.h"
#include "core/text.h"
#include "persistence/autosave.h"
#include "persistence/map_file.h"
#include "persistence/save_format.h"

namespace vk::persistence {

namespace {

const char *const kAttention = N_("¡Atención!");
const char *const kWriteFailed =
    N_("Se ha producido un error mientras se gravaba el archivo.Asegurese "
       "que el disco no esté lleno,o protegido contra escritura.");
const char *const kReadFailed =
    N_("Se ha producido un error mientras se cargaba el archivo.Asegurese "
       "que el archivo no esté dañado.");
const char *const kCannotSave = N_("No se puede grabar el archivo.Compruebe que el disco no está "
                                   "lleno,y que el archivo elegido no sea de solo lectura.");
const char *const kCannotLoad =
    N_("No se puede cargar el archivo.Compruebe que el archivo exista,y que no este dañado.");
const char *const kCannotLoadPicked =
    N_("No se puede cargar el archivo.Comprueve que el archivo no está dañado.");
const char *const kOverwrite = N_("Este archivo ya existe.¿Seguro que quiere grabar en él?");

// clang-format off
const ElementSpec kDialog[] = {
  // name        kind            text        en    vis    parent key       pic max
  {"Drive1",   Kind::FileList, "",         true, true,  "",    "",       "", 0},
  {"Dir1",     Kind::FileList, "",         true, true,  "",    "",       "", 0},
  {"File1",    Kind::FileList, "",         true, true,  "",    "",       "", 0},
  {"Text1",    Kind::TextBox,  "",         true, true,  "",    "",       "", 40},
  {"Command1", Kind::Button,   "Aceptar",  true, true,  "",    "Enter",  "", 0},
  {"Command2", Kind::Button,   "Cancelar", true, true,  "",    "Escape", "", 0},
  {"Text2",    Kind::TextBox,  "",         true, false, "",    "",       "", 0},
  {"Command3", Kind::Button,   "Exportar...", true, false, "", "",       "", 0},
  {"Command4", Kind::Button,   "Importar...", true, false, "", "",       "", 0},
};
// clang-format on
static_assert(sizeof kDialog / sizeof kDialog[0] == dialog::E_COUNT);

// What the dialogs hand to the stages, and whether each dialog exists yet,
// kept for each game (install starts it afresh).
struct Files {
  bool created[2] = {false, false};       // Form5, Form6
  std::optional<std::string> saveTarget;  // the file the save dialog opened
  std::optional<std::string> loadedBytes; // the file the load dialog opened
  std::set<int> loadedMap;                // the rooms of its companion file
};
Files &files(Game &g) { return g.part<Files>(); }

int dialogIndex(W w) { return w == W::SaveDialog ? 0 : 1; }
bool isDialog(W w) { return w == W::SaveDialog || w == W::LoadDialog; }
Timer setupTimer(W w) {
  return w == W::SaveDialog ? Timer::SaveDialogSetup : Timer::LoadDialogSetup;
}

void exclaim(Game &g, const char *text) {
  g.messageBox(text, kAttention, MsgIcon::Exclamation, MsgButtons::Ok);
}

const std::string &nameBox(Game &g, W w) { return g.ui.el(w, dialog::NameBox).text; }
void clearNameBox(Game &g, W w) { g.ui.setText(w, dialog::NameBox, ""); }
const std::string &folderOf(Game &g, W w) { return g.ui.el(w, dialog::Folders).text; }

// The entry `entry` of a list, or nothing.
std::optional<std::string> entryOf(Game &g, W w, int list, int entry) {
  const auto &entries = g.ui.el(w, list).entries;
  if (entry < 0 || entry >= static_cast<int>(entries.size())) return std::nullopt;
  return entries[entry];
}

void sortNames(std::vector<std::string> &names) {
  std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
    const std::u32string x = text::foldCase(text::decode(a)), y = text::foldCase(text::decode(b));
    return x != y ? x < y : a < b;
  });
}

// ---- the lists ---------------------------------------------------------------------

// A dialog is created the first time it is shown or its file list refreshed:
// the drive list fills itself and the first-showing setup is armed.
void create(Game &g, W w) {
  bool &created = files(g).created[dialogIndex(w)];
  if (created) return;
  created = true;
  g.ui.setEntries(w, dialog::Drives, g.host.drives());
  for (int e : {dialog::Export, dialog::Import})
    g.ui.setVisible(w, e, g.host.exchangesFiles());
  g.timers.arm(setupTimer(w));
}

void refreshFiles(Game &g, W w) {
  create(g, w);
  g.ui.setEntries(w, dialog::Files, savedGames(g, g.ui.el(w, dialog::Files).text));
}

// A change of the folder list: its path and subfolders, and the file list follows.
void setFolder(Game &g, W w, const std::string &path) {
  std::filesystem::path p(path);
  if (p.has_relative_path() && !p.has_filename()) p = p.parent_path(); // no trailing separator
  const std::string folder = p.string();
  std::vector<std::string> subfolders;
  if (auto entries = g.host.listFolder(folder))
    for (const FolderEntry &e : *entries)
      if (e.folder && !e.name.empty() && e.name[0] != '.') subfolders.push_back(e.name);
  sortNames(subfolders);
  if (p.has_relative_path()) subfolders.insert(subfolders.begin(), "..");
  g.ui.setText(w, dialog::Folders, folder);
  g.ui.setEntries(w, dialog::Folders, std::move(subfolders));
  g.ui.setText(w, dialog::Files, folder);
  refreshFiles(g, w);
}

// The drive of a folder: the longest drive that holds it.
std::string driveOf(Game &g, W w, const std::string &folder) {
  std::string best;
  for (const std::string &d : g.ui.el(w, dialog::Drives).entries) {
    const std::filesystem::path rel = std::filesystem::path(folder).lexically_relative(d);
    const bool inside = !rel.empty() && *rel.begin() != "..";
    if (inside && d.size() > best.size()) best = d;
  }
  return best;
}

// First showing: the saves folder, its "*.sav" files, and for the save dialog
// the focus in the name box. Runs once.
void setup(Game &g, W w) {
  g.ui.setText(w, dialog::ProgramFolder, g.host.programFolder());
  const std::string folder = g.host.savesFolder();
  setFolder(g, w, folder);
  g.ui.setText(w, dialog::Drives, driveOf(g, w, folder));
  if (w == W::SaveDialog) g.ui.setFocus(w, dialog::NameBox);
  g.timers.disarm(setupTimer(w));
}

void openFolder(Game &g, W w, int entry) {
  const auto name = entryOf(g, w, dialog::Folders, entry);
  if (!name) return;
  const std::filesystem::path here(folderOf(g, w));
  setFolder(g, w, *name == ".." ? here.parent_path().string() : fullPath(here.string(), *name));
}

// ---- handing the file to the stages ------------------------------------------------

void focusGameScreen(Game &g) {
  g.ui.enableWindow(W::GameScreen, true);
  g.focusGained(W::GameScreen, -1);
}

bool openForWriting(Game &g, const std::string &path) {
  if (!g.host.openForWriting(path)) return false;
  files(g).saveTarget = path;
  return true;
}

std::optional<std::string> openForReading(Game &g, const std::string &path) {
  std::optional<std::string> bytes = g.host.readFileHead(path, kMaxFileBytes);
  // The map beside it: missing or damaged, the map is empty.
  if (bytes) {
    const auto map = g.host.readFileHead(mapFileName(path), kMaxMapBytes + 1);
    const auto rooms = map ? readMap(*map) : std::nullopt;
    files(g).loadedMap = rooms ? *rooms : std::set<int>{};
  }
  return bytes;
}

// The save file is open: the dialog goes and the writer runs on the next turn.
void startWriter(Game &g) {
  clearNameBox(g, W::SaveDialog);
  refreshFiles(g, W::SaveDialog);
  g.ui.showWindow(W::SaveDialog, false);
  focusGameScreen(g);
  g.timers.arm(Timer::SaveWriter);
}

// The load file is open: the game screen comes to the front and the reader
// runs on the next turn. False when the game in progress could not be kept and
// the player went back to it: nothing changes then.
bool startReader(Game &g, std::string bytes) {
  // The game in progress is kept before the loaded one takes its place.
  if (!g.keepGame(Game::Going::Replaced)) return false;
  clearNameBox(g, W::LoadDialog);
  refreshFiles(g, W::LoadDialog);
  g.ui.showWindow(W::LoadDialog, false);
  g.ui.enableWindow(W::MainMenu, true);
  g.ui.showWindow(W::MainMenu, false);
  if (!g.ui.win(W::GameScreen).visible) g.ui.showWindow(W::GameScreen, true);
  focusGameScreen(g);
  files(g).loadedBytes = std::move(bytes);
  g.timers.arm(Timer::SaveReader);
  return true;
}

// ---- the stages ----------------------------------------------------------------------

void writerStage(Game &g) {
  Files &f = files(g);
  if (f.saveTarget) {
    const std::string path = *f.saveTarget;
    f.saveTarget.reset();
    if (!writeSavedGame(g, path)) exclaim(g, kWriteFailed);
  }
  g.timers.disarm(Timer::SaveWriter);
}

void readerStage(Game &g) {
  Files &f = files(g);
  if (f.loadedBytes) {
    const std::string bytes = std::move(*f.loadedBytes);
    f.loadedBytes.reset();
    if (readGame(g, bytes)) {
      g.st.visitedRooms = std::move(f.loadedMap);
      autosave::gameBegins(g);
      g.startDisplay();
    } else {
      autosave::gameGone(g);
      exclaim(g, kReadFailed);
      g.ui.showWindow(W::MainMenu, true);
      g.ui.showWindow(W::GameScreen, false);
    }
  }
  g.timers.disarm(Timer::SaveReader);
}

// ---- the save dialog -----------------------------------------------------------------

void saveAccept(Game &g) {
  const std::string name = nameBox(g, W::SaveDialog);
  if (!name.empty()) {
    const std::string full = fullPath(folderOf(g, W::SaveDialog), name);
    g.ui.setText(W::SaveDialog, dialog::NameBox, full);
    if (openForWriting(g, saveFileName(full))) {
      startWriter(g);
    } else {
      exclaim(g, kCannotSave);
      clearNameBox(g, W::SaveDialog);
    }
  }
  refreshFiles(g, W::LoadDialog); // a new saved game shows in the load dialog
}

void saveOverPicked(Game &g, int entry) {
  const auto name = entryOf(g, W::SaveDialog, dialog::Files, entry);
  if (!name) return;
  const MsgAnswer a = g.messageBox(kOverwrite, kAttention, MsgIcon::Question, MsgButtons::YesNo);
  if (a != MsgAnswer::Yes) {
    clearNameBox(g, W::SaveDialog);
  } else if (openForWriting(g, fullPath(folderOf(g, W::SaveDialog), *name))) {
    startWriter(g);
  } else {
    exclaim(g, kCannotSave);
    clearNameBox(g, W::SaveDialog);
  }
  refreshFiles(g, W::LoadDialog);
}

void saveCancel(Game &g) {
  focusGameScreen(g);
  g.ui.showWindow(W::SaveDialog, false);
  clearNameBox(g, W::SaveDialog);
}

// ---- the load dialog -----------------------------------------------------------------

void loadNamed(Game &g, const std::string &path) {
  g.ui.setText(W::LoadDialog, dialog::NameBox, path);
  if (auto bytes = openForReading(g, path)) {
    startReader(g, std::move(*bytes));
  } else {
    exclaim(g, kCannotLoad);
    clearNameBox(g, W::LoadDialog);
  }
}

void loadAccept(Game &g) {
  const std::string name = nameBox(g, W::LoadDialog);
  if (name.empty()) return;
  loadNamed(g, loadFileName(fullPath(folderOf(g, W::LoadDialog), name)));
}

void loadPicked(Game &g, int entry) {
  const auto name = entryOf(g, W::LoadDialog, dialog::Files, entry);
  if (!name) return;
  const std::string path = fullPath(folderOf(g, W::LoadDialog), *name);
  g.ui.setText(W::LoadDialog, dialog::NameBox, path);
  if (auto bytes = openForReading(g, path)) {
    startReader(g, std::move(*bytes));
  } else {
    exclaim(g, kCannotLoadPicked);
    clearNameBox(g, W::LoadDialog);
  }
}

void loadCancel(Game &g) {
  if (g.ui.win(W::GameScreen).visible) focusGameScreen(g);
  if (g.ui.win(W::MainMenu).visible) {
    g.ui.enableWindow(W::MainMenu, true);
    g.focusGained(W::MainMenu, -1);
  }
  g.ui.showWindow(W::LoadDialog, false);
  clearNameBox(g, W::LoadDialog);
}

// A drive picked in Drive1.
void chooseDrive(Game &g, W w, int entry) {
  if (!isDialog(w)) return;
  const auto drive = entryOf(g, w, dialog::Drives, entry);
  if (!drive) return;
  g.ui.setText(w, dialog::Drives, *drive);
  setFolder(g, w, *drive);
}

// A single click on a File1 entry: its name goes to the name box.
void clickFile(Game &g, W w, int entry) {
  if (!isDialog(w)) return;
  if (const auto name = entryOf(g, w, dialog::Files, entry))
    g.ui.setText(w, dialog::NameBox, *name);
}

// ---- files taken out and brought in ---------------------------------------------------

// "Exportar...": the file named in the name box goes to the player.
void exportNamed(Game &g, W w) {
  if (!g.host.exchangesFiles()) return;
  const std::string name = nameBox(g, w);
  if (name.empty()) return;
  if (!g.host.exportFile(loadFileName(fullPath(folderOf(g, w), name)))) exclaim(g, kCannotLoad);
}

// "Importar...": a file the player picks comes in.
void importPicked(Game &g, W w) {
  if (!g.host.exchangesFiles()) return;
  if (auto picked = g.host.pickFile()) importSavedGame(g, w, picked->name, picked->bytes);
}

} // namespace

bool importSavedGame(Game &g, W w, const std::string &name, const std::string &bytes) {
  create(g, w);
  // Only the name: a folder in it (with either separator) is none of ours.
  const std::string base = name.substr(name.find_last_of("/\\") + 1);
  if (base.empty() || base == "." || base == "..") {
    exclaim(g, kCannotSave);
    return false;
  }
  const std::string folder = folderOf(g, w).empty() ? g.host.savesFolder() : folderOf(g, w);
  const std::string path = saveFileName(fullPath(folder, base));
  if (g.host.readFileHead(path, 1) &&
      g.messageBox(kOverwrite, kAttention, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  if (!g.host.writeFile(path, bytes)) {
    exclaim(g, kCannotSave);
    return false;
  }
  refreshFiles(g, W::SaveDialog);
  refreshFiles(g, W::LoadDialog);
  if (w == W::LoadDialog) loadNamed(g, path);
  return true;
}

void install(Game &g) {
  files(g) = Files{};
  autosave::install(g);
  g.ui.define(W::SaveDialog, N_("Salvar como..."), kDialog, dialog::E_COUNT);
  g.ui.define(W::LoadDialog, N_("Cargar..."), kDialog, dialog::E_COUNT);

  g.timers.define(Timer::SaveWriter, 0, [&g] { writerStage(g); });
  g.timers.define(Timer::SaveReader, 0, [&g] { readerStage(g); });
  for (W w : {W::SaveDialog, W::LoadDialog}) {
    g.timers.define(setupTimer(w), 0, [&g, w] { setup(g, w); });
    g.onDoubleClick(w, dialog::Folders, [&g, w](int entry) { openFolder(g, w, entry); });
    g.onSelect(w, dialog::Drives, [&g, w](int entry) { chooseDrive(g, w, entry); });
    g.onSelect(w, dialog::Files, [&g, w](int entry) { clickFile(g, w, entry); });
    // Key preview: any key sends the focus to the name box.
    g.onKey(w, [&g, w] { g.ui.setFocus(w, dialog::NameBox); });
  }

  // The game screen's openers.
  for (int e : {el::SaveButton, el::SaveItem})
    g.onClick(W::GameScreen, e, [&g] { openSaveDialog(g); });
  for (int e : {el::LoadButton, el::LoadItem})
    g.onClick(W::GameScreen, e, [&g] { openLoadDialog(g, W::GameScreen); });

  g.onClick(W::SaveDialog, dialog::Accept, [&g] { saveAccept(g); });
  g.onClick(W::SaveDialog, dialog::Cancel, [&g] { saveCancel(g); });
  g.onDoubleClick(W::SaveDialog, dialog::Files, [&g](int entry) { saveOverPicked(g, entry); });

  g.onClick(W::LoadDialog, dialog::Accept, [&g] { loadAccept(g); });
  g.onClick(W::LoadDialog, dialog::Cancel, [&g] { loadCancel(g); });
  g.onDoubleClick(W::LoadDialog, dialog::Files, [&g](int entry) { loadPicked(g, entry); });
  g.onActivate(W::LoadDialog, [&g] { refreshFiles(g, W::LoadDialog); });
  for (W w : {W::SaveDialog, W::LoadDialog}) {
    g.onClick(w, dialog::Export, [&g, w] { exportNamed(g, w); });
    g.onClick(w, dialog::Import, [&g, w] { importPicked(g, w); });
  }
}

std::vector<std::string> savedGames(Game &g, const std::string &folder) {
  std::vector<std::string> names;
  if (!folder.empty())
    if (auto entries = g.host.listFolder(folder))
      for (const FolderEntry &e : *entries)
        if (!e.folder && !e.name.empty() && e.name[0] != '.' && matchesSavePattern(e.name))
          names.push_back(e.name);
  sortNames(names);
  return names;
}

bool available() { return true; }

bool writeSavedGame(Game &g, const std::string &path) {
  return writeSavedGame(g, path, writeGame(g), WriteMode::InPlace);
}

bool saveTo(Game &g, const std::string &path) {
  if (!openForWriting(g, path)) return false;
  g.timers.arm(Timer::SaveWriter);
  return true;
}

bool loadFrom(Game &g, const std::string &path) {
  auto bytes = openForReading(g, path);
  return bytes && startReader(g, std::move(*bytes));
}

void loadNamedFile(Game &g, const std::string &path) { loadNamed(g, path); }

bool writeSavedGame(Game &g, const std::string &path, const std::string &bytes, WriteMode mode) {
  // The automatic save, whoever writes it, keeps its older copies.
  if (autosave::isItsFile(g, path)) return autosave::writeNewest(g, bytes);
  auto write = [&](const std::string &file, const std::string &content) {
    return mode == WriteMode::Replace ? g.host.replaceFile(file, content)
                                      : g.host.writeFile(file, content);
  };
  if (!write(path, bytes)) return false;
  // The map beside it; a map that cannot be written loses only the map.
  (void)write(mapFileName(path), writeMap(g.st.visitedRooms));
  return true;
}

void openSaveDialog(Game &g) {
  create(g, W::SaveDialog);
  g.ui.showWindow(W::SaveDialog, true);
  g.ui.enableWindow(W::GameScreen, false);
}

void openLoadDialog(Game &g, W opener) {
  create(g, W::LoadDialog);
  g.ui.showWindow(W::LoadDialog, true);
  g.ui.enableWindow(opener, false);
  refreshFiles(g, W::LoadDialog);
}

void goToFolder(Game &g, W w, const std::string &folder) {
  if (!isDialog(w)) return;
  create(g, w);
  setFolder(g, w, folder);
  g.ui.setText(w, dialog::Drives, driveOf(g, w, folderOf(g, w)));
}

} // namespace vk::persistence
