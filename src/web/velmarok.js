// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as the page loads it (the site's game/velmarok.js):
//   loadGame(progress) -> Promise<Game>   (web/src/game.ts)
// The module's program (velmarok-web.wasm) is fetched from beside this file
// with its progress told from 0 to 1, then compiled; its script
// (velmarok-web.js, which defines createVelmarok) is loaded as the page's own.
import { gameOf } from './engine.mjs';

const here = new URL('./', import.meta.url);

function loadScript(url) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = url;
    script.onload = () => resolve();
    script.onerror = () => reject(new Error(`${url}: no se pudo cargar`));
    document.head.append(script);
  });
}

// The bytes of `url`, telling how many have come as a fraction of the whole
// (at most 0.9: compiling is the rest).
async function fetchBytes(url, progress) {
  const response = await fetch(url);
  if (!response.ok || !response.body) throw new Error(`${url}: ${response.status}`);
  const total = Number(response.headers.get('Content-Length')) || 0;
  const reader = response.body.getReader();
  const chunks = [];
  let got = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    chunks.push(value);
    got += value.length;
    // Without the size (a compressed answer) the bar moves ever more slowly.
    progress(total > 0 ? Math.min(0.9, (0.9 * got) / total) : 0.9 * (1 - Math.exp(-got / 500000)));
  }
  const bytes = new Uint8Array(got);
  let at = 0;
  for (const c of chunks) {
    bytes.set(c, at);
    at += c.length;
  }
  return bytes;
}

export async function loadGame(progress = () => {}) {
  progress(0);
  const [, wasmBinary] = await Promise.all([
    loadScript(new URL('velmarok-web.js', here).href),
    fetchBytes(new URL('velmarok-web.wasm', here).href, progress),
  ]);
  const game = await gameOf(globalThis.createVelmarok, {
    wasmBinary,
    locateFile: (file) => new URL(file, here).href,
  });
  progress(1);
  return game;
}
