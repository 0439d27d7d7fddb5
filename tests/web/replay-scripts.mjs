// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node tests/web/replay-scripts.mjs FILE.vks...: plays each script through the
// real game's page (build-web/site) in Debian's Chromium, headless, as the
// window replay plays them through the Qt widgets (tests/window/replay.cpp):
// every line a player does is done on the page's DOM, on the nodes named by
// data-element (a click, the command typed into the command box and Enter or
// "Vale", a key press as a keyboard event, a double-click on a list entry);
// what no player does (the set-up verbs, queued dice, `wait`, `settle`, the
// saved-game verbs) and every expectation go to the driver's own tables in the
// web module (src/web/replay.h) against the page's game. The clock is virtual,
// so a whole game takes seconds. The script's folder is copied into the
// page's saves folder, which is its "@/".
//
// Prints a line per failing script and "N passed, M failed"; exits 0 only
// when every script passed.

import { readFile, readdir, stat } from 'node:fs/promises';
import { basename, dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from './site.mjs';

const repo = fileURLToPath(new URL('../..', import.meta.url));

// A line the replay cannot play, or an expectation that failed.
class Failure extends Error {}
const cannot = (number, what) => new Failure(`${number}: error: the replay cannot ${what}`);

// Every file under `folder`, with where it goes in the page (under `to`), and its bytes.
async function filesOf(folder, to, under = folder) {
  const out = [];
  for (const name of await readdir(folder)) {
    const path = join(folder, name);
    const s = await stat(path);
    if (s.isDirectory()) out.push(...(await filesOf(path, to, under)));
    else if (s.isFile() && s.size < 4 << 20)
      out.push({ path: `${to}/${relative(under, path)}`, bytes: [...(await readFile(path))] });
  }
  return out;
}

// The script's own folder as the page's saves folder (/saves), and the
// folders beside it that the script reaches ("@/../persistence/files") where
// "/saves/../persistence" leads.
async function fixturesOf(file, text) {
  const folder = dirname(file);
  const files = await filesOf(folder, '/saves');
  const beside = new Set([...text.matchAll(/@\/\.\.\/([^/\s]+)/g)].map((m) => m[1]));
  for (const name of beside) {
    const path = join(folder, '..', name);
    if ((await stat(path).catch(() => null))?.isDirectory()) files.push(...(await filesOf(path, `/${name}`)));
  }
  return files;
}

// The driver's key names as Playwright presses them ("Alt+PgUp" is "Alt+PageUp").
function keyOf(chord) {
  const parts = [];
  for (let from = 0; from <= chord.length; ) {
    let plus = chord.indexOf('+', from);
    if (plus === from) plus = chord.indexOf('+', from + 1); // "Ctrl++"
    parts.push(chord.slice(from, plus < 0 ? undefined : plus));
    if (plus < 0) break;
    from = plus + 1;
  }
  const modifiers = { Ctrl: 'Control', Control: 'Control', Alt: 'Alt', Shift: 'Shift' };
  const named = {
    Return: 'Enter', Enter: 'Enter', Esc: 'Escape', Escape: 'Escape', PgUp: 'PageUp', PageUp: 'PageUp',
    PgDown: 'PageDown', PageDown: 'PageDown', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft',
    Right: 'ArrowRight', Del: 'Delete', Ins: 'Insert', Space: 'Space',
  };
  const key = parts.pop();
  const mods = parts.map((m) => modifiers[m] ?? m);
  let k = named[key] ?? key;
  if (/^[A-Za-z]$/.test(k)) k = mods.length ? `Key${k.toUpperCase()}` : k.toLowerCase();
  else if (/^\d$/.test(k) && mods.length) k = `Digit${k}`;
  return [...mods, k].join('+');
}

// One script through the page; throws a Failure at its first failing line.
async function replay(browser, site, file) {
  const text = await readFile(file, 'utf8');
  const files = await fixturesOf(file, text);
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  try {
    // The files go in at the first start only: a `restart` finds the folder
    // as the script left it.
    await context.addInitScript((f) => {
      if (sessionStorage.getItem('velmarok-replay')) return;
      sessionStorage.setItem('velmarok-replay', '1');
      window.velmarokReplayFiles = f;
    }, files);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    const told = (result) => {
      if (result) throw new Failure(result);
      if (errors.length) throw new Failure(`page error: ${errors[0]}`);
    };
    // The program starts (again): the loading window's work done.
    const start = async (answers = []) => {
      await page.waitForFunction(() => window.velmarokReplay, null, { timeout: 20000 });
      await page.evaluate((a) => window.velmarokReplay.answers.push(...a), answers);
      told(await page.evaluate(() => window.velmarokReplay.started));
    };
    await page.goto(`${site.url}?replay`);
    await start();
    const call = (f, ...args) => page.evaluate(f, args);
    const windowOf = (name) => call(([n]) => window.velmarokReplay.windowOf(n), name);
    // A click as the player makes it: through the menus above a menu item.
    const click = (window, element) =>
      call(
        ([w, e]) => {
          const node = document.querySelector(`[data-window="${w}"] [data-element="${e}"]`);
          if (!node) return false;
          const popups = [];
          for (let p = node.parentElement; p; p = p.parentElement)
            if (p.classList.contains('popup') && p.hidden) popups.unshift(p);
          for (const p of popups) p.previousElementSibling?.click();
          const control = node.matches('button, [role=option]') ? node : (node.querySelector(':scope > button') ?? node);
          control.click();
          return true;
        },
        window,
        element,
      );
    const enabled = (window, element) =>
      call(([w, e]) => {
        const n = document.querySelector(`[data-window="${w}"] [data-element="${e}"]`);
        return !!n && !n.disabled && !n.hidden && !n.closest('[hidden]');
      }, window, element);
    const box = page.locator('[data-window=Form2] [data-element=Text2]');
    // The text typed key by key into the command box, in place of what it held.
    const typeCommand = async (number, t) => {
      if (!(await enabled('Form2', 'Text2'))) return false;
      await box.focus();
      if ((await box.inputValue()) !== '') {
        await page.keyboard.press('Control+KeyA');
        await page.keyboard.press('Backspace');
      }
      await page.keyboard.type(t);
      const got = await box.inputValue();
      if (got !== t.slice(0, 134)) throw new Failure(`${number}: the command box shows "${got}" after typing "${t}"`);
      return true;
    };
    // An entry of a list, clicked (and clicked twice).
    const entry = async (number, window, list, name, twice) => {
      const found = await call(
        ([w, l, n, d]) => {
          const items = [...document.querySelectorAll(`[data-window="${w}"] [data-element="${l}"] [role=option]`)];
          const item = items.find((i) => i.textContent === n);
          if (!item) return items.map((i) => i.textContent).join(' | ');
          item.dispatchEvent(new MouseEvent('click', { bubbles: true, detail: 1 }));
          if (d) {
            item.dispatchEvent(new MouseEvent('click', { bubbles: true, detail: 2 }));
            item.dispatchEvent(new MouseEvent('dblclick', { bubbles: true, detail: 2 }));
          }
          return null;
        },
        window,
        list,
        name,
        twice,
      );
      if (found !== null) throw new Failure(`${number}: expected ${list} entry "${name}", got "${found}"`);
    };
    const dialog = async (number, verb) => {
      const top = await call(() => window.velmarokReplay.top());
      if (top !== 'Form5' && top !== 'Form6') throw new Failure(`${number}: error: '${verb}' needs a file dialog in front`);
      return top;
    };

    let number = 0;
    for (let line of text.split('\n')) {
      ++number;
      if (line.endsWith('\r')) line = line.slice(0, -1);
      if (!line.trim() || line.startsWith('#')) continue;
      const blank = line.indexOf(' ');
      const verb = blank < 0 ? line : line.slice(0, blank);
      const rest = blank < 0 ? '' : line.slice(blank + 1);
      const needRest = () => {
        if (!rest) throw new Failure(`${number}: error: '${verb}' needs an argument`);
      };
      let acted = true;
      switch (verb) {
        case 'new':
          await click('Form1', 'Command1');
          break;
        case 'go':
          if (!['norte', 'sur', 'izquierda', 'derecha', 'subir', 'bajar'].includes(rest))
            throw new Failure(`${number}: error: 'go' takes norte, sur, izquierda, derecha, subir or bajar`);
          await click('Form2', rest);
          break;
        case 'say':
        case 'say-menu':
          needRest();
          if (!(await typeCommand(number, rest))) break;
          // "Vale" is Enter while it is enabled; while it is not, Enter would
          // press the one enabled action, so the disabled button is clicked.
          if (verb === 'say' && !(await enabled('Form2', 'Command11'))) await click('Form2', 'Command11');
          else await page.keyboard.press(verb === 'say' ? 'Enter' : 'F3');
          break;
        case 'choose':
          needRest();
          await typeCommand(number, rest);
          await click('Form2', 'Command10');
          break;
        case 'roll':
          await click('Form2', 'tirada');
          break;
        case 'type':
          await typeCommand(number, rest);
          break;
        case 'use':
          needRest();
          await entry(number, 'Form2', 'List1', rest, true);
          break;
        case 'click': {
          needRest();
          const w = await windowOf(rest);
          if (!w) throw new Failure(`${number}: error: no element named '${rest}'`);
          await click(w, rest);
          break;
        }
        case 'focus': {
          needRest();
          const w = rest === 'window' ? '' : await windowOf(rest);
          const ok = w && (await call(([x, e]) => {
            const n = document.querySelector(`[data-window="${x}"] [data-element="${e}"]`);
            const c = n && (n.matches('button, input, textarea, [tabindex]') ? n : n.querySelector('button, input, textarea, [tabindex]'));
            c?.focus();
            return !!c;
          }, w, rest));
          if (!ok) throw cannot(number, `give the focus to '${rest}'`);
          break;
        }
        case 'press':
          needRest();
          await page.keyboard.press(keyOf(rest));
          break;
        case 'close':
          needRest();
          if (!(await call(([w]) => {
            const root = document.querySelector(`[data-window="${w}"]`);
            if (!root) return false;
            if (!root.hidden) root.querySelector(':scope > header .close')?.click();
            return true;
          }, rest)))
            throw new Failure(`${number}: error: no window named '${rest}'`);
          break;
        case 'dialog-name': {
          const w = await dialog(number, verb);
          await page.locator(`[data-window=${w}] [data-element=Text1]`).fill(rest);
          break;
        }
        case 'dialog-pick':
        case 'dialog-double-click':
        case 'dialog-enter': {
          needRest();
          const w = await dialog(number, verb);
          await entry(number, w, verb === 'dialog-enter' ? 'Dir1' : 'File1', rest, verb !== 'dialog-pick');
          break;
        }
        case 'answer':
          if (rest !== 'yes' && rest !== 'no') throw new Failure(`${number}: error: 'answer' takes yes or no`);
          await call(([a]) => window.velmarokReplay.answers.push(a), rest);
          continue;
        case 'key':
          // A key the game has no use for (F13, which the page passes on as
          // every key of the game's kind; a modifier pressed alone it keeps),
          // where the focus is: the window's look at every key.
          await call(() => {
            const at = document.activeElement ?? document.body;
            at.dispatchEvent(new KeyboardEvent('keydown', { key: 'F13', code: 'F13', bubbles: true, cancelable: true }));
          });
          break;
        case 'dialog-drive': {
          needRest();
          const w = await dialog(number, verb);
          await entry(number, w, 'Drive1', rest, false);
          break;
        }
        case 'restart': {
          // The program ends and starts afresh; the queued answers are kept.
          const answers = await page.evaluate(() => window.velmarokReplay.answers);
          await page.reload();
          await start(answers);
          continue;
        }
        case 'folder':
        case 'screen-height':
          throw cannot(number, `perform '${verb}'`);
        default:
          acted = false;
      }
      if (acted) told(await call(([n]) => window.velmarokReplay.settle(n), number));
      else told(await call(([l, n]) => window.velmarokReplay.line(l, n), line, number));
    }
  } finally {
    await context.close();
  }
}

const files = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
const site = await serveFolder(join(repo, 'build-web', 'site'));
let passed = 0;
let failed = 0;
for (const file of files) {
  try {
    await Promise.race([
      replay(browser, site, file),
      new Promise((_, reject) => setTimeout(() => reject(new Failure('did not end within 180 s')), 180000).unref()),
    ]);
    ++passed;
  } catch (e) {
    ++failed;
    const message = e instanceof Failure ? e.message : String(e?.message ?? e).split('\n')[0];
    console.log(`${file}:${/^\d+: /.test(message) ? '' : ' '}${message}`);
  }
}
await browser.close();
await site.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
