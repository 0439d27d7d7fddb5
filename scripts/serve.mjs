// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node scripts/serve.mjs [FOLDER] [PORT]: serves the web edition's folder
// (build-web/site) at http://127.0.0.1:PORT/ (8000), for playing locally.
// Only files under the folder are served, with their MIME types, compressed
// with gzip when the browser takes it (as static hosts do; pictures are
// compressed already and go as they are).
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createGzip } from 'node:zlib';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] || 'build-web/site');
const port = Number(process.argv[3] || 8000);
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.webp': 'image/webp',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
  '.rtf': 'application/rtf',
  '.map': 'application/json',
};

createServer((request, response) => {
  let path;
  try {
    path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = normalize(join(root, path));
  let stat = null;
  try {
    stat = file.startsWith(root + sep) ? statSync(file) : null;
  } catch {
    stat = null;
  }
  if (!stat || !stat.isFile() || (request.method !== 'GET' && request.method !== 'HEAD')) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('No encontrado\n');
    return;
  }
  const type = types[extname(file).toLowerCase()] || 'application/octet-stream';
  const gzip =
    /\bgzip\b/.test(request.headers['accept-encoding'] || '') && !type.startsWith('image/');
  response.writeHead(200, {
    'Content-Type': type,
    'Cache-Control': 'no-cache',
    Vary: 'Accept-Encoding',
    ...(gzip ? { 'Content-Encoding': 'gzip' } : { 'Content-Length': stat.size }),
  });
  if (request.method === 'HEAD') response.end();
  else if (gzip) createReadStream(file).pipe(createGzip()).pipe(response);
  else createReadStream(file).pipe(response);
}).listen(port, '127.0.0.1', () => {
  console.log(`El Velmarok en http://127.0.0.1:${port}/ (Ctrl+C para terminar)`);
});
