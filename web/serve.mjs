#!/usr/bin/env node
// A small static server for the web edition: the files of one folder on
// 127.0.0.1, each with its type and the page's strict script policy.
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
};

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

export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const headers = {
      'X-Content-Type-Options': 'nosniff',
      'Referrer-Policy': 'no-referrer',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cache-Control': 'no-cache',
    };
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      path = '';
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    const known = types[extname(file)];
    let size = -1;
    if ((request.method === 'GET' || request.method === 'HEAD') && known && file.startsWith(root + sep)) {
      try {
        const info = await stat(file);
        if (info.isFile()) size = info.size;
      } catch {
        size = -1;
      }
    }
    if (size < 0) {
      response.writeHead(404, { ...headers, 'Content-Type': 'text/plain; charset=utf-8', 'Content-Security-Policy': "default-src 'none'" });
      response.end('Not found\n');
      return;
    }
    const policy = file.startsWith(join(root, 'help') + sep) ? helpPolicy : pagePolicy;
    response.writeHead(200, { ...headers, 'Content-Type': known, 'Content-Length': size, 'Content-Security-Policy': policy });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(file).pipe(response);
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
