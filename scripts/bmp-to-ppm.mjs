// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node scripts/bmp-to-ppm.mjs IN.bmp OUT.ppm: the game's bitmaps (uncompressed,
// 24 bits a pixel or 8 bits into a palette of up to 256 colours) as a PPM
// picture, which cwebp reads, for the web edition.
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
const b = readFileSync(input);
if (b.length < 54 || b.toString('latin1', 0, 2) !== 'BM') throw new Error(`${input}: not a bitmap`);
const start = b.readUInt32LE(10);
const infoSize = b.readUInt32LE(14);
const width = b.readInt32LE(18);
const height = b.readInt32LE(22);
const bits = b.readUInt16LE(28);
if ((bits !== 24 && bits !== 8) || b.readUInt32LE(30) !== 0)
  throw new Error(`${input}: only uncompressed bitmaps of 24 bits or of 8 bits with a palette`);
const rows = Math.abs(height);
const stride = Math.ceil((width * bits) / 32) * 4;
if (width <= 0 || start + stride * rows > b.length) throw new Error(`${input}: cut short`);
// The palette (8 bits): blue, green, red and a spare byte for each colour.
const palette = [];
if (bits === 8) {
  const used = b.readUInt32LE(46) || 256;
  const at = 14 + infoSize;
  if (used > 256 || at + used * 4 > start) throw new Error(`${input}: bad palette`);
  for (let i = 0; i < used; ++i) palette.push([b[at + i * 4 + 2], b[at + i * 4 + 1], b[at + i * 4]]);
}
const header = Buffer.from(`P6\n${width} ${rows}\n255\n`, 'latin1');
const pixels = Buffer.alloc(width * rows * 3);
for (let y = 0; y < rows; ++y) {
  const from = start + (height > 0 ? rows - 1 - y : y) * stride; // bottom-up unless negative
  for (let x = 0; x < width; ++x) {
    const q = (y * width + x) * 3;
    if (bits === 8) {
      const colour = palette[b[from + x]];
      if (!colour) throw new Error(`${input}: a pixel outside the palette`);
      pixels.set(colour, q);
    } else {
      const p = from + x * 3;
      pixels[q] = b[p + 2];
      pixels[q + 1] = b[p + 1];
      pixels[q + 2] = b[p];
    }
  }
}
writeFileSync(output, Buffer.concat([header, pixels]));
