// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node scripts/bmp-to-ppm.mjs IN.bmp OUT.ppm: the game's bitmaps (24 bits,
// uncompressed) as a PPM picture, which cwebp reads, for the web edition.
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
const b = readFileSync(input);
if (b.toString('latin1', 0, 2) !== 'BM') throw new Error(`${input}: not a bitmap`);
const start = b.readUInt32LE(10);
const width = b.readInt32LE(18);
const height = b.readInt32LE(22);
if (b.readUInt16LE(28) !== 24 || b.readUInt32LE(30) !== 0)
  throw new Error(`${input}: only uncompressed 24-bit bitmaps`);
const rows = Math.abs(height);
const stride = Math.ceil((width * 3) / 4) * 4;
const header = Buffer.from(`P6\n${width} ${rows}\n255\n`, 'latin1');
const pixels = Buffer.alloc(width * rows * 3);
for (let y = 0; y < rows; ++y) {
  const from = start + (height > 0 ? rows - 1 - y : y) * stride; // bottom-up unless negative
  for (let x = 0; x < width; ++x) {
    const p = from + x * 3, q = (y * width + x) * 3;
    pixels[q] = b[p + 2];
    pixels[q + 1] = b[p + 1];
    pixels[q + 2] = b[p];
  }
}
writeFileSync(output, Buffer.concat([header, pixels]));
