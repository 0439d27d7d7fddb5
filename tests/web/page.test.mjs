// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in Debian's Chromium, headless, over a stand-in game
// (fake-bridge.js): the DOM mirrors the screen model, input reaches the game,
// keys are the game's, message boxes answer, the live region tells, and the
// screen fits a desktop, a small window and a phone. Screenshots go to
// build-web/screens/ for a person to look at.
//
// Run by scripts/web-test.sh (which compiles the page first).

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startSite } from './site.mjs';

const repo = fileURLToPath(new URL('../..', import.meta.url));
const screens = join(repo, 'build-web', 'screens');

let browser;
let site;

before(async () => {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
  site = await startSite();
  await mkdir(screens, { recursive: true });
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// A fresh page on the game screen, with the console's errors and every
// request it made.
async function open(options = {}, { toGame = true } = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block', ...options });
  const page = await context.newPage();
  const errors = [];
  const requests = [];
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(site.url);
  await page.waitForSelector('[data-window=Form1]:not([hidden])');
  if (toGame) {
    await page.click('[data-window=Form1] [data-element=Command1]');
    await page.waitForSelector('[data-window=Form2]:not([hidden])');
  }
  return { context, page, errors, requests };
}

const calls = (page) => page.evaluate(() => window.__calls);

describe('the page mirrors the screen model', () => {
  test('windows and elements carry their own names, states and roles', async () => {
    const { context, page, errors, requests } = await open();
    const game = page.locator('main[data-window=Form2]');
    assert.equal(await game.getAttribute('aria-label'), 'El Velmarok V1.5');
    assert.equal(await page.locator('[data-window=Form1]').getAttribute('role'), 'dialog');
    assert.ok(await page.locator('[data-window=Form1]').isHidden());
    for (const [name, tag] of [
      ['Command11', 'BUTTON'],
      ['Text2', 'INPUT'],
      ['Text1', 'TEXTAREA'],
      ['Label21', 'DIV'],
      ['List1', 'UL'],
    ])
      assert.equal(await game.locator(`[data-element=${name}]`).evaluate((n) => n.tagName), tag, name);
    const states = await page.evaluate(() =>
      Object.fromEntries(
        ['Command10', 'norte', 'sur', 'subir', 'lobo', 'Command5'].map((n) => {
          const node = document.querySelector(`[data-window=Form2] [data-element=${n}]`);
          return [n, { disabled: node.disabled === true, hidden: node.hidden }];
        }),
      ),
    );
    assert.deepEqual(states, {
      Command10: { disabled: true, hidden: false },
      norte: { disabled: false, hidden: false },
      sur: { disabled: true, hidden: false },
      subir: { disabled: false, hidden: true },
      lobo: { disabled: false, hidden: true },
      Command5: { disabled: true, hidden: false },
    });
    assert.equal(await game.locator('[data-element=Label21]').textContent(), 'Estás en una cueva húmeda. Al norte se ve luz.');
    assert.equal(await game.locator('[data-element=Command11]').textContent(), 'Vale');
    assert.equal(await game.locator('[data-element=norte]').getAttribute('aria-label'), 'Norte');
    assert.equal(await game.locator('[data-element=norte]').getAttribute('aria-description'), 'Ir hacia el norte.');
    assert.deepEqual(await game.locator('[data-element=List1] [role=option]').allTextContents(), ['Antorcha', 'Cantimplora']);
    assert.equal(await game.locator('[role=menubar] [data-element=archivo]').count(), 1);
    // The strip's cell 3 is its bottom right quarter, from the 2x strip when
    // the room picture is drawn wider than a cell's 365 pixels.
    assert.deepEqual(
      await game.locator('[data-element=Image1]').evaluate((n) => [n.style.backgroundImage, n.style.backgroundPosition]),
      ['url("art/strips/2x/09.webp")', '100% 100%'],
    );
    await page.setViewportSize({ width: 400, height: 300 });
    await page.waitForFunction(() => document.querySelector('[data-element=Image1]').style.backgroundImage === 'url("art/strips/09.webp")');
    assert.deepEqual(errors, []);
    assert.deepEqual(requests.filter((u) => !u.startsWith(site.url)), []);
    await context.close();
  });

  test('a click reaches the game and its changes are mirrored', async () => {
    const { context, page } = await open();
    await page.click('[data-element=norte]');
    await page.waitForFunction(() => document.querySelector('[data-element=Label21]').textContent === 'Has llegado a la sala 2.');
    assert.ok((await calls(page)).some((c) => c.join() === 'click,Form2,norte'));
    assert.equal(await page.locator('[data-element=Image1]').evaluate((n) => n.dataset.picture), '9/2');
    await context.close();
  });
});

test('every text of the game screen reads at a contrast of at least 4.5:1', async () => {
  const { context, page } = await open();
  await page.click('[data-element=op] > button'); // a menu open, with its items
  const worst = await page.evaluate(() => {
    const rgb = (c) => (c.match(/[\d.]+/g) ?? []).map(Number);
    const lum = ([r, g, b]) => {
      const lin = (v) => ((v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
      return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
    };
    const background = (n) => {
      for (; n; n = n.parentElement) {
        const c = rgb(getComputedStyle(n).backgroundColor);
        if (c.length === 3 || c[3] > 0) return c;
      }
      return [255, 255, 255];
    };
    const out = [];
    for (const n of document.querySelectorAll('[data-window=Form2] *')) {
      const text = [...n.childNodes].some((c) => c.nodeType === Node.TEXT_NODE && c.textContent.trim());
      if (!text || !n.checkVisibility()) continue;
      const a = lum(rgb(getComputedStyle(n).color));
      const b = lum(background(n));
      out.push([(Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05), n.dataset.element ?? n.className]);
    }
    out.sort((x, y) => x[0] - y[0]);
    return out.slice(0, 3);
  });
  assert.ok(worst.length > 0);
  assert.ok(worst[0][0] >= 4.5, JSON.stringify(worst));
  await context.close();
});

describe('keys are the game\'s', () => {
  // Whether the browser was told to leave the last keydown alone.
  const watchDefault = (page) =>
    page.evaluate(() => {
      window.__prevented = [];
      window.addEventListener('keydown', (e) => {
        if (!['Alt', 'Control', 'Shift'].includes(e.key)) window.__prevented.push(e.defaultPrevented);
      });
    });

  test('Alt+Left reaches pressKey and does not go back a page', async () => {
    const { context, page } = await open();
    await watchDefault(page);
    const before = page.url();
    await page.keyboard.press('Alt+ArrowLeft');
    await page.keyboard.press('F5');
    await page.keyboard.press('Control+s');
    await page.waitForFunction(() => window.__calls.filter((c) => c[0] === 'pressKey').length >= 3);
    const keys = (await calls(page)).filter((c) => c[0] === 'pressKey').map((c) => c.slice(1).join(' '));
    assert.deepEqual(keys, ['Form2 Alt+Left', 'Form2 F5', 'Form2 Ctrl+S']);
    assert.deepEqual(await page.evaluate(() => window.__prevented), [true, true, true]);
    assert.equal(page.url(), before);
    await context.close();
  });

  test('typing stays in the command box and Enter confirms it', async () => {
    const { context, page } = await open();
    await watchDefault(page);
    await page.click('[data-element=Text2]');
    await page.keyboard.type('mirar');
    assert.equal(await page.inputValue('[data-element=Text2]'), 'mirar');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('[data-element=Text1]').value === 'Ves una cueva húmeda.');
    assert.equal(await page.inputValue('[data-element=Text2]'), '');
    const typed = (await calls(page)).filter((c) => c[0] === 'typeText').map((c) => c[3]);
    assert.equal(typed.at(-1), 'mirar');
    assert.deepEqual(await page.evaluate(() => window.__prevented.slice(0, 5)), [false, false, false, false, false]);
    await context.close();
  });
});

describe('the game is told and answered', () => {
  test('the live region tells each text once, never the typed command', async () => {
    const { context, page } = await open();
    const live = page.locator('#told');
    assert.equal(await live.getAttribute('aria-live'), 'polite');
    await page.fill('[data-element=Text2]', 'mirar');
    await page.click('[data-element=Command11]');
    await page.click('[data-element=norte]');
    await page.waitForFunction(() => document.querySelector('#told').childElementCount >= 2);
    assert.deepEqual(await live.locator('p').allTextContents(), ['Ves una cueva húmeda.', 'Has llegado a la sala 2.']);
    await context.close();
  });

  test('a message box shows its text and Enter answers with the default button', async () => {
    const { context, page } = await open();
    await page.click('[data-element=command1]');
    const box = page.locator('dialog.message-box[open]');
    await box.waitFor();
    assert.equal(await box.locator('.text').textContent(), '¿Quieres guardar la partida?');
    assert.equal(await box.locator('.title').textContent(), 'Guardar');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.answer), 'yes');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.__answers.length === 1);
    assert.deepEqual(await page.evaluate(() => window.__answers), [{ answer: 'yes', ticked: false }]);
    await page.waitForFunction(() => document.querySelector('[data-element=Text1]').value === 'Partida guardada.');
    assert.equal(await page.locator('dialog[open]').count(), 0);
    await context.close();
  });

  test('the journal and the map open as windows of the page', async () => {
    const { context, page } = await open();
    await page.keyboard.press('F2');
    await page.locator('dialog.journal[open]').waitFor();
    assert.match(await page.locator('.journal-text').textContent(), /Ves una cueva húmeda/);
    await page.keyboard.press('Escape');
    await page.click('[data-element=ayuda] > button');
    await page.click('[data-element=mapa]');
    await page.locator('dialog.map[open] svg').waitFor();
    assert.equal(await page.locator('dialog.map .cell').count(), 2);
    await context.close();
  });

  test('a download offers the bytes the game gives', async () => {
    const { context, page } = await open({ acceptDownloads: true });
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.evaluate(() => window.__hooks.download('partida.sav', new Uint8Array([80, 86, 13, 10]))),
    ]);
    assert.equal(download.suggestedFilename(), 'partida.sav');
    assert.deepEqual([...(await readFile(await download.path()))], [80, 86, 13, 10]);
    await context.close();
  });

  test('hiding the page counts as leaving', async () => {
    const { context, page } = await open();
    await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
    await page.waitForFunction(() => window.__calls.some((c) => c[0] === 'leaving'));
    await context.close();
  });
});

describe('any screen', () => {
  const box = (page, selector) => page.locator(selector).boundingBox();

  test('the game screen is one 4:3 canvas filling 1280x720', async () => {
    const { context, page } = await open();
    const r = await box(page, '[data-window=Form2]');
    assert.ok(Math.abs(r.width / r.height - 4 / 3) < 0.01, `${r.width}x${r.height}`);
    assert.ok(Math.abs(r.height - 720) < 2, `${r.height}`);
    assert.ok(Math.abs(r.x + r.width / 2 - 640) < 2);
    await page.screenshot({ path: join(screens, 'game-1280x720.png') });
    await page.setViewportSize({ width: 800, height: 600 });
    await page.waitForTimeout(200);
    const small = await box(page, '[data-window=Form2]');
    assert.ok(Math.abs(small.width - 800) < 2 && Math.abs(small.height - 600) < 2, `${small.width}x${small.height}`);
    await page.screenshot({ path: join(screens, 'game-800x600.png') });
    await context.close();
  });

  test('on a phone held upright the panels stand in one column, in reading order', async () => {
    const { context, page } = await open({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
    const order = [
      '[data-panel=pictures]',
      '[data-panel=description]',
      '[data-element=Text1]',
      '[data-element=Text2]',
      '[data-panel=exits]',
      '[data-panel=inventory]',
      '[data-panel=character]',
      '[data-panel=dice]',
    ];
    const boxes = [];
    for (const s of order) boxes.push(await box(page, s));
    for (let i = 0; i < boxes.length; i++) {
      assert.ok(boxes[i].x < 20 && boxes[i].width > 300, `${order[i]} is as wide as the screen: ${JSON.stringify(boxes[i])}`);
      if (i > 0) assert.ok(boxes[i].y >= boxes[i - 1].y + boxes[i - 1].height - 1, `${order[i]} under ${order[i - 1]}`);
    }
    const fontSize = await page.locator('[data-element=Label21]').evaluate((n) => parseFloat(getComputedStyle(n).fontSize));
    assert.ok(fontSize >= 14, `readable text: ${fontSize}px`);
    await page.screenshot({ path: join(screens, 'game-390x844.png'), fullPage: true });
    // A tap is a click; a double-tap on an inventory entry is a double-click.
    await page.tap('[data-element=norte]');
    const entry = page.locator('[data-element=List1] [role=option]').nth(1);
    await entry.tap();
    await entry.tap();
    await page.waitForFunction(() => window.__calls.some((c) => c[0] === 'doubleClick'));
    const seen = (await calls(page)).map((c) => c.join());
    assert.ok(seen.includes('click,Form2,norte'));
    assert.ok(seen.includes('doubleClick,Form2,List1,1'));
    await context.close();
  });
});

describe('the first load', () => {
  test('the loading window shows at once, with its progress bar', async () => {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    // Hold the program back: the page must already show its loading window.
    let release;
    const held = new Promise((r) => (release = r));
    await page.route('**/game/velmarok.js', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(site.url, { waitUntil: 'domcontentloaded' });
    await page.locator('#boot progress').waitFor();
    assert.ok(await page.locator('#boot').isVisible());
    await page.screenshot({ path: join(screens, 'loading-1280x720.png') });
    release();
    await page.waitForSelector('[data-window=Form1]:not([hidden])');
    assert.equal(await page.locator('#boot').count(), 0);
    await page.screenshot({ path: join(screens, 'main-menu-1280x720.png') });
    await context.close();
  });
});
