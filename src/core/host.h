// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game asks of the machine it runs on: message boxes, the beep, the
// program's folder, files, the screen and the end of the program. The Qt shell
// answers with real dialogs and files; the script driver records the boxes and
// answers them from a queue.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/file_writer.h"

namespace vk {

enum class MsgIcon { None, Exclamation, Question, Critical, Information };
enum class MsgButtons { Ok, YesNo, YesNoNoDefault /* "No" is the default button */ };
enum class MsgAnswer { Ok, Yes, No };

// An entry of a folder, as the file dialogs list it.
struct FolderEntry {
  std::string name; // without the folder
  bool folder;      // a subfolder (else a file)
};

class Host {
public:
  virtual ~Host() = default;

  // Shows a modal message box and returns the button pressed.
  virtual MsgAnswer messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                               MsgButtons buttons) = 0;
  // The same box with a check box under its text (`check.caption`); on return
  // `check.ticked` tells whether the player left it ticked. It starts
  // unticked; a host that cannot show one shows the plain box.
  struct Check {
    std::string caption;
    bool ticked = false;
  };
  virtual MsgAnswer messageBoxWithCheck(const std::string &text, const std::string &title,
                                        MsgIcon icon, MsgButtons buttons, Check &check) {
    check.ticked = false;
    return messageBox(text, title, icon, buttons);
  }
  virtual void beep() = 0;
  // A word of the program about itself rather than of the game (the automatic
  // save could not be written). The window shows it in a message box; the
  // script driver keeps it apart from the game's message boxes and prints it
  // on standard error, as this default does.
  virtual void notice(const std::string &text);

  // The folder the program lives in (where pictures and documents lie), with a trailing '/'.
  virtual std::string programFolder() = 0;
  // The folder the save and load dialogs open in, with a trailing '/': the
  // program's folder, unless the front end keeps the player's games elsewhere.
  virtual std::string savesFolder() { return programFolder(); }

  // Whole-file access. The bytes are passed through untouched: conversion
  // between the game's text and the files' character set is the caller's job.
  virtual std::optional<std::string> readFile(const std::string &path) = 0;
  // Writes a whole file so that it is never found half written and is on the
  // disk once written (files::writeWhole, the one writer of every front end).
  // False when that fails; the old file (if any) is then as it was and no new
  // file is left behind.
  virtual bool writeFile(const std::string &path, const std::string &bytes) {
    return files::writeWhole(path, bytes);
  }
  // The same, for the automatic save's own files.
  virtual bool replaceFile(const std::string &path, const std::string &bytes) {
    return files::writeWhole(path, bytes);
  }
  // Writes the newest of a rotation of copies under the lock of `lockFile`
  // (files::rotateIn).
  virtual files::Rotation rotateIn(const std::vector<files::Copy> &ages, const std::string &bytes,
                                   const std::string &companionBytes, const std::string &lockFile) {
    return files::rotateIn(ages, bytes, companionBytes, lockFile);
  }
  // Removes the new files that unfinished writes left in a folder.
  virtual void removeStaleTemporaries(const std::string &folder) {
    files::removeStaleTemporaries(folder);
  }

  // Fills picture strip `strip` from the bitmap file at `path`; false when the
  // file is missing or is not a bitmap. Without a toolkit to decode it, a file
  // that starts like a bitmap is taken as one.
  virtual bool loadStrip(int strip, const std::string &path) {
    (void)strip;
    const std::optional<std::string> bytes = readFile(path);
    return bytes && bytes->size() >= 26 && bytes->compare(0, 2, "BM") == 0;
  }

  // The player's preferences kept between runs, by key ("ventana/geometria",
  // "aviso-pantalla/no-mostrar", ...). The window keeps them in the user's
  // configuration folder; a host that keeps none (the script driver) answers
  // nothing and forgets what it is told.
  virtual std::optional<std::string> setting(const std::string &key) {
    (void)key;
    return std::nullopt;
  }
  virtual void setSetting(const std::string &key, const std::string &value) {
    (void)key;
    (void)value;
  }

  // Screen height in pixels and logical dots per inch (for the start-up check).
  virtual int screenHeightPixels() { return 600; }
  virtual double screenDpi() { return 96.0; }

  // Ends the program at once, closing every window.
  virtual void quit() = 0;

  // ---- saved games and their dialogs -----------------------------------------
  // The places the dialogs' drive list offers, as folder paths. The defaults
  // below only keep a host that lacks them working (empty lists).
  virtual std::vector<std::string> drives() { return {"/"}; }
  // The files and subfolders of a folder (not "." and ".."; other entries such
  // as devices left out); nothing when the folder cannot be read.
  virtual std::optional<std::vector<FolderEntry>> listFolder(const std::string &path) {
    (void)path;
    return std::nullopt;
  }
  // Opens a file for writing, creating it when missing, without changing what
  // an existing file holds (writeFile then writes it); false when it cannot be
  // created or opened for writing, or is not a regular file.
  virtual bool openForWriting(const std::string &path) {
    const std::optional<std::string> old = readFile(path);
    return writeFile(path, old ? *old : std::string());
  }
  // Up to `maxBytes` bytes from the start of a regular file (never waits on a
  // device or a pipe); nothing when it is missing, unreadable or not a regular file.
  virtual std::optional<std::string> readFileHead(const std::string &path, size_t maxBytes) {
    std::optional<std::string> bytes = readFile(path);
    if (bytes && bytes->size() > maxBytes) bytes->resize(maxBytes);
    return bytes;
  }

  // ---- saved games taken out and brought in -----------------------------------
  // Whether the player can take a saved game out of the program as a file of
  // their own and bring one in (the web page: a download and an upload). The
  // dialogs show "Exportar..." and "Importar..." only then; a host on the
  // machine's own files has no need of them.
  virtual bool exchangesFiles() { return false; }
  // Hands the file at `path` to the player, byte for byte; false when it cannot be read.
  virtual bool exportFile(const std::string &path) {
    (void)path;
    return false;
  }
  // A file the player chose to bring in: its name (no folder) and its bytes.
  struct PickedFile {
    std::string name, bytes;
  };
  // Asks the player for a file to bring in; nothing when none was chosen.
  virtual std::optional<PickedFile> pickFile() { return std::nullopt; }

  // ---- windows beside the game --------------------------------------------------
  // Opens the map of the rooms visited so far (world/map.h says what it
  // draws); a host without windows shows nothing.
  virtual void showMap() {}
};

} // namespace vk
