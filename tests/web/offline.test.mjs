// The web edition as an installed game: with the server gone a reload plays
// it whole, from the service worker's copy; a new build is taken up on the
// next visit; it can be installed; each file comes once per load; opened as
// a file it says how to serve it, and the server it names is there.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { writeServiceWorker } from '../../web/write_service_worker.mjs';
import { engineName, launch, siteFolder, startSite } from './browser.mjs';
import { captionOf, controlOf, engineArrived, nextDay, play, windowOf } from './game_page.mjs';

let browser;
const folders = [];

before(async () => {
  browser = await launch();
});

after(async () => {
  await browser?.close();
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

// A copy of the site of its own, free to change, on a server of its own
// that notes the path of every request it answers.
async function siteCopy() {
  const folder = mkdtempSync(join(tmpdir(), 'varnaga-offline-'));
  folders.push(folder);
  cpSync(siteFolder(), folder, { recursive: true, preserveTimestamps: true });
  const site = { folder, asked: [], ...(await startSite(folder)) };
  site.server.on('request', (request) => site.asked.push(new URL(request.url, site.url).pathname));
  return site;
}

function stop(server) {
  server.close();
  server.closeAllConnections();
}

// The page as openGame opens it, large enough for every window.
async function open(url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await page.goto(url);
  await engineArrived(page);
  return page;
}

// Until this page is answered by the worker that keeps the whole site.
async function kept(page) {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

const windows = [
  ['Form4', ['МенюИмущество']],
  ['Form3', ['МенюРабота']],
  ['Form6', ['МенюРазвлечься']],
  ['Form9', ['МенюРазвлечься'], ['Form6', 'Command1']],
  ['Form10', ['МенюРазвлечься'], ['Form6', 'Command2']],
  ['Form11', ['МенюСтрелка']],
  ['Form8', ['МенюМенеджер']],
  ['Form13', ['МенюПомощь', 'МенюОпрограмме']],
];

async function openWindow(page, items, other) {
  for (const item of items) await controlOf(page, 'Form1', item).click();
  if (other) await controlOf(page, ...other).click();
}

async function openHelp(page) {
  await openWindow(page, ['МенюПомощь', 'МенюСправка']);
  const frame = page.locator('.help-frame');
  await frame.waitFor();
  // The frame's first document is an empty one, complete at once.
  await page.waitForFunction(() => {
    const help = document.querySelector('.help-frame').contentDocument;
    return help?.URL.endsWith('/help/pomogite.html') && help.readyState === 'complete';
  });
  return frame.evaluate((f) => ({ title: f.contentDocument.title, text: f.contentDocument.body.textContent }));
}

// The pictures of a window once the browser is done with them: each drawn
// or not.
async function picturesOf(page, window) {
  const pictures = windowOf(page, window).locator('img[src]');
  await page.waitForFunction((name) => [...document.querySelectorAll(`[data-window="${name}"] img[src]`)].every((i) => i.complete), window);
  return pictures.evaluateAll((images) => images.map((i) => [i.getAttribute('src'), i.naturalWidth > 0]));
}

// Every face the page asked for, loaded.
async function facesFailed(page) {
  await page.evaluate(() => document.fonts.ready);
  return page.evaluate(() => [...document.fonts].filter((f) => f.status === 'error').map((f) => `${f.family} ${f.weight} ${f.style}`));
}

describe('offline', () => {
  test('with the server gone a reload plays the whole game: a turn, every window with its pictures, the help page', async () => {
    const site = await siteCopy();
    const page = await open(`${site.url}?seed=3`);
    await kept(page);
    stop(site.server);
    await assert.rejects(fetch(site.url));

    await page.reload();
    await engineArrived(page);
    await play(page, 'Иван');
    assert.equal(await captionOf(page, 'Form1'), 'Варнага - Иван');
    await nextDay(page);
    await nextDay(page);
    const pictures = await picturesOf(page, 'Form1');
    for (const [window, items, other] of windows) {
      await openWindow(page, items, other);
      await windowOf(page, window).waitFor();
      pictures.push(...(await picturesOf(page, window)));
    }
    const help = await openHelp(page);
    assert.equal(help.title, 'Помощь в игре ВАРНАГА 1.1');
    assert.match(help.text, /выиграть\s+выборы в депутаты раньше, чем наступит 2000 год/);
    assert.match(help.text, /С каждым ходом \(а ход — это от одного до пяти дней\)\s+настроение падает на 2 процента/);
    const drawn = new Set(pictures.map(([src]) => src));
    for (const name of ['flag', 'mood_grin', 'emblem', 'property', 'leisure', 'roulette', 'slot_machine', 'showdown', 'manager_portrait', 'about_title']) {
      assert.ok(drawn.has(`pictures/${name}.svg`), name);
    }
    assert.deepEqual(pictures.filter(([, ok]) => !ok), []);
    assert.deepEqual(await facesFailed(page), []);
    assert.deepEqual(await page.problems(), []);
    await page.context().close();
  });

  test('a new build is taken up on the next visit, and the old copy goes', async () => {
    const site = await siteCopy();
    const page = await open(site.url);
    await kept(page);
    const [old] = await page.evaluate(() => caches.keys());

    const help = join(site.folder, 'help', 'pomogite.html');
    writeFileSync(help, readFileSync(help, 'utf8').replace('Игра распространяется бесплатно.', 'Игра распространяется бесплатно, как и прежде.'));
    const { version } = writeServiceWorker(site.folder);
    assert.notEqual(`varnaga-${version}`, old);

    // This visit still plays the build it had; the browser finds the new one.
    await page.reload();
    await engineArrived(page);
    // A browser may look for it a few seconds after the page has loaded.
    const caches = () => page.evaluate(() => caches.keys());
    for (let waited = 0; (await caches()).join() !== `varnaga-${version}`; waited += 100) {
      assert.ok(waited < 30_000, `still ${await caches()}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await page.reload();
    await engineArrived(page);
    await play(page, 'Иван');
    assert.match((await openHelp(page)).text, /бесплатно, как и прежде\./);
    assert.deepEqual(await page.problems(), []);
    await page.context().close();
    stop(site.server);
  });
});

describe('the site', () => {
  test('it can be installed: a manifest with its icons, a favicon, a worker that keeps the game', async () => {
    const site = await siteCopy();
    const page = await open(site.url);
    await kept(page);
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.equal(manifest.name, 'Варнага');
    assert.equal(manifest.short_name, 'Варнага');
    assert.equal(manifest.start_url, './');
    assert.equal(manifest.display, 'standalone');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.equal(await page.locator('meta[name="theme-color"]').getAttribute('content'), manifest.theme_color);
    // Each icon a PNG of the size it claims, as the browser draws it.
    const favicons = await page.locator('link[rel="icon"][type="image/png"]').evaluateAll((links) =>
      links.map((link) => ({ src: link.getAttribute('href'), sizes: link.getAttribute('sizes') })),
    );
    const purposes = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
    assert.deepEqual(purposes, ['192x192 any', '512x512 any', '512x512 maskable']);
    assert.deepEqual(favicons.map((icon) => icon.sizes).sort(), ['16x16', '32x32']);
    for (const icon of [...manifest.icons, ...favicons]) {
      const drawn = await page.evaluate(async (src) => {
        const response = await fetch(src);
        const image = new Image();
        image.src = src;
        await image.decode();
        return { type: response.headers.get('content-type'), size: `${image.naturalWidth}x${image.naturalHeight}` };
      }, icon.src);
      assert.deepEqual(drawn, { type: 'image/png', size: icon.sizes }, icon.src);
    }
    assert.deepEqual(await page.problems(), []);
    await page.context().close();
    stop(site.server);
  });

  test('Chromium finds it installable', { skip: engineName() !== 'chromium' && 'only Chromium says whether a page can be installed' }, async () => {
    const site = await siteCopy();
    const page = await open(site.url);
    await kept(page);
    // The tests' browser is a private one, which installs nothing: that is
    // the one reason it may give.
    const { installabilityErrors } = await page.devTools('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);
    const { errors } = await page.devTools('Page.getAppManifest');
    assert.deepEqual(errors, []);
    await page.context().close();
    stop(site.server);
  });

  test('a load asks for each file once, the engine\'s code included', async () => {
    // Without its worker, whose own copy of the site is not the page's load.
    const site = await siteCopy();
    rmSync(join(site.folder, 'sw.js'));
    const page = await open(site.url);
    await page.evaluate(() => document.fonts.ready.then(() => true));
    await page.waitForTimeout(500);
    const { asked } = site;
    assert.ok(asked.includes('/varnaga_engine.wasm'));
    assert.deepEqual(asked.filter((path, i) => asked.indexOf(path) !== i), []);
    await page.context().close();
    stop(site.server);
  });

  test('opened as a file it says how to serve it, and the server it names serves the game', async () => {
    const site = await siteCopy();
    stop(site.server);
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`file://${site.folder}/index.html`);
    const notice = page.locator('#loading');
    await page.waitForFunction(() => document.getElementById('loading').textContent !== 'Загрузка…');
    assert.match(await notice.textContent(), /через веб-сервер.*«node serve\.mjs \.»/);
    await context.close();

    const server = spawn(process.execPath, ['serve.mjs', '.', '0'], { cwd: site.folder, stdio: ['ignore', 'pipe', 'inherit'] });
    try {
      const [line] = await new Promise((resolve) => server.stdout.once('data', (data) => resolve(String(data).split('\n'))));
      const address = line.match(/http:\/\/\S+/)[0];
      const answer = await fetch(address);
      assert.equal(answer.status, 200);
      assert.match(await answer.text(), /<title>Варнага<\/title>/);
    } finally {
      server.kill();
    }
  });
});
