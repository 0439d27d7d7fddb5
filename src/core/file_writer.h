// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way the game writes a file: saved games, their maps, the automatic
// save's copies and the journal all go through here, in every front end.
//
// A file is never found half written, and once a write says it is done the
// file is on the disk: the bytes go to a new file in the same folder, which is
// synced (fdatasync), renamed over the target, and then the folder is synced.
// On any failure the new file is removed and the target is as it was.
//
// The new files are named `<target>.nuevo-<process>-<number>`. One left behind
// by a program that was killed is removed the next time the game starts
// (removeStaleTemporaries), as is one of the older form `<target>.nuevo-<number>`.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vk::files {

// The steps of a write, as a test may fail or stop them.
enum class Step {
  Create,     // a new file is created beside its target
  Write,      // its bytes go into it
  Sync,       // it reaches the disk
  Rename,     // a file takes its place (the new file, or an older copy moving down)
  SyncFolder, // the folder's names reach the disk
};
// A test's hand in the writing: called before each step with the file it
// concerns; false makes that step fail as a full disk would (errno ENOSPC).
using StepHook = std::function<bool(Step step, const std::string &path)>;

// Writes `bytes` as the whole file at `path` (see above). A target that is a
// symbolic link is written where it points; an existing file keeps its
// permissions. False when it could not be written (errno says why); never
// over a folder.
bool writeWhole(const std::string &path, const std::string &bytes, const StepHook &hook = {});

// Whether a name is one of the new files of an unfinished write whose program
// is gone.
bool isStaleTemporary(const std::string &name);
// Removes those from a folder.
void removeStaleTemporaries(const std::string &folder);

// A rotation of copies, newest first: each a file and the companion file that
// goes with it (a saved game and its map).
struct Copy {
  std::string file, companion;
};
enum class Rotation {
  Written,   // the new copy is the newest; the older ones moved down one place
  Unchanged, // the newest copy already held exactly these bytes: nothing moved
  Failed,    // nothing could be written: every copy is as it was
};
// Writes `bytes` (and `companionBytes`) as the newest copy, ages[0]. Every new
// file is first written whole and synced; only then does the oldest copy go,
// each other copy move down one place with its companion, and the new one take
// the first place. The whole read–rotate–write holds an exclusive lock (flock)
// on `lockFile`, so that two programs doing it at once keep both copies: one
// newest, the other next. An older place that is not a file (a folder) fails
// the write rather than lose the copy that would go there. A newest copy that
// is missing or empty is not kept as an older one.
Rotation rotateIn(const std::vector<Copy> &ages, const std::string &bytes,
                  const std::string &companionBytes, const std::string &lockFile,
                  const StepHook &hook = {});

} // namespace vk::files
