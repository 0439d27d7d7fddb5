// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game (the site scripts/web.sh lays out in build-web/site, the
// program compiled to WebAssembly) played through its page in Debian's
// Chromium, headless, on the real clock: only the page's DOM controls, typing
// and key presses, as a player plays. Each case says what the player sees in
// the nodes named by data-element. Screenshots of the real game land in
// build-web/screens/real-*.png for a person to look at.
//
// Run by scripts/web-replay.sh (which builds the site when it is missing).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from './site.mjs';

const repo = fileURLToPath(new URL('../..', import.meta.url));
const screens = join(repo, 'build-web', 'screens');
// The desktop's driver, for the bytes a saved game must have.
const driver = process.env.VELMAROK_SCRIPT ?? join(repo, 'build', 'bin', 'velmarok-script');

let browser;
let site;

before(async () => {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
  site = await serveFolder(join(repo, 'build-web', 'site'));
  await mkdir(screens, { recursive: true });
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// The node of element `element` of window `window`.
const node = (page, window, element) => page.locator(`[data-window=${window}] [data-element="${element}"]`);
const answer = (page) => node(page, 'Form2', 'Text1').inputValue();
const description = (page) => node(page, 'Form2', 'Label21').textContent();
const shown = (page, window) => page.waitForSelector(`[data-window=${window}]:not([hidden])`);
// Waits until the answer box ends with `text`.
const answered = (page, text) =>
  page.waitForFunction((t) => document.querySelector('[data-window=Form2] [data-element=Text1]').value.endsWith(t), text);

// A fresh browser profile on the main menu, with the console's errors and
// every request made. `context`: a profile to open again (its IndexedDB).
async function open({ context = null, viewport = { width: 1280, height: 720 }, ...options } = {}) {
  context ??= await browser.newContext({ viewport, serviceWorkers: 'block', acceptDownloads: true, ...options });
  const page = await context.newPage();
  const errors = [];
  const requests = [];
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(site.url);
  await shown(page, 'Form1');
  return { context, page, errors, requests };
}

async function newGame(page) {
  await node(page, 'Form1', 'Command1').click();
  await shown(page, 'Form2');
  await assert.doesNotReject(answered(page, '¿Qué vas a hacer ahora? >>>>'));
}

// Types a command into the command box and confirms it with Enter.
async function command(page, text) {
  await node(page, 'Form2', 'Text2').click();
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

// Hides the page (as switching tabs does): the game keeps itself.
const hide = (page) =>
  page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });

describe('the real game through its page', () => {
  test('a new game, typed commands, walking by buttons and keys, the journal', async () => {
    const { context, page, errors, requests } = await open();
    assert.match(await node(page, 'Form1', 'RichTextBox1').textContent(), /El Velmarok/);
    await page.screenshot({ path: join(screens, 'real-menu-1280x720.png') });
    await newGame(page);
    assert.deepEqual(await node(page, 'Form2', 'List1').locator('[role=option]').allTextContents(), ['Carne', 'Pan', 'Ropa(p)']);
    const start = await description(page);
    await node(page, 'Form2', 'norte').click();
    await page.waitForFunction((d) => document.querySelector('[data-window=Form2] [data-element=Label21]').textContent !== d, start);
    assert.match(await description(page), /hombre muy raro/);
    // The strange man stands where the game's table puts him over the room.
    const man = node(page, 'Form2', 'eru');
    assert.ok(await man.isVisible());
    assert.deepEqual(await man.evaluate((n) => [n.style.left, n.style.top, n.style.width, n.style.height]), ['56%', '20%', '30%', '76%']);
    await page.screenshot({ path: join(screens, 'real-room2-1280x720.png') });
    // Alt+Down walks back south and the browser does not go back a page.
    const url = page.url();
    await node(page, 'Form2', 'Text2').focus();
    await page.keyboard.press('Alt+ArrowDown');
    await page.waitForFunction((d) => document.querySelector('[data-window=Form2] [data-element=Label21]').textContent === d, start);
    await page.keyboard.press('Alt+ArrowLeft');
    await page.waitForTimeout(200);
    assert.equal(page.url(), url);
    assert.equal(await description(page), start);
    // Typed commands, answered in the answer box; the command box empties.
    const before = await answer(page);
    await command(page, 'coger piedra');
    await page.waitForFunction(() => document.querySelector('[data-window=Form2] [data-element=Text2]').value === '');
    await page.waitForFunction((b) => document.querySelector('[data-window=Form2] [data-element=Text1]').value !== b, before);
    const said = (await answer(page)).trim();
    assert.ok(said && !said.startsWith('coger piedra'), said);
    // The live region has told what the game said, never the command.
    const told = await page.locator('#told p').allTextContents();
    assert.ok(told.length > 0);
    assert.ok(!told.includes('coger piedra'), JSON.stringify(told));
    // F2 opens the journal, with the command the player typed.
    await page.keyboard.press('F2');
    await page.locator('dialog.journal[open]').waitFor();
    assert.match(await page.locator('dialog.journal[open]').textContent(), /coger piedra/);
    await page.keyboard.press('Escape');
    // Tab goes round the game's own controls.
    await node(page, 'Form2', 'Text2').focus();
    await page.keyboard.press('Tab');
    await page.waitForTimeout(100);
    const next = await page.evaluate(() => document.activeElement?.dataset.element ?? '');
    assert.notEqual(next, 'Text2');
    await page.keyboard.press('Shift+Tab');
    await page.waitForFunction(() => document.activeElement?.dataset.element === 'Text2');
    assert.deepEqual(errors, []);
    assert.deepEqual(requests.filter((u) => !u.startsWith(site.url)), []);
    await context.close();
  });

  test('a whole fight with Enter', async () => {
    const { context, page, errors } = await open();
    await newGame(page);
    // Two rooms south a bat waits at the cave's mouth.
    for (let i = 0; i < 2; i++) {
      const d = await description(page);
      await node(page, 'Form2', 'sur').click();
      await page.waitForFunction((x) => document.querySelector('[data-window=Form2] [data-element=Label21]').textContent !== x, d);
    }
    await page.waitForFunction(() => !document.querySelector('[data-window=Form2] [data-element=Command10]').disabled);
    await page.screenshot({ path: join(screens, 'real-fight-1280x720.png') });
    const enabled = (name) => node(page, 'Form2', name).isEnabled();
    for (let turns = 0; ; turns++) {
      if (turns >= 200) {
        await page.screenshot({ path: join(screens, 'real-fight-stuck.png') });
        assert.fail(`the fight ends: ${await answer(page)}`);
      }
      if (await page.locator('dialog[open]').count()) {
        await page.keyboard.press('Enter'); // a message box: its default answer
        await page.waitForTimeout(250);
        continue;
      }
      if (await enabled('Command11')) break; // exploring again (or the game ended)
      if (!(await page.locator('[data-window=Form2]').isVisible())) break;
      if (await enabled('Command10')) {
        // At the choice: attack ("a"), then Enter presses "Seguir".
        await node(page, 'Form2', 'Text2').click();
        await page.keyboard.type('a');
        await page.keyboard.press('Enter');
      } else if (await enabled('tirada')) {
        await page.keyboard.press('Enter'); // "Tirar"
      }
      await page.waitForTimeout(250);
    }
    // Over: the player explores again, or has died and the game screen went.
    if (await page.locator('[data-window=Form2]').isVisible()) {
      assert.ok(!(await enabled('tirada')) && !(await enabled('Command10')));
      assert.ok(await enabled('Command11'));
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a game saved in the save dialog comes back after a reload, and exports as the desktop writes it', async () => {
    const { context, page, errors } = await open();
    await newGame(page);
    const d = await description(page);
    await node(page, 'Form2', 'sur').click();
    await page.waitForFunction((x) => document.querySelector('[data-window=Form2] [data-element=Label21]').textContent !== x, d);
    const room = await description(page);
    // Archivo > Salvar: the save dialog, a name, "Aceptar".
    await node(page, 'Form2', 'archivo').locator('button').first().click();
    await node(page, 'Form2', 'salvar').click();
    await shown(page, 'Form5');
    await node(page, 'Form5', 'Text1').fill('prueba');
    await node(page, 'Form5', 'Command1').click();
    await page.waitForSelector('[data-window=Form5][hidden]', { state: 'attached' });
    // "Exportar..." in the save dialog gives the bytes the desktop's driver writes.
    await node(page, 'Form2', 'archivo').locator('button').first().click();
    await node(page, 'Form2', 'salvar').click();
    await shown(page, 'Form5');
    assert.deepEqual(await node(page, 'Form5', 'File1').locator('[role=option]').allTextContents(), ['prueba.sav']);
    await node(page, 'Form5', 'Text1').fill('prueba');
    const [download] = await Promise.all([page.waitForEvent('download'), node(page, 'Form5', 'Command3').click()]);
    assert.equal(download.suggestedFilename(), 'prueba.sav');
    const exported = await readFile(await download.path());
    const scratch = await mkdtemp(join(tmpdir(), 'velmarok-replay-'));
    try {
      await writeFile(join(scratch, 'a.vks'), 'new\nclick sur\nsave desktop.sav\n');
      execFileSync(driver, [join(scratch, 'a.vks')], { cwd: scratch });
      assert.ok((await readFile(join(scratch, 'desktop.sav'))).equals(exported), 'byte for byte');
    } finally {
      await rm(scratch, { recursive: true, force: true });
    }
    await node(page, 'Form5', 'Command2').click(); // "Cancelar"
    // Hidden, then reloaded: "Continuar partida" brings the room back.
    await hide(page);
    await page.waitForTimeout(500);
    await page.reload();
    await shown(page, 'Form1');
    await page.waitForSelector('[data-window=Form1] [data-element=continuar]:not([hidden])');
    await node(page, 'Form1', 'continuar').click();
    await shown(page, 'Form2');
    assert.equal(await description(page), room);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a plain reload keeps the game left, even when IndexedDB never finishes writing', async () => {
    const { context, page, errors } = await open();
    await newGame(page);
    const d = await description(page);
    await node(page, 'Form2', 'sur').click();
    await page.waitForFunction((x) => document.querySelector('[data-window=Form2] [data-element=Label21]').textContent !== x, d);
    const room = await description(page);
    // From now on IndexedDB takes writes and never ends them: only the
    // journal in local storage can keep what the page leaves.
    await page.evaluate(() => {
      const transaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function (stores, mode) {
        const t = transaction.call(this, stores, mode);
        if (mode === 'readwrite') {
          t.objectStore = () => ({ put: () => ({}), delete: () => ({}), get: () => ({}) });
          Object.defineProperty(t, 'oncomplete', { set() {} });
        }
        return t;
      };
    });
    await page.reload(); // pagehide alone, no visibilitychange
    await shown(page, 'Form1');
    await page.waitForSelector('[data-window=Form1] [data-element=continuar]:not([hidden])');
    await node(page, 'Form1', 'continuar').click();
    await shown(page, 'Form2');
    assert.equal(await description(page), room);
    // Once IndexedDB has it, the journal is gone.
    await page.waitForFunction(() => localStorage.getItem('velmarok/journal') === null);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('without IndexedDB the game goes on in memory, told once', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    const { page, errors } = await open({ context });
    await page.waitForSelector('#notices .notice');
    await page.waitForTimeout(300);
    const notices = await page.locator('#notices .notice p').allTextContents();
    assert.equal(notices.length, 1, JSON.stringify(notices));
    assert.match(notices[0], /no deja guardar nada.*solo mientras la página siga abierta/);
    await newGame(page);
    await node(page, 'Form2', 'archivo').locator('button').first().click();
    await node(page, 'Form2', 'salvar').click();
    await shown(page, 'Form5');
    await node(page, 'Form5', 'Text1').fill('memoria');
    await node(page, 'Form5', 'Command1').click();
    await page.waitForSelector('[data-window=Form5][hidden]', { state: 'attached' });
    await node(page, 'Form2', 'archivo').locator('button').first().click();
    await node(page, 'Form2', 'cargar').click();
    await shown(page, 'Form6');
    assert.deepEqual(await node(page, 'Form6', 'File1').locator('[role=option]').allTextContents(), ['memoria.sav']);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a damaged saved game brought in gives the error box, then the main menu', async () => {
    const { context, page } = await open();
    await newGame(page);
    const room = await description(page);
    await node(page, 'Form2', 'archivo').locator('button').first().click();
    await node(page, 'Form2', 'cargar').click();
    await shown(page, 'Form6');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), node(page, 'Form6', 'Command4').click()]);
    await chooser.setFiles({ name: 'rota.sav', mimeType: 'application/octet-stream', buffer: Buffer.from('0\r\n1\r\nnada') });
    const box = page.locator('dialog.message-box[open]');
    await box.waitFor();
    assert.match(await box.textContent(), /Se ha producido un error mientras se cargaba el archivo/);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog.message-box[open]'));
    await shown(page, 'Form1');
    // A new game still starts.
    await newGame(page);
    assert.equal(await description(page), room);
    await context.close();
  });

  test('the real game on a desktop, a small window and a phone held upright', async () => {
    for (const [width, height, phone] of [
      [1280, 720, false],
      [800, 600, false],
      [390, 844, true],
    ]) {
      const options = phone ? { hasTouch: true, isMobile: true, deviceScaleFactor: 2 } : {};
      const { context, page, errors } = await open({ viewport: { width, height }, ...options });
      await newGame(page);
      await page.locator('#notices button').first().click({ timeout: 1000 }).catch(() => {});
      await page.waitForTimeout(300);
      await page.screenshot({ path: join(screens, `real-game-${width}x${height}.png`), fullPage: phone });
      const r = await page.locator('[data-window=Form2]').boundingBox();
      assert.ok(r.width <= width + 1, `${width}x${height}: ${r.width} wide`);
      assert.deepEqual(errors, []);
      await context.close();
    }
  });
});
