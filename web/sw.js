// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The service worker: after the first visit the whole site is kept in the
// browser, so the game plays offline, and every file comes from the cache
// first.
//
// scripts/web.sh fills in two placeholders, every occurrence, when it
// assembles the site:
//   __VERSION__    a hash of every file of the site (the cache's name);
//   ['__FILES__']  replaced, brackets included, by a JSON array of every
//                  file of the site, relative to this file ("index.html",
//                  "page/page.js", "art/strips/09.webp", ...).
//
// A new version installs every one of its files into a cache of its own
// before it takes over. A page keeps the version it was opened with: each
// page is remembered with its cache when its document is served, and every
// file it asks for comes from that cache, so one page never sees files of
// two versions. The next visit opens the new version. A version's cache is
// deleted once no open page uses it.

const VERSION = '__VERSION__';
const FILES = ['__FILES__'];
const CACHE = `velmarok-${VERSION}`;
const PREFIX = 'velmarok-';
// Which cache each open page was served from ("page/<client id>" -> name),
// and when each version was installed ("version/<name>" -> milliseconds).
const PAGES = 'velmarok:pages';

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
      .then(() => caches.open(PAGES))
      .then((pages) => pages.put(versionKey(CACHE), new Response(String(Date.now()))))
      .then(() => self.skipWaiting()),
  );
});

const pageKey = (id) => new URL(`page/${id}`, self.registration.scope).href;
const versionKey = (name) => new URL(`version/${name}`, self.registration.scope).href;

// Deletes the caches of versions older than this one that no open page uses
// any more (`opening`: the page whose document is being served, not yet among
// the open ones). A worker of an older version never deletes a newer cache.
async function tidy(opening = '') {
  const pages = await caches.open(PAGES);
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true })).map((c) => c.id));
  open.add(opening);
  const installed = async (name) => Number(await (await pages.match(versionKey(name)))?.text());
  const mine = await installed(CACHE);
  const used = new Set([CACHE]);
  for (const key of await pages.keys()) {
    const path = new URL(key.url).pathname;
    if (!path.includes('/page/')) continue;
    if (!open.has(path.split('/').pop())) await pages.delete(key);
    else used.add(await (await pages.match(key)).text());
  }
  for (const name of await caches.keys()) {
    if (!name.startsWith(PREFIX) || used.has(name)) continue;
    const when = await installed(name);
    if (!(when < mine)) continue;
    await caches.delete(name);
    await pages.delete(versionKey(name));
  }
}

// Tidying never holds up the handover or a page: it runs beside them, and
// again with every page opened.
self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
  tidy().catch(() => {});
});

async function answer(event) {
  const request = event.request;
  const url = new URL(request.url);
  const pages = await caches.open(PAGES);
  let name = CACHE;
  if (request.mode === 'navigate') {
    if (event.resultingClientId) await pages.put(pageKey(event.resultingClientId), new Response(CACHE));
    tidy(event.resultingClientId).catch(() => {});
  } else if (event.clientId) {
    const kept = await pages.match(pageKey(event.clientId));
    if (kept) name = await kept.text();
  }
  const key = url.pathname.endsWith('/') ? new URL('index.html', url).href : url.href;
  const cached = (await caches.has(name)) ? await (await caches.open(name)).match(key, { ignoreSearch: true }) : undefined;
  return cached ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(answer(event));
});
