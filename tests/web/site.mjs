// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's test site on 127.0.0.1: the page from web/ and its compiled
// scripts, with the stand-in game (fake-bridge.js) in place of the program and
// a tiny picture for every picture. Every request is recorded.

import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));
const repo = join(here, '..', '..');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.txt': 'text/plain; charset=utf-8',
  '.rtf': 'application/rtf',
};

// A 2 by 2 PNG, one colour a cell, for every picture of the game.
const kPicture = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGM4oaGhsUCDQUPjxJ0TNgAfdgUBqJZNAQAAAABJRU5ErkJggg==',
  'base64',
);

// Where a path of the site comes from; null when it is not the site's.
function source(path, serviceWorker, extra) {
  if (path === '/') path = '/index.html';
  if (extra[path]) return { bytes: Buffer.from(extra[path]()), type: 'text/plain; charset=utf-8' };
  if (path === '/game/velmarok.js') return { file: join(here, 'fake-bridge.js') };
  if (path.startsWith('/page/')) return { file: join(repo, 'build-web', 'page', path.slice(6)) };
  if (path.startsWith('/art/')) return { bytes: kPicture, type: 'image/png' };
  if (path.startsWith('/docs/')) return { bytes: Buffer.from('Instrucciones del juego.\n'), type: 'text/plain; charset=utf-8' };
  if (path === '/sw.js' && serviceWorker) return { bytes: Buffer.from(serviceWorker()), type: kTypes['.js'] };
  return { file: join(repo, 'web', path.slice(1)) };
}

// Starts the site; `serviceWorker`: a function giving the text served as
// sw.js (the page's own with its placeholders filled), else web/sw.js as it
// is; `extra`: more files, each path with a function giving its text.
export async function startSite({ serviceWorker = null, extra = {} } = {}) {
  const requests = [];
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    requests.push(path);
    const src = source(path, serviceWorker, extra);
    try {
      const bytes = src.bytes ?? (await readFile(src.file));
      res.writeHead(200, { 'content-type': src.type ?? kTypes[extname(src.file)] ?? 'application/octet-stream', 'cache-control': 'no-store' });
      res.end(bytes);
    } catch {
      res.writeHead(404, { 'content-type': 'text/plain' });
      res.end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, requests, close: () => new Promise((r) => server.close(r)) };
}

// Serves a built site (build-web/site) as it is, on 127.0.0.1, never from
// the browser's cache.
export async function serveFolder(root) {
  const server = createServer(async (req, res) => {
    let path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (path.endsWith('/')) path += 'index.html';
    const file = join(root, path);
    try {
      if (!file.startsWith(root)) throw new Error('outside');
      const bytes = await readFile(file);
      res.writeHead(200, { 'content-type': kTypes[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-store' });
      res.end(bytes);
    } catch {
      res.writeHead(404, { 'content-type': 'text/plain' });
      res.end('not found');
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((r) => server.close(r)) };
}
