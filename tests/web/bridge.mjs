// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node --no-experimental-fetch tests/web/bridge.mjs [BUILD_WEB] [NATIVE_DRIVER]
//
// The web module under Node with a page of hooks that records what it is
// asked: a new game, a walk, a typed command (its answer told once, the
// command never), a save through the save dialog, "Exportar..." giving the
// very bytes the desktop's driver writes for the same game, the automatic
// save on leaving, and a damaged file brought in giving the load's error box.
// Node keeps no IndexedDB: the storage notice comes once and the game goes on.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../../', import.meta.url));
const build = resolve(process.argv[2] || join(root, 'build-web'));
const native = resolve(process.argv[3] || join(root, 'build/bin/velmarok-script'));
const createVelmarok = createRequire(import.meta.url)(join(build, 'bin/velmarok-web.js'));
const { gameOf } = await import(join(root, 'src/web/engine.mjs'));

// The screen model as the page keeps it: all(), then every changes() on top.
const windows = new Map();
const elements = new Map();
let told = [];
let texts = {};
const take = (c) => {
  texts = c.texts;
  for (const w of c.windows) windows.set(w.name, w);
  for (const e of c.elements) elements.set(`${e.window}/${e.name}`, e);
  told.push(...c.told);
};
let game;
const boxes = [];
const notices = [];
const downloads = [];
const answers = [];
const hooks = {
  async messageBox(request) {
    boxes.push(request);
    // The page may look at the screen while the box waits.
    take(game.changes());
    assert.ok(game.journal().length > 0);
    const answer = answers.shift() ?? (request.buttons === 'ok' ? 'ok' : 'no');
    return { answer, ticked: false };
  },
  showMap() {},
  notice: (text) => notices.push(text),
  beep() {},
  download: (name, bytes) => downloads.push({ name, bytes }),
  pickFile: async () => null,
  showJournal: () => ++journals,
  voiceSettings() {},
};
let journals = 0;

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
game = await gameOf(createVelmarok);
await game.start(hooks);
assert.equal(notices.length, 1, 'the storage notice, once');

take(game.all());
const el = (w, e) => elements.get(`${w}/${e}`);
const top = () => [...windows.values()].find((w) => w.top)?.name;

// Runs the real clock until nothing is due soon (the five-minute save aside).
async function settle() {
  for (let i = 0; i < 2000; ++i) {
    const wait = await game.run();
    take(game.changes());
    if (wait < 0 || wait > 5000) return;
    await sleep(Math.min(wait, 50));
  }
  assert.fail('the game never settles');
}

await settle();
assert.equal(top(), 'Form1', 'the main menu after the loading window');
assert.equal(el('Form1', 'Command1').text, 'Comenzar nueva partida...');
assert.equal(el('Form5', 'Command3').visible, false, 'no dialog shown yet');

// A new game: the room is told.
told = [];
await game.click('Form1', 'Command1');
await settle();
assert.equal(top(), 'Form2');
assert.ok(told.includes(el('Form2', 'Label21').text), `the room is told: ${JSON.stringify(told)}`);
assert.equal(el('Form2', 'norte').tooltip, 'Norte (Alt+Arriba)');
assert.ok(el('Form2', 'Text2').accessibleName.length > 0, 'the command box has its name');

// A walk through the first open exit.
const exits = ['norte', 'sur', 'izquierda', 'derecha', 'subir', 'bajar'];
const exit = exits.find((x) => el('Form2', x).enabled && el('Form2', x).visible);
assert.ok(exit, 'an open exit');
told = [];
await game.click('Form2', exit);
await settle();
assert.ok(told.includes(el('Form2', 'Label21').text), 'the new room is told');

// A typed command: its answer is told once, the command itself never.
const command = 'mirar';
told = [];
await game.typeText('Form2', 'Text2', command);
await game.click('Form2', 'Command11');
await settle();
const answer = el('Form2', 'Text1').text;
assert.equal(told.filter((t) => t === answer).length, 1, `the answer once in ${JSON.stringify(told)}`);
assert.ok(!told.includes(command), 'the typed command is never told');

// The journal's key asks the page for its window; the journal holds the answer.
assert.equal(await game.pressKey('Form2', 'F2'), true, 'F2 is the game\'s');
assert.equal(journals, 1);
assert.ok(game.journal().includes(answer.split('\n')[0]));
assert.equal(await game.pressKey('Form2', 'Ctrl+Alt+F12'), false, 'a key the game has no use for');

// Saved through the save dialog, then taken out with "Exportar...".
await game.click('Form2', 'command1');
await settle();
assert.equal(top(), 'Form5');
assert.equal(el('Form5', 'Command3').visible, true, 'Exportar... in the browser');
assert.equal(el('Form5', 'Command4').visible, true, 'Importar... in the browser');
await game.typeText('Form5', 'Text1', 'partida');
await game.click('Form5', 'Command1');
await settle();
const saved = game.exportSave('partida.sav');
assert.ok(saved && saved.length > 0, 'the saved game is kept');
await game.click('Form2', 'command1');
await settle();
await game.typeText('Form5', 'Text1', 'partida.sav');
await game.click('Form5', 'Command3');
await game.click('Form5', 'Command2');
await settle();
assert.equal(downloads.length, 1);
assert.equal(downloads[0].name, 'partida.sav');
assert.deepEqual(downloads[0].bytes, saved);

// The load dialog lists the games kept in the browser.
await game.click('Form2', 'command6');
await settle();
assert.equal(top(), 'Form6');
assert.deepEqual(el('Form6', 'Drive1').entries, ['/saves']);
assert.ok(el('Form6', 'File1').entries.includes('partida.sav'), 'the saved game is listed');
await game.click('Form6', 'Command2');
await settle();
assert.equal(top(), 'Form2');

// The page's own words come in the game's language, and follow it.
assert.equal(texts.ok, 'Aceptar');
await game.click('Form2', 'idioma');
await settle();
assert.equal(texts.ok, 'OK');
assert.equal(texts.storageAtRisk.startsWith('The browser'), true);
await game.click('Form2', 'idioma');
await settle();
assert.equal(texts.understood, 'Entendido');

// The desktop's driver writes the same bytes for the same game.
const scratch = mkdtempSync(join(tmpdir(), 'velmarok-web-'));
writeFileSync(join(scratch, 'same.vks'), `new\ngo ${exit}\nsay ${command}\nsave @/escritorio.sav\n`);
execFileSync(native, [join(scratch, 'same.vks')], { stdio: 'inherit' });
assert.deepEqual(new Uint8Array(readFileSync(join(scratch, 'escritorio.sav'))), saved,
  'byte for byte as on the desktop');

// Leaving keeps the game in the automatic save, with no box.
const before = boxes.length;
await game.leaving();
assert.deepEqual(game.exportSave('autoguardado.sav'), saved, 'the automatic save on leaving');
assert.equal(boxes.length, before);

// A damaged file brought in gets the load's error box.
const damaged = new TextEncoder().encode('esto no es una partida\r\n');
assert.equal(await game.importSave('roto.sav', damaged), true, 'kept, then loaded');
await settle();
assert.match(boxes.at(-1)?.text ?? '', /error mientras se cargaba el archivo/);
assert.equal(top(), 'Form1');
assert.equal(notices.length, 1, 'no more notices');
console.log('bridge: all passed');
