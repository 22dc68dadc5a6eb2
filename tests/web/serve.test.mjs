// The web edition's server and the build steps it serves from, without a
// browser: validators and 304, the compressed copies by Accept-Encoding,
// 405 for what it does not serve, nothing outside its folder, and the
// service worker's list and version, and the modules the page asks for.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { compressSite } from '../../web/compress_site.mjs';
import { serve } from '../../web/serve.mjs';
import { writeServiceWorker } from '../../web/write_service_worker.mjs';

// A small site beside a file that must never be served.
const outside = mkdtempSync(join(tmpdir(), 'varnaga-serve-'));
const site = join(outside, 'site');
const script = `export const turn = ${JSON.stringify('Следующий день '.repeat(200))};\n`;
const page = `<!DOCTYPE html><title>Варнага</title>${'<p>Загрузка…</p>'.repeat(50)}`;
function makeSite(folder) {
  mkdirSync(join(folder, 'help'), { recursive: true });
  mkdirSync(join(folder, 'icons'), { recursive: true });
  writeFileSync(join(folder, 'index.html'), page);
  writeFileSync(join(folder, 'main.js'), script);
  writeFileSync(join(folder, 'tiny.css'), 'p{}');
  writeFileSync(join(folder, 'flag.png'), Buffer.alloc(3000, 7));
  writeFileSync(join(folder, 'help', 'pomogite.html'), page);
  writeFileSync(join(folder, 'icons', 'any-512.png'), Buffer.alloc(100, 1));
  writeFileSync(join(folder, 'icons', 'favicon-32.png'), Buffer.alloc(100, 2));
  writeFileSync(join(folder, 'serve.mjs'), '// the server');
}
makeSite(site);
writeFileSync(join(outside, 'secret.txt'), 'не для чужих глаз');
compressSite(site);

let server;
let port;
before(async () => {
  server = await serve(site, 0);
  port = server.address().port;
});
after(() => {
  server?.close();
  rmSync(outside, { recursive: true, force: true });
});

// The path goes out exactly as written, dots and escapes included.
function ask(path, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const sent = request({ host: '127.0.0.1', port, path, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    sent.on('error', reject);
    sent.end();
  });
}

describe('validators', () => {
  test('a file comes with an ETag and a Last-Modified that answer 304 with no body', async () => {
    const first = await ask('/main.js');
    assert.equal(first.status, 200);
    assert.equal(first.body.toString(), script);
    const { etag } = first.headers;
    const modified = first.headers['last-modified'];
    assert.match(etag, /^"[^"]+"$/);
    assert.ok(modified);
    for (const headers of [
      { 'If-None-Match': etag },
      { 'If-None-Match': `W/${etag}` },
      { 'If-None-Match': `"other", ${etag}` },
      { 'If-None-Match': '*' },
      { 'If-Modified-Since': modified },
      { 'If-Modified-Since': new Date(Date.parse(modified) + 60_000).toUTCString() },
    ]) {
      const again = await ask('/main.js', { headers });
      assert.equal(again.status, 304, JSON.stringify(headers));
      assert.equal(again.body.length, 0);
      assert.equal(again.headers.etag, etag);
    }
    const head = await ask('/main.js', { method: 'HEAD', headers: { 'If-None-Match': etag } });
    assert.equal(head.status, 304);
  });

  test('a changed file, an older date or another tag is sent whole; a tag that differs wins over the date', async () => {
    const { headers } = await ask('/index.html');
    for (const [asked, status] of [
      [{ 'If-None-Match': '"other"' }, 200],
      [{ 'If-None-Match': '"other"', 'If-Modified-Since': headers['last-modified'] }, 200],
      [{ 'If-Modified-Since': new Date(Date.parse(headers['last-modified']) - 60_000).toUTCString() }, 200],
      [{ 'If-Modified-Since': 'no date at all' }, 200],
    ]) {
      assert.equal((await ask('/index.html', { headers: asked })).status, status, JSON.stringify(asked));
    }
    const later = new Date(Date.now() + 5000);
    utimesSync(join(site, 'tiny.css'), later, later);
    const before = await ask('/tiny.css');
    writeFileSync(join(site, 'tiny.css'), 'p{color:red}');
    const changed = await ask('/tiny.css', { headers: { 'If-None-Match': before.headers.etag } });
    assert.equal(changed.status, 200);
    assert.equal(changed.body.toString(), 'p{color:red}');
    assert.notEqual(changed.headers.etag, before.headers.etag);
  });
});

describe('compressed copies', () => {
  const decode = { br: brotliDecompressSync, gzip: gunzipSync, identity: (body) => body };

  test('the copy sent is the one the browser takes, best first, and it is the file', async () => {
    const tags = new Set();
    for (const [acceptEncoding, coding] of [
      ['gzip, deflate, br, zstd', 'br'],
      ['gzip, deflate', 'gzip'],
      ['br;q=0, gzip', 'gzip'],
      ['gzip;q=1, br;q=0.5', 'gzip'],
      ['*', 'br'],
      ['identity', 'identity'],
      ['', 'identity'],
      ['deflate', 'identity'],
    ]) {
      const answer = await ask('/main.js', { headers: { 'Accept-Encoding': acceptEncoding } });
      assert.equal(answer.headers['content-encoding'] ?? 'identity', coding, acceptEncoding);
      assert.equal(Number(answer.headers['content-length']), answer.body.length);
      assert.equal(decode[coding](answer.body).toString(), script, acceptEncoding);
      assert.equal(answer.headers.vary, 'Accept-Encoding');
      assert.equal(answer.headers['content-type'], 'text/javascript; charset=utf-8');
      tags.add(`${coding} ${answer.headers.etag}`);
    }
    // One tag for each coding: a cache never mixes a gzip body with Brotli.
    assert.equal(new Set([...tags].map((t) => t.split(' ')[1])).size, 3);
    const head = await ask('/main.js', { method: 'HEAD', headers: { 'Accept-Encoding': 'br' } });
    assert.equal(head.headers['content-encoding'], 'br');
    assert.equal(Number(head.headers['content-length']), readFileSync(join(site, 'main.js.br')).length);
    assert.equal(head.body.length, 0);
  });

  test('the build copies what compresses, and drops copies that would not be smaller or whose file is gone', () => {
    const folder = join(outside, 'compressed');
    makeSite(folder);
    writeFileSync(join(folder, 'gone.js.gz'), 'stale');
    compressSite(folder);
    const exists = (name) => {
      try {
        readFileSync(join(folder, name));
        return true;
      } catch {
        return false;
      }
    };
    for (const [name, kept] of [
      ['main.js.gz', true],
      ['main.js.br', true],
      ['help/pomogite.html.br', true],
      ['tiny.css.gz', false],
      ['flag.png.gz', false],
      ['flag.png.br', false],
      ['gone.js.gz', false],
    ]) {
      assert.equal(exists(name), kept, name);
    }
    assert.equal(gunzipSync(readFileSync(join(folder, 'index.html.gz'))).toString(), page);
    assert.equal(brotliDecompressSync(readFileSync(join(folder, 'index.html.br'))).toString(), page);
  });

  test('a copy older than its file is never sent, nor is a copy asked for by its own name', async () => {
    const hour = new Date(Date.now() - 3600_000);
    utimesSync(join(site, 'index.html.br'), hour, hour);
    utimesSync(join(site, 'index.html.gz'), hour, hour);
    const answer = await ask('/', { headers: { 'Accept-Encoding': 'br, gzip' } });
    assert.equal(answer.headers['content-encoding'], undefined);
    assert.equal(answer.body.toString(), page);
    assert.equal((await ask('/main.js.br')).status, 404);
    assert.equal((await ask('/main.js.gz')).status, 404);
  });
});

describe('what is refused', () => {
  test('every method but GET and HEAD is answered 405 and says which are allowed', async () => {
    for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS', 'TRACE']) {
      const answer = await ask('/index.html', { method });
      assert.equal(answer.status, 405, method);
      assert.equal(answer.headers.allow, 'GET, HEAD');
    }
    assert.equal((await ask('/nowhere.html', { method: 'POST' })).status, 405);
  });

  test('nothing outside the folder, nor of an unknown type, is served', async () => {
    for (const path of [
      '/../secret.txt',
      '/%2e%2e/secret.txt',
      '/help/..%2f..%2fsecret.txt',
      '/help/%2e%2e/%2e%2e/secret.txt',
      '/..%5csecret.txt',
      '/%00',
      '/main.js%00.html',
      '/%E0%A4%A',
      '/help',
      '/nowhere.js',
      '/serve',
    ]) {
      const answer = await ask(path);
      assert.equal(answer.status, 404, path);
      assert.doesNotMatch(answer.body.toString(), /чужих/, path);
    }
  });
});

describe('the service worker', () => {
  test('it keeps every file of the game under a version that changes with any of them, and only then', () => {
    const folder = join(outside, 'worker');
    makeSite(folder);
    compressSite(folder);
    const first = writeServiceWorker(folder);
    assert.deepEqual(first.files, ['flag.png', 'help/pomogite.html', 'icons/favicon-32.png', 'index.html', 'main.js', 'tiny.css']);
    const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
    assert.ok(worker.includes(`const version = '${first.version}';`));
    assert.ok(worker.includes('"help/pomogite.html",'));
    assert.equal(writeServiceWorker(folder).version, first.version);
    writeFileSync(join(folder, 'help', 'pomogite.html'), `${page}.`);
    const second = writeServiceWorker(folder);
    assert.notEqual(second.version, first.version);
    assert.notEqual(readFileSync(join(folder, 'sw.js'), 'utf8'), worker);
  });
});

describe('the page', () => {
  test('it asks for every module it runs at once, as soon as the first window is drawn', () => {
    const pageFolder = join(dirname(fileURLToPath(import.meta.url)), '../../web/page');
    const source = (file) => readFileSync(join(pageFolder, file), 'utf8');
    const listed = JSON.parse(`[${/const modules = \[([^\]]*)\]/.exec(source('first_window.js'))[1].replace(/'/g, '"').replace(/,\s*$/, '')}]`);
    // The engine's own module is the build's; it imports nothing.
    const imported = new Set(['main.js']);
    for (const module of imported) {
      if (module === 'varnaga_engine.mjs') continue;
      for (const [, name] of source(module).matchAll(/^import .* from '\.\/([\w.]+)';$/gm)) imported.add(name);
    }
    assert.deepEqual(listed.sort(), [...imported].sort());
  });
});
