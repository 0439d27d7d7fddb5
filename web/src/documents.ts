// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The documents the game shows for reading (the introduction, the
// instructions): their files come from the site's docs/ folder, the game reads
// them (Game.document, as the window and the terminal read them) and the page
// draws its paragraphs and runs, every text through textContent.

import type { Game, GameDocument } from './game.js';

const cache = new Map<string, Promise<GameDocument>>();

export function documentOf(game: Game, name: string): Promise<GameDocument> {
  let known = cache.get(name);
  if (!known) {
    known = fetch(`docs/${encodeURIComponent(name)}`)
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.statusText))))
      .then((buffer) => game.document(name, new Uint8Array(buffer)));
    cache.set(name, known);
  }
  return known;
}

// Fills `into` with the document's paragraphs.
export function drawDocument(into: HTMLElement, doc: GameDocument): void {
  into.replaceChildren();
  for (const p of doc.paragraphs) {
    const para = document.createElement('p');
    para.style.textAlign = p.align;
    for (const r of p.runs) {
      const span = document.createElement('span');
      span.textContent = r.text;
      if (r.bold) span.style.fontWeight = 'bold';
      if (r.italic) span.style.fontStyle = 'italic';
      if (r.underline) span.style.textDecoration = 'underline';
      span.style.fontSize = `${r.halfPoints / 2}pt`;
      if (r.colour) span.style.color = r.colour;
      para.append(span);
    }
    if (!p.runs.length) para.append(document.createElement('br'));
    into.append(para);
  }
}
