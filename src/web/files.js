// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web module's files live in memory; the host writes the saves folder
// back to IndexedDB after each change (and keeps a journal of it in local
// storage at once). A file's own sync would wait, inside the game's turn, for
// a whole write-back of the folder: one the page may never see end when it is
// closed. It has nothing of its own to make durable here.
mergeInto(LibraryManager.library, {
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    return 0;
  },
});
