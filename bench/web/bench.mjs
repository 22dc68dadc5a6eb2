// The web edition's speed and size from 127.0.0.1, in the browser
// VARNAGA_BROWSER names (Chromium, Firefox or WebKit):
//  - load: navigation to the frame that first paints the name window's
//    caption, against a hand-written static page that shows the same name
//    window (name_window.html), alternating, each in a fresh browser context;
//  - flag: a click on the flag to the frame that shows the turn;
//  - bytes: everything the game's first page loads, raw and gzip.
// node bench/web/bench.mjs [LOADS] [CLICKS]   (default 21 and 40)
// A benchmark: it reports and never fails on a figure.
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { engineName, launch, siteFolder, startSite } from '../../tests/web/browser.mjs';
import { engineArrived } from '../../tests/web/game_page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const loads = Number(process.argv[2] ?? 21);
const clicks = Number(process.argv[3] ?? 40);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The site and the static page side by side, so both load the same style
// sheet, fonts and icon from the same server; each page starts with the
// same small script that notes the frame in which the caption is first
// painted (every engine runs it; Element Timing is Chromium's alone).
const folder = mkdtempSync(join(tmpdir(), 'varnaga-bench-'));
cpSync(siteFolder(), folder, { recursive: true });
cpSync(join(here, 'name_window.css'), join(folder, 'name_window.css'));
cpSync(join(here, 'paint_probe.js'), join(folder, 'paint_probe.js'));
const probe = '<script src="paint_probe.js"></script>\n<meta charset="utf-8">';
for (const [from, to] of [[join(here, 'name_window.html'), 'name_window.html'], [join(folder, 'index.html'), 'index.html']]) {
  writeFileSync(join(folder, to), readFileSync(from, 'utf8').replace('<meta charset="utf-8">', probe));
}
const site = await startSite(folder);
const browser = await launch();

// Milliseconds from the start of navigation to the caption's first frame,
// and, in the game, to the engine's taking the window over.
const arrivals = [];
async function captionPaint(url) {
  const context = await browser.newContext({ viewport: { width: 1100, height: 760 } });
  const page = await context.newPage();
  await page.goto(url);
  const time = await page.waitForFunction(() => window.captionPainted, undefined, { timeout: 30_000 });
  if (url === site.url) arrivals.push(await page.waitForFunction(() => window.engineTookOver, undefined, { timeout: 30_000 }));
  await context.close();
  return time;
}

const game = [];
const handWritten = [];
await captionPaint(site.url);
await captionPaint(`${site.url}name_window.html`);
arrivals.length = 0;
for (let i = 0; i < loads; ++i) {
  if (i % 2 === 0) {
    game.push(await captionPaint(site.url));
    handWritten.push(await captionPaint(`${site.url}name_window.html`));
  } else {
    handWritten.push(await captionPaint(`${site.url}name_window.html`));
    game.push(await captionPaint(site.url));
  }
}

// Everything the first page loads, as its resource timing lists it once
// the game is up, fetched again here to be weighed.
const listing = await browser.newContext({ viewport: { width: 1100, height: 760 } });
const listed = await listing.newPage();
await listed.goto(site.url);
await engineArrived(listed);
await listed.waitForTimeout(500);
const paths = await listed.evaluate(() => [location.pathname, ...performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname)]);
await listing.close();
let raw = 0;
let gzip = 0;
const files = [];
for (const path of [...new Set(paths)].filter((p) => p !== '/paint_probe.js')) {
  const body = Buffer.from(await (await fetch(new URL(path, site.url))).arrayBuffer());
  const packed = gzipSync(body, { level: 9 }).length;
  raw += body.length;
  gzip += packed;
  files.push([path, body.length, packed]);
}

// The flag: each click is made at the start of a frame; the time is taken to
// the end of the click's work (the engine's turn, the page's changes and the
// layout they need) and to the next frame, where the turn shows.
async function flagClicks() {
  const context = await browser.newContext({ viewport: { width: 1100, height: 760 } });
  const page = await context.newPage();
  await page.goto(`${site.url}?seed=4`);
  await engineArrived(page);
  await page.locator('[data-window="Form2"] input').fill('Иван');
  await page.locator('[data-window="Form2"] button.control').click();
  await page.locator('[data-window="Form1"]').waitFor();
  const samples = await page.evaluate(async (count) => {
    const flag = document.querySelector('[data-window="Form1"] [data-control="Image1"]');
    const box = document.getElementById('box');
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
    const found = [];
    // The page's own frame interval, with nothing to do.
    const idle = [];
    for (let i = 0; i < count; ++i) {
      const start = await frame();
      idle.push((await frame()) - start);
    }
    for (let i = 0; i < count && flag.isConnected; ++i) {
      await frame();
      const start = performance.now();
      flag.click();
      void document.body.offsetHeight;
      const worked = performance.now() - start;
      const shown = (await frame()) - start;
      if (box.open) {
        document.getElementById('box-ok').click();
        await new Promise((resolve) => setTimeout(resolve, 0));
        while (box.open) {
          document.getElementById('box-ok').click();
          await new Promise((resolve) => setTimeout(resolve, 0));
        }
        continue;
      }
      found.push({ worked, shown });
    }
    return { found, idle };
  }, clicks);
  await context.close();
  return samples;
}
const { found: turns, idle } = await flagClicks();

await browser.close();
site.server.close();
rmSync(folder, { recursive: true, force: true });

const ms = (value) => `${value.toFixed(1)} ms`;
const gameLoad = median(game);
const staticLoad = median(handWritten);
const worked = median(turns.map((t) => t.worked));
const shown = median(turns.map((t) => t.shown));
console.log(`${engineName()}: name window painted with its caption, median of ${loads} alternating loads each:`);
console.log(`  game ${ms(gameLoad)}, hand-written static page ${ms(staticLoad)}: ${(gameLoad / staticLoad).toFixed(2)}x (goal 1.10x)`);
console.log(`  the engine took the window over after ${ms(median(arrivals))}`);
const frameInterval = median(idle);
// A turn shows in the next frame when that frame comes no later than an
// idle frame would, give or take half a frame.
const nextFrame = turns.filter((t) => t.shown < frameInterval * 1.5).length;
console.log(`flag click, median of ${turns.length} turns without a box:`);
console.log(`  the click's work ${ms(worked)} (max ${ms(Math.max(...turns.map((t) => t.worked)))}); the frame that shows it after ${ms(shown)}, an idle frame after ${ms(frameInterval)}`);
console.log(`  shown in the next frame: ${nextFrame} of ${turns.length} turns (goal: within one frame, 16.7 ms)`);
console.log(`first page: ${files.length} files, ${(raw / 1024).toFixed(1)} KiB raw, ${(gzip / 1024).toFixed(1)} KiB gzip (goal 400 KB)`);
for (const [path, size, packed] of files.sort((a, b) => b[2] - a[2])) {
  console.log(`  ${path.padEnd(34)} ${String(size).padStart(8)} ${String(packed).padStart(8)}`);
}
