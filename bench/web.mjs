// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's benchmark, side by side in one run, each figure beside
// its target on this machine:
//   - a cold load in headless Chromium (Debian's) over the local server
//     (scripts/serve.mjs, gzip as static hosts do) with the cache disabled:
//     the time to the loading window and to the main menu, and the bytes
//     fetched to the main menu, as they travelled and unpacked;
//   - the whole site's size, as it lies and gzipped file by file;
//   - a confirmed command's time from its Enter to the frame that paints its
//     answer;
//   - the WebAssembly driver (build-web/bin/velmarok-script.js under Node)
//     against the native one (build/bin/velmarok-script) on the whole-game
//     script.
//
//   node bench/web.mjs [RUNS]      (default 5 loads, 30 commands, 3 drivers runs)
//
// Needs the site (scripts/web.sh) and the native driver (scripts/build.sh;
// VELMAROK_SCRIPT=PATH for another, e.g. an optimised build's).
// A benchmark, not a test: it always exits 0 once it has measured.

import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const repo = fileURLToPath(new URL('..', import.meta.url));
const site = join(repo, 'build-web', 'site');
const runs = Number(process.argv[2] || 5);
const native = process.env.VELMAROK_SCRIPT ?? join(repo, 'build', 'bin', 'velmarok-script');
const wasmDriver = join(repo, 'build-web', 'bin', 'velmarok-script.js');
const wholeGame = join(repo, 'tests', 'scripts', 'playthrough', 'whole_game.vks');

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
const mb = (n) => `${(n / 1024 / 1024).toFixed(2)} MB`;
const ms = (n) => `${n.toFixed(n < 10 ? 1 : 0)} ms`;

async function freePort() {
  const server = createServer();
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const { port } = server.address();
  await new Promise((r) => server.close(r));
  return port;
}

// Every file of the site: its size as it lies and gzipped.
function siteSize() {
  let raw = 0;
  let gz = 0;
  const walk = (dir) => {
    for (const e of readdirSync(dir, { withFileTypes: true })) {
      const p = join(dir, e.name);
      if (e.isDirectory()) walk(p);
      else {
        const bytes = readFileSync(p);
        raw += bytes.length;
        gz += Math.min(bytes.length, gzipSync(bytes, { level: 9 }).length);
      }
    }
  };
  walk(site);
  return { raw, gz };
}

// One cold load: the times to the loading window and the main menu, and the
// bytes that came for it.
async function coldLoad(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  let travelled = 0;
  let unpacked = 0;
  cdp.on('Network.dataReceived', (e) => (unpacked += e.dataLength));
  cdp.on('Network.loadingFinished', (e) => (travelled += e.encodedDataLength));
  const start = Date.now();
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForSelector('#boot progress');
  const loading = Date.now() - start;
  await page.waitForSelector('[data-window=Form1]:not([hidden])');
  const menu = Date.now() - start;
  // The navigation's own timing, from the browser, for the same two moments.
  const nav = await page.evaluate(() => performance.getEntriesByType('navigation')[0]?.startTime ?? 0);
  await page.waitForTimeout(100); // the last loadingFinished events
  await context.close();
  return { loading, menu, travelled, unpacked, nav };
}

// A confirmed command, from its Enter to the frame that paints its answer.
async function commandTimes(browser, url, count) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  page.on('crash', () => console.error('the page crashed'));
  page.on('pageerror', (e) => console.error(String(e)));
  await page.goto(url);
  await page.waitForSelector('[data-window=Form1]:not([hidden])');
  await page.click('[data-window=Form1] [data-element=Command1]');
  await page.waitForSelector('[data-window=Form2]:not([hidden])');
  await page.waitForTimeout(300);
  const times = [];
  for (let i = 0; i < count; i++) {
    await page.fill('[data-window=Form2] [data-element=Text2]', 'mirar');
    times.push(
      await page.evaluate(
        () =>
          new Promise((done) => {
                        const box = document.querySelector('[data-window=Form2] [data-element=Text2]');
            // The turn that answers also empties the command box: the sign
            // that the answer is there (an answer may repeat the last one).
            const answered = () => box.value === '';
            setTimeout(() => done([NaN, NaN]), 5000);
            const t0 = performance.now();
            box.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', bubbles: true, cancelable: true }));
            // In the DOM: the game's turn and the mirroring; painted: the
            // first frame that starts with it there.
            let inDom = 0;
            const poll = () => {
              if (answered()) inDom = performance.now() - t0;
              else setTimeout(poll, 0);
            };
            const look = () => {
              if (answered()) done([inDom || performance.now() - t0, performance.now() - t0]);
              else requestAnimationFrame(look);
            };
            poll();
            requestAnimationFrame(look);
          }),
      ),
    );
  }
  await context.close();
  return times;
}

// The driver's time on the whole-game script, best of `count`.
function driverTime(command, args, count, script = wholeGame) {
  const scratch = mkdtempSync(join(tmpdir(), 'velmarok-bench-'));
  const times = [];
  try {
    for (let i = 0; i < count; i++) {
      const t0 = process.hrtime.bigint(); // the process's start included
      const r = spawnSync(command, [...args, script], { cwd: scratch, stdio: 'pipe' });
      const t = Number(process.hrtime.bigint() - t0) / 1e6;
      if (r.status !== 0) throw new Error(`${command}: ${r.stderr}`);
      times.push(t);
    }
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
  return Math.min(...times);
}

statSync(join(site, 'index.html')); // the site is built
// The browser's pipes do not hold Node up while a page is awaited.
const alive = setInterval(() => {}, 1000);
const port = await freePort();
const server = spawn(process.execPath, [join(repo, 'scripts', 'serve.mjs'), site, String(port)], { stdio: 'ignore' });
const url = `http://127.0.0.1:${port}/`;
for (let i = 0; i < 50; i++) {
  try {
    await fetch(url);
    break;
  } catch {
    await new Promise((r) => setTimeout(r, 100));
  }
}
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
try {
  const commands = await commandTimes(browser, url, Math.max(10, runs * 6));
  const loads = [];
  for (let i = 0; i < runs; i++) loads.push(await coldLoad(browser, url));
  const size = siteSize();
  const nativeMs = driverTime(native, [], 3);
  const wasmMs = driverTime(process.execPath, ['--no-experimental-fetch', wasmDriver], 3);
  const startOnly = join(mkdtempSync(join(tmpdir(), 'velmarok-bench-')), 'nada.vks');
  writeFileSync(startOnly, 'new\n');
  const wasmStartMs = driverTime(process.execPath, ['--no-experimental-fetch', wasmDriver], 3, startOnly);
  rmSync(dirname(startOnly), { recursive: true, force: true });
  const row = (what, value, target, ok) => console.log(`${what.padEnd(46)}${value.padStart(18)}   ${target.padEnd(22)}${ok ? 'met' : 'MISSED'}`);
  console.log(`web edition, ${runs} cold loads (medians), cache disabled, ${url}`);
  console.log(`${''.padEnd(46)}${'measured'.padStart(18)}   ${'target'.padEnd(22)}`);
  const loading = median(loads.map((l) => l.loading));
  const menu = median(loads.map((l) => l.menu));
  const travelled = median(loads.map((l) => l.travelled));
  const unpacked = median(loads.map((l) => l.unpacked));
  row('loading window shown', ms(loading), '(at once)', true);
  row('main menu shown', ms(menu), '<= 1000 ms', menu <= 1000);
  row('bytes to the main menu (as travelled, gzip)', kb(travelled), '<= 1 MB', travelled <= 1024 * 1024);
  row('bytes to the main menu (unpacked)', kb(unpacked), '', true);
  row('whole site (as it lies)', mb(size.raw), '<= 8 MB', size.raw <= 8 * 1024 * 1024);
  row('whole site (gzipped file by file)', mb(size.gz), '', true);
  commands.splice(0, commands.length, ...commands.filter((c) => !Number.isNaN(c[0])));
  const inDom = median(commands.map((c) => c[0]));
  const painted = median(commands.map((c) => c[1]));
  row(`command to its answer in the DOM (median of ${commands.length})`, ms(inDom), '', true);
  row('command to its painted answer (median)', ms(painted), '<= 16.7 ms (a frame)', painted <= 1000 / 60);
  row('  slowest painted', ms(Math.max(...commands.map((c) => c[1]))), '', true);
  row('native driver, whole_game.vks (best of 3)', ms(nativeMs), '', true);
  row('WebAssembly driver, a new game alone (start-up)', ms(wasmStartMs), '', true);
  row('WebAssembly driver, whole_game.vks (best of 3)', ms(wasmMs), `<= 2x native (${(wasmMs / nativeMs).toFixed(2)}x)`, wasmMs <= 2 * nativeMs);
} finally {
  await browser.close();
  server.kill();
  clearInterval(alive);
}
