// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the site keeps the game's pictures, and how an element shows one. A
// picture is fetched when it is first shown (as a CSS background), never
// before.
//
//   art/strips/NN.webp, art/strips/2x/NN.webp   the strips, 2 by 2 cells each
//   art/ending/N.webp, art/ending/2x/N.webp     the ending's two strips
//   art/pictures/ID.webp, art/pictures/2x/ID.webp  pictures over a room
//   art/icons/ID.webp                            the picture buttons' icons

const kType = 'webp';
// Room pictures are cells of 365 by 217 pixels; a picture shown wider than
// its drawn size (in device pixels) comes from its 2x variant.
const kCellWidth = 365;

export interface PictureRef {
  strip: string; // "09", "final1"; "" for a picture by id
  cell: number;
  id: string;
}

// "9/3", "final1/2", "lobo" or "".
export function parsePicture(text: string): PictureRef | null {
  if (!text) return null;
  const m = /^([^/]+)\/(\d)$/.exec(text);
  if (m && m[1] !== undefined && m[2] !== undefined) {
    const strip = /^\d+$/.test(m[1]) ? m[1].padStart(2, '0') : m[1];
    return { strip, cell: Number(m[2]), id: '' };
  }
  return { strip: '', cell: 0, id: text };
}

function urlOf(p: PictureRef, large: boolean): string {
  const x2 = large ? '2x/' : '';
  if (!p.strip) return `art/pictures/${x2}${encodeURIComponent(p.id)}.${kType}`;
  const ending = /^final(\d)$/.exec(p.strip);
  if (ending) return `art/ending/${x2}${ending[1]}.${kType}`;
  return `art/strips/${x2}${p.strip}.${kType}`;
}

// Shows picture `text` on `node` (none for ""), from the 2x variant when the
// node is drawn wider than the picture.
export function showPicture(node: HTMLElement, text: string): void {
  const p = parsePicture(text);
  node.dataset['picture'] = text;
  if (!p) {
    node.style.backgroundImage = '';
    return;
  }
  const wide = node.getBoundingClientRect().width * window.devicePixelRatio;
  const large = p.strip ? wide > kCellWidth * 1.05 : wide > 200;
  const url = urlOf(p, large);
  node.style.backgroundImage = `url("${url}")`;
  if (p.strip) {
    node.style.backgroundSize = '200% 200%';
    node.style.backgroundPosition = `${(p.cell % 2) * 100}% ${Math.floor(p.cell / 2) * 100}%`;
  }
}

export function iconUrl(id: string): string {
  return `art/icons/${encodeURIComponent(id)}.${kType}`;
}
