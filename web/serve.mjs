#!/usr/bin/env node
// A small static server for the web edition: the files of one folder on
// 127.0.0.1, each with its type and the page's strict script policy. A file
// the build compressed is sent compressed to a browser that takes it, and
// every answer carries validators, so a reload costs a few hundred bytes.
// node serve.mjs FOLDER [PORT]   (port 0 or none: any free port)
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// The copies the build wrote beside a file, best first: "index.html.br".
const codings = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

// No inline script and no eval; WebAssembly may be compiled, and the help
// page may be framed. The help page itself runs nothing at all and keeps
// only its own inline styles and the game's faces.
const pagePolicy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self'",
  "font-src 'self'",
  "connect-src 'self'",
  "frame-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
].join('; ');

const helpPolicy = [
  "default-src 'none'",
  "style-src 'unsafe-inline'",
  "img-src 'self'",
  "font-src 'self'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'self'",
  'sandbox allow-same-origin',
].join('; ');

// The codings an Accept-Encoding header takes, the most wanted first and,
// among equals, the smaller ("gzip;q=0" refuses one; "*" stands for every
// coding it does not name).
export function acceptedCodings(header = '') {
  const named = new Map();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    named.set(name, q === undefined ? 1 : Number(q.slice(2)));
  }
  const weight = (coding) => named.get(coding) ?? named.get('*') ?? 0;
  return codings
    .map(([coding]) => coding)
    .filter((coding) => weight(coding) > 0)
    .sort((a, b) => weight(b) - weight(a));
}

// A strong validator per file and coding: what changes the bytes sent
// changes it.
const entityTag = (info, coding) => `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}${coding ? `-${coding}` : ''}"`;

// If-None-Match wins over If-Modified-Since, as HTTP has it.
function unchanged(request, tag, modified) {
  const match = request.headers['if-none-match'];
  if (match !== undefined) {
    return match.split(',').some((t) => {
      const candidate = t.trim().replace(/^W\//, '');
      return candidate === '*' || candidate === tag;
    });
  }
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && Math.floor(modified / 1000) * 1000 <= since;
}

async function fileInfo(file) {
  try {
    const info = await stat(file);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

// The copy to send: a compressed one the browser takes, made from the file
// as it is now (never one older than the file), else the file itself.
async function chooseCopy(file, info, acceptEncoding) {
  for (const coding of acceptedCodings(acceptEncoding)) {
    const [, suffix] = codings.find(([c]) => c === coding);
    const copy = await fileInfo(file + suffix);
    if (copy && copy.mtimeMs >= info.mtimeMs) return { path: file + suffix, info: copy, coding };
  }
  return { path: file, info, coding: null };
}

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const headers = {
      'X-Content-Type-Options': 'nosniff',
      'Referrer-Policy': 'no-referrer',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cache-Control': 'no-cache',
    };
    const plain = { ...headers, 'Content-Type': 'text/plain; charset=utf-8', 'Content-Security-Policy': "default-src 'none'" };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...plain, Allow: 'GET, HEAD' });
      response.end('Method not allowed\n');
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      path = '';
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    const known = types[extname(file)];
    const info = known && file.startsWith(root + sep) ? await fileInfo(file) : null;
    if (!info) {
      response.writeHead(404, plain);
      response.end('Not found\n');
      return;
    }
    const copy = await chooseCopy(file, info, request.headers['accept-encoding']);
    const policy = file.startsWith(join(root, 'help') + sep) ? helpPolicy : pagePolicy;
    const tag = entityTag(copy.info, copy.coding);
    const validators = {
      ...headers,
      ETag: tag,
      'Last-Modified': new Date(info.mtimeMs).toUTCString(),
      Vary: 'Accept-Encoding',
    };
    if (unchanged(request, tag, info.mtimeMs)) {
      response.writeHead(304, validators);
      response.end();
      return;
    }
    response.writeHead(200, {
      ...validators,
      'Content-Type': known,
      'Content-Length': copy.info.size,
      ...(copy.coding ? { 'Content-Encoding': copy.coding } : {}),
      'Content-Security-Policy': policy,
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(copy.path).pipe(response);
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolvePromise(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  let server;
  try {
    server = await serve(folder, Number(port ?? 0));
  } catch (error) {
    if (error.code !== 'EADDRINUSE') throw error;
    server = await serve(folder, 0);
  }
  const { address, port: bound } = server.address();
  console.log(`Варнага: http://${address}:${bound}/`);
}
