// What the web edition costs the network, counted where it is sent: every
// byte the server writes (headers included) and every request it answers,
// on a first visit and on a reload, each time playing as far as every file
// the site has is needed (a turn, every window with its pictures, the help
// page). Measured in the browser VARNAGA_BROWSER names, with the site as
// built and with a copy of it that has no service worker, so both the
// offline copy and the plain HTTP cache show; each on a server of its own.
// node bench/web/reload_bytes.mjs [FOLDER]   (default: the web preset's site)
// A benchmark: it reports and never fails on a figure.
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { engineName, launch, siteFolder } from '../../tests/web/browser.mjs';
import { answerBoxes, controlOf, engineArrived, play } from '../../tests/web/game_page.mjs';
import { serve } from '../../web/serve.mjs';

const folder = process.argv[2] ?? siteFolder();
const browser = await launch();

const menus = [
  ['МенюИмущество'],
  ['МенюРабота'],
  ['МенюРазвлечься'],
  ['МенюРазвлечься', ['Form6', 'Command1']],
  ['МенюРазвлечься', ['Form6', 'Command2']],
  ['МенюСтрелка'],
  ['МенюМенеджер'],
  ['МенюПомощь', 'МенюОпрограмме'],
  ['МенюПомощь', 'МенюСправка'],
];

// A turn, every window and the help page, every picture drawn; then the
// game closed, so that the reload need not ask.
async function playThrough(page) {
  await play(page, 'Иван');
  await controlOf(page, 'Form1', 'Image1').click();
  await answerBoxes(page);
  for (const [item, ...more] of menus) {
    await controlOf(page, 'Form1', item).click();
    for (const step of more) {
      if (Array.isArray(step)) await controlOf(page, ...step).click();
      else await controlOf(page, 'Form1', step).click();
    }
  }
  await page.waitForFunction(() =>
    [...document.images].every((image) => !image.getAttribute('src') || (image.complete && image.naturalWidth > 0)),
  );
  await page.waitForFunction(() => {
    const help = document.querySelector('.help-frame')?.contentDocument;
    return help?.URL.endsWith('/help/pomogite.html') && help.readyState === 'complete';
  });
  await page.evaluate(() => document.querySelector('[data-window="Form1"] .close-box').click());
}

// "12×200 3×304": how many answers of each status.
function statuses(lines) {
  const counts = new Map();
  for (const line of lines) counts.set(line.split(' ')[0], (counts.get(line.split(' ')[0]) ?? 0) + 1);
  return [...counts].map(([status, count]) => `${count}×${status}`).join(' ');
}

async function measure(withWorker) {
  const copy = mkdtempSync(join(tmpdir(), 'varnaga-reload-'));
  cpSync(folder, copy, { recursive: true, preserveTimestamps: true });
  if (!withWorker) rmSync(join(copy, 'sw.js'));
  const server = await serve(copy, 0);
  const sockets = new Set();
  server.on('connection', (socket) => sockets.add(socket));
  const answered = [];
  let open = 0;
  let lastAnswer = 0;
  server.on('request', (request, response) => {
    open += 1;
    response.on('close', () => {
      open -= 1;
      lastAnswer = Date.now();
      answered.push(`${response.statusCode} ${request.method} ${request.url}`);
    });
  });
  // Nothing asked of the server for half a second.
  const quiet = async () => {
    while (open > 0 || Date.now() - lastAnswer < 500) await new Promise((resolve) => setTimeout(resolve, 50));
  };
  const written = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);

  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  const rows = [];
  let from = { bytes: written(), requests: answered.length };
  const row = async (what) => {
    await quiet();
    const to = { bytes: written(), requests: answered.length };
    rows.push({ what, bytes: to.bytes - from.bytes, requests: to.requests - from.requests,
      answers: statuses(answered.slice(from.requests, to.requests)) });
    from = to;
  };
  for (const visit of ['first visit', 'reload']) {
    if (visit === 'reload') await page.reload();
    else await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await engineArrived(page);
    await row(`${visit}: the page`);
    await playThrough(page);
    if (withWorker) {
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      // A browser asks for a newer worker a few seconds after a navigation.
      await new Promise((resolve) => setTimeout(resolve, 5000));
    }
    await row(`${visit}: the game`);
  }
  await context.close();
  server.close();
  server.closeAllConnections();
  rmSync(copy, { recursive: true, force: true });
  return rows;
}

console.log(`${engineName()}:`);
for (const withWorker of [false, true]) {
  for (const row of await measure(withWorker)) {
    const worker = withWorker ? 'with the service worker' : 'without a service worker';
    console.log(`${row.what.padEnd(24)} ${worker.padEnd(26)} ${String(row.bytes).padStart(8)} bytes  ${String(row.requests).padStart(3)} requests (${row.answers})`);
  }
}
await browser.close();
