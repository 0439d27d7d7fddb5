// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site offline: after the first visit the service worker keeps every file
// of the site, the page starts with the network gone, and a new version
// replaces the old one on the next visit, in a cache of its own, the old one
// deleted. web/sw.js is served with its placeholders filled in as
// scripts/web.sh fills them.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, readdir } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startSite } from './site.mjs';

const repo = fileURLToPath(new URL('../..', import.meta.url));

let browser;
let site;
let version = 'v1';

before(async () => {
  const pages = (await readdir(join(repo, 'build-web', 'page'))).filter((f) => f.endsWith('.js')).map((f) => `page/${f}`);
  const files = ['version.txt', 'index.html', 'style.css', 'manifest.webmanifest', 'game/velmarok.js', 'art/strips/09.webp', 'art/icons/guardar.webp', ...pages];
  const text = await readFile(join(repo, 'web', 'sw.js'), 'utf8');
  assert.ok(text.includes("'__VERSION__'") && text.includes("['__FILES__']"));
  const filled = () => text.replaceAll('__VERSION__', version).replaceAll("['__FILES__']", JSON.stringify(files));
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
  site = await startSite({ serviceWorker: filled, extra: { '/version.txt': () => version } });
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// Asks the page until `probe` gives `wanted`; a navigation on the way (the
// page reloading itself) is waited out.
async function until(page, probe, wanted) {
  let last;
  for (let i = 0; i < 100; i++) {
    try {
      last = await page.evaluate(probe);
      if (JSON.stringify(last) === JSON.stringify(wanted)) return;
    } catch (e) {
      if (!/context was destroyed|navigat/.test(String(e))) throw e;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.deepEqual(last, wanted);
}
const settled = async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return r?.installing == null && r?.waiting == null && r?.active?.state === 'activated';
};
const cacheNames = async () => (await caches.keys()).filter((n) => n.startsWith('velmarok-')).sort();
const menu = (page) => page.waitForSelector('[data-window=Form1]:not([hidden])');

test('the game starts offline after one visit, and a new version replaces the old one', async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(site.url);
  await menu(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  assert.deepEqual(await page.evaluate(cacheNames), ['velmarok-v1']);
  const kept = await page.evaluate(async () => (await (await caches.open('velmarok-v1')).keys()).map((r) => new URL(r.url).pathname));
  assert.ok(kept.includes('/index.html') && kept.includes('/page/page.js') && kept.includes('/game/velmarok.js'), kept.join(' '));

  await context.setOffline(true);
  await page.reload();
  await menu(page);
  await context.setOffline(false);

  // A new version installs beside the old one and takes over; a page opened
  // before keeps its own version, a page opened now gets the new one.
  version = 'v2';
  const served = (p) => p.evaluate(async () => (await fetch('version.txt')).text());
  const other = await context.newPage();
  await other.goto(site.url);
  await menu(other);
  await until(other, cacheNames, ['velmarok-v1', 'velmarok-v2']);
  await until(other, settled, true);
  for (let visit = 0; visit < 20 && (await served(other)) !== 'v2'; visit++) {
    await other.reload({ waitUntil: 'domcontentloaded' });
    await menu(other);
  }
  assert.equal(await served(other), 'v2');
  assert.equal(await served(page), 'v1');
  // The old version goes with the last page that used it.
  await page.close();
  await other.reload({ waitUntil: 'domcontentloaded' });
  await menu(other);
  await until(other, cacheNames, ['velmarok-v2']);
  assert.equal(await served(other), 'v2');
  await context.close();
});
