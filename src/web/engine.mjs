// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Game of web/src/game.ts on top of the web module (velmarok-web.js,
// which defines createVelmarok): velmarok.js gives it to the page, the Node
// tests (tests/web/bridge.mjs) take it straight. Input calls go to the game one at a time:
// a call made while another waits (on a message box) runs after it. No rule
// of the game lives here.

/** @typedef {import('./game').Game} Game */

/**
 * Loads the module and returns the game.
 * @param {(options: object) => Promise<any>} createVelmarok the module's factory
 * @param {object} [options] passed to the factory (locateFile, ...)
 * @returns {Promise<Game>}
 */
export async function gameOf(createVelmarok, options = {}) {
  const m = await createVelmarok({ ...options });
  let queue = Promise.resolve();
  // Runs the calls one after the other, each to its end (message boxes included).
  const inTurn = (call) => {
    const next = queue.then(call, call);
    queue = next.then(() => undefined, () => undefined);
    return next;
  };
  const async = (name, ret, types, args) =>
    inTurn(() => Promise.resolve(m.ccall(name, ret, types, args, { async: true })));
  // The calls that never wait are made straight, so that the page may look
  // at the screen while a message box waits for its answer.
  const text = (name) => JSON.parse(m.UTF8ToString(m[`_${name}`]()));
  const withText = (s, call) => {
    const size = m.lengthBytesUTF8(s) + 1;
    const p = m._malloc(size);
    m.stringToUTF8(s, p, size);
    try {
      return call(p);
    } finally {
      m._free(p);
    }
  };

  return {
    start(hooks) {
      m.velmarokHooks = hooks;
      return async('velmarok_start', null, [], []);
    },
    all: () => text('velmarok_all'),
    changes: () => text('velmarok_changes'),
    click: (w, e) => async('velmarok_click', null, ['string', 'string'], [w, e]),
    doubleClick: (w, e, entry) =>
      async('velmarok_double_click', null, ['string', 'string', 'number'], [w, e, entry]),
    select: (w, e, entry) =>
      async('velmarok_select', null, ['string', 'string', 'number'], [w, e, entry]),
    typeText: (w, e, t) =>
      async('velmarok_type_text', null, ['string', 'string', 'string'], [w, e, t]),
    focusGained: (w, e) => async('velmarok_focus_gained', null, ['string', 'string'], [w, e]),
    pressKey: async (w, chord) =>
      (await async('velmarok_press_key', 'number', ['string', 'string'], [w, chord])) !== 0,
    closeWindow: (w) => async('velmarok_close_window', null, ['string'], [w]),
    activated: (w) => async('velmarok_activated', null, ['string'], [w]),
    run: () => async('velmarok_run', 'number', [], []),
    leaving: () => async('velmarok_leaving', null, [], []),
    keepsSaves: () => m.velmarokPersistent === true,
    journal: () => m.UTF8ToString(m._velmarok_journal()),
    document(name, bytes) {
      const p = m._malloc(Math.max(1, bytes.length));
      m.HEAPU8.set(bytes, p);
      try {
        return withText(name, (n) => JSON.parse(m.UTF8ToString(m._velmarok_document(n, p, bytes.length))));
      } finally {
        m._free(p);
      }
    },
    map: () => text('velmarok_map'),
    exportSave(path) {
      return withText(path, (name) => {
        const p = m._velmarok_export_save(name);
        return p ? m.HEAPU8.slice(p, p + m._velmarok_returned_size()) : null;
      });
    },
    // The replay of a script through the page (web/src/game.ts: ReplayCalls).
    replay: {
      begin: () => m._velmarok_replay_begin(),
      startUp: () => async('velmarok_replay_start_up', 'string', [], []),
      line: (text, number) => async('velmarok_replay_line', 'string', ['string', 'number'], [text, number]),
      settle: (number) => async('velmarok_replay_settle', 'string', ['number'], [number]),
      windowOf: (name) => withText(name, (p) => m.UTF8ToString(m._velmarok_replay_window_of(p))),
      top: () => m.UTF8ToString(m._velmarok_replay_top()),
    },
    importSave(name, bytes) {
      return inTurn(async () => {
        const p = m._malloc(Math.max(1, bytes.length));
        m.HEAPU8.set(bytes, p);
        try {
          const ok = await m.ccall('velmarok_import_save', 'number',
            ['string', 'number', 'number'], [name, p, bytes.length], { async: true });
          return ok !== 0;
        } finally {
          m._free(p);
        }
      });
    },
  };
}
