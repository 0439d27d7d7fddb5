// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saved games and the two file dialogs that choose them.
//
// The save dialog (`Form5`, "Salvar como...") and the load dialog (`Form6`,
// "Cargar...") only open the file; the game screen's writer stage (`Timer12`)
// and reader stage (`Timer13`) then write or read it on the next turn of the
// event loop. The file format lives in persistence/save_format.h.
#pragma once

#include <string>
#include <vector>

#include "core/screen.h"

namespace vk {
class Game;
namespace persistence {

// Saved games, their stages and their dialogs.
void install(Game &g);

// ---- saved games --------------------------------------------------------------

// Saved games exist.
bool available();
// The saved games in `folder` as the dialogs list them: its "*.sav" files,
// sorted; empty when it cannot be read.
std::vector<std::string> savedGames(Game &g, const std::string &folder);
// Writes the saved game of the current game at `path`, in place, and its map
// beside it (persistence/map_file.h); false when the saved game could not be written.
bool writeSavedGame(Game &g, const std::string &path);
// Opens the file at exactly `path` for writing and arms the writer stage; false
// (and nothing armed) when the file cannot be created or opened for writing.
bool saveTo(Game &g, const std::string &path);
// Opens the file at exactly `path` for reading, brings the windows where a load
// from the load dialog brings them (game screen shown, enabled and focused, main
// menu hidden) and arms the reader stage; false (nothing changed) when the file
// cannot be opened, or when the game in progress could not be kept and the
// player went back to it.
bool loadFrom(Game &g, const std::string &path);
// Loads the file at exactly `path` as the load dialog's "Aceptar" loads the
// file named in its name box: the game screen and the reader stage, or the
// message that the file cannot be loaded.
void loadNamedFile(Game &g, const std::string &path);

// How a saved game file is written.
enum class WriteMode {
  InPlace, // the file the save dialog opened (Host::writeFile)
  Replace, // the automatic save's file (Host::replaceFile)
};
// Writes a saved game file: `bytes` (persistence::writeGame's) to `path`, and
// the map beside it, each whole and on the disk (Host::writeFile). Every saved
// game the program writes goes through here, the player's and the automatic
// ones; the automatic save's file, under any name, goes through its rotation
// (autosave::writeNewest). False when the saved game could not be written.
bool writeSavedGame(Game &g, const std::string &path, const std::string &bytes, WriteMode mode);

// ---- the dialogs ----------------------------------------------------------------
//
// Both dialogs have the same controls (element index = row of the table):
//
//  Drives (Drive1)          FileList  entries: the drives (Host::drives); text:
//                                     the chosen one
//  Folders (Dir1)           FileList  text: the folder's path, where files are
//                                     saved and looked for; entries: ".." (except
//                                     at a root), then the subfolders, sorted
//  Files (File1)            FileList  text: the folder it lists; entries: its
//                                     files matching "*.sav", sorted
//  NameBox (Text1)          TextBox   the name box, at most 40 characters typed
//  Accept (Command1)        Button    "Aceptar", the default button (its
//                                     `shortcut` is "Enter")
//  Cancel (Command2)        Button    "Cancelar", the cancel button (its
//                                     `shortcut` is "Escape")
//  ProgramFolder (Text2)    TextBox   hidden: the program's folder, put there by
//                                     the setup
//  Export (Command3)        Button    "Exportar...": hands the file named in the
//                                     name box to the player (Host::exportFile)
//  Import (Command4)        Button    "Importar...": brings in a file the player
//                                     picks (Host::pickFile, importSavedGame)
//
// The last two are shown only when the host exchanges files with the player
// (Host::exchangesFiles); elsewhere they stay hidden and do nothing.
//
// Each dialog also has its first-showing setup, Timer::SaveDialogSetup or
// Timer::LoadDialogSetup, armed when the dialog is created (first shown, or its list first
// refreshed) and run once: it opens the dialog in the saves folder (Host::savesFolder).
namespace dialog {
enum E : int {
  Drives,
  Folders,
  Files,
  NameBox,
  Accept,
  Cancel,
  ProgramFolder,
  Export,
  Import,
  E_COUNT
};
}

// The openers: show the dialog, then disable the opener's window until the
// dialog ends. The game screen's `command1`/`salvar` and `command6`/`cargar`
// are wired here; the main menu's "Cargar partida..." calls openLoadDialog.
void openSaveDialog(Game &g);
void openLoadDialog(Game &g, W opener);

// The dialogs' lists go through the game like any list (entries are 0-based):
// Game::select on `Drive1` (go to that drive) and on `File1` (its name goes to
// the name box); Game::doubleClick on `Dir1` (open that folder) and on `File1`
// (save over / load that file); Game::activated when the dialog becomes the
// active window again (the load dialog refreshes its list). Keys: the dialogs
// preview every key through Game::keyPressed (the focus goes to the name box);
// Enter and Escape press "Aceptar" and "Cancelar" through Game::pressKey.

// Brings in a saved game the player handed over: `bytes` become the file
// `name` in dialog `w`'s folder (the saves folder until the player walks
// elsewhere). An existing file is replaced only when the player says so. From
// the load dialog the file is then loaded as a file picked from its list,
// through the same reader and with the same message when it is damaged.
// False when nothing was written.
bool importSavedGame(Game &g, W w, const std::string &name, const std::string &bytes);

// Test set-up: the dialog's folder list goes to `folder`, as if the player had
// walked there (the file list follows).
void goToFolder(Game &g, W w, const std::string &folder);

} // namespace persistence
} // namespace vk
