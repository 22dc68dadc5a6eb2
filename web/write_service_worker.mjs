#!/usr/bin/env node
// Writes the site's service worker, sw.js: the worker's code with the list
// of every file it keeps and a version drawn from their names and bytes, so
// that any change to the site, and nothing else, is a new version.
// node write_service_worker.mjs SITE
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const workerName = 'sw.js';
// Not the game's: the worker itself, the compressed copies the server
// chooses from, the server the site carries for whoever opens it as a file,
// and the large icons that only installing the game asks for (online).
const leftOut = (file) =>
  file === workerName || file === 'serve.mjs' || /\.(gz|br)$/.test(file) || /^icons\/(?!favicon-)/.test(file);

function* filesOf(folder) {
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) yield* filesOf(path);
    else if (entry.isFile()) yield path;
  }
}

export function writeServiceWorker(site) {
  const files = [...filesOf(site)]
    .map((path) => relative(site, path).split(sep).join('/'))
    .filter((file) => !leftOut(file))
    .sort();
  const hash = createHash('sha256');
  for (const file of files) hash.update(file).update('\0').update(readFileSync(join(site, file))).update('\0');
  const version = hash.digest('hex').slice(0, 16);
  const code = readFileSync(join(here, 'service_worker.js'), 'utf8');
  const list = files.map((file) => `  ${JSON.stringify(file)},`).join('\n');
  writeFileSync(
    join(site, workerName),
    `// Written by the build from web/service_worker.js.\nconst version = '${version}';\nconst files = [\n${list}\n];\n\n${code}`,
  );
  return { version, files };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  if (!process.argv[2]) {
    console.error('usage: write_service_worker.mjs SITE');
    process.exit(2);
  }
  const { version, files } = writeServiceWorker(process.argv[2]);
  console.log(`service worker ${version}: ${files.length} files`);
}
