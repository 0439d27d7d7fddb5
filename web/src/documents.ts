// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The documents the game shows for reading (the introduction, the
// instructions), fetched from the site's docs/ folder as plain text: a rich
// text file loses its formatting here and keeps its words and paragraphs.

const cache = new Map<string, Promise<string>>();

// The words of a rich text file, paragraph by paragraph.
export function rtfToText(rtf: string): string {
  const cp1252 = new TextDecoder('windows-1252');
  let out = '';
  let depth = 0;
  let skipFrom = -1; // a group that holds no text (fonts, colours, \*)
  const re = /\\'([0-9a-fA-F]{2})|\\([a-z]+)(-?\d+)? ?|\\([^a-z])|([{}])|([^\\{}\r\n]+)/g;
  for (let m = re.exec(rtf); m; m = re.exec(rtf)) {
    const [, hex, word, , symbol, brace, text] = m;
    if (brace === '{') {
      depth++;
      if (skipFrom < 0 && /^\{\\(fonttbl|colortbl|stylesheet|info|\*)/.test(rtf.slice(m.index, m.index + 12))) skipFrom = depth;
      continue;
    }
    if (brace === '}') {
      if (depth === skipFrom) skipFrom = -1;
      depth--;
      continue;
    }
    if (skipFrom >= 0) continue;
    if (hex) out += cp1252.decode(new Uint8Array([parseInt(hex, 16)]));
    else if (word === 'par' || word === 'line') out += '\n';
    else if (word === 'tab') out += '\t';
    else if (symbol) out += symbol === '~' ? '\u00a0' : symbol === '\\' || symbol === '{' || symbol === '}' ? symbol : '';
    else if (text) out += text;
  }
  return out.replace(/\n{3,}/g, '\n\n').trim();
}

export function documentText(name: string): Promise<string> {
  let known = cache.get(name);
  if (!known) {
    known = fetch(`docs/${encodeURIComponent(name)}`)
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.statusText))))
      .then((buffer) => {
        if (/\.rtf$/i.test(name)) return rtfToText(new TextDecoder('windows-1252').decode(buffer));
        return new TextDecoder('utf-8').decode(buffer);
      });
    cache.set(name, known);
  }
  return known;
}
