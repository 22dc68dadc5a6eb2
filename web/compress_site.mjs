#!/usr/bin/env node
// Writes beside every file of the site that compresses a gzip and a Brotli
// copy ("engine.wasm.gz", "engine.wasm.br"), at the best compression, so
// that serve.mjs, or any static host that looks for such copies, sends a
// browser the smaller one it takes. A copy that would not be smaller is not
// kept, and neither is a copy whose file has gone.
// node compress_site.mjs SITE
import { readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// Pictures in PNG and faces in WOFF2 are compressed already.
const compressible = new Set(['.html', '.css', '.js', '.mjs', '.wasm', '.svg', '.webmanifest', '.txt']);

const copies = [
  ['.gz', (bytes) => gzipSync(bytes, { level: 9 })],
  [
    '.br',
    (bytes, file) =>
      brotliCompressSync(bytes, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
          [constants.BROTLI_PARAM_MODE]: extname(file) === '.wasm' ? constants.BROTLI_MODE_GENERIC : constants.BROTLI_MODE_TEXT,
          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }),
  ],
];

function* filesOf(folder) {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) yield* filesOf(path);
    else if (entry.isFile()) yield path;
  }
}

export function compressSite(site) {
  const exists = (path) => statSync(path, { throwIfNoEntry: false })?.isFile() ?? false;
  for (const file of [...filesOf(site)]) {
    const copy = copies.find(([suffix]) => file.endsWith(suffix));
    if (copy) {
      if (!exists(file.slice(0, -copy[0].length))) rmSync(file);
      continue;
    }
    if (!compressible.has(extname(file))) continue;
    const bytes = readFileSync(file);
    for (const [suffix, compress] of copies) {
      const packed = compress(bytes, file);
      if (packed.length < bytes.length) writeFileSync(file + suffix, packed);
      else rmSync(file + suffix, { force: true });
    }
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  if (!process.argv[2]) {
    console.error('usage: compress_site.mjs SITE');
    process.exit(2);
  }
  compressSite(process.argv[2]);
}
