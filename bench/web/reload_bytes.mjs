// What the web edition costs the network, counted where it is sent: every
// byte the server writes (headers included) and every request it answers,
// on a first visit and on a reload, each time playing as far as every file
// the site has is needed (a turn, every window with its pictures, the help
// page). Measured in headless Chromium with the service worker let in and
// kept out, so both the offline cache and the plain HTTP cache show.
// node bench/web/reload_bytes.mjs [FOLDER]   (default: the web preset's site)
// A benchmark: it reports and never fails on a figure.
import { launch, siteFolder } from '../../tests/web/browser.mjs';
import { answerBoxes, controlOf, play } from '../../tests/web/game_page.mjs';
import { serve } from '../../web/serve.mjs';

const folder = process.argv[2] ?? siteFolder();
const server = await serve(folder, 0);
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
async function quiet() {
  while (open > 0 || Date.now() - lastAnswer < 500) await new Promise((resolve) => setTimeout(resolve, 50));
}
const written = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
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

// A turn, every window and the help page, every picture drawn.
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
  await page.waitForFunction(() => document.querySelector('.help-frame')?.contentDocument?.readyState === 'complete');
}

// "12×200 3×304": how many answers of each status.
function statuses(lines) {
  const counts = new Map();
  for (const line of lines) counts.set(line.split(' ')[0], (counts.get(line.split(' ')[0]) ?? 0) + 1);
  return [...counts].map(([status, count]) => `${count}×${status}`).join(' ');
}

async function measure(serviceWorkers) {
  const context = await browser.newContext({ serviceWorkers, viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  // A game under way asks before it is left; here it is left on purpose.
  page.on('dialog', (dialog) => dialog.accept());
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
    else await page.goto(url);
    await controlOf(page, 'Form2', 'Text1').waitFor();
    await row(`${visit}: the page`);
    await playThrough(page);
    if (serviceWorkers === 'allow') {
      await page.evaluate(async () => {
        if (await navigator.serviceWorker.getRegistration()) await navigator.serviceWorker.ready;
      });
      // Chromium asks for a newer worker a few seconds after a navigation.
      await new Promise((resolve) => setTimeout(resolve, 5000));
    }
    await row(`${visit}: the game`);
  }
  await context.close();
  return rows;
}

for (const serviceWorkers of ['block', 'allow']) {
  for (const row of await measure(serviceWorkers)) {
    const worker = serviceWorkers === 'allow' ? 'with the service worker' : 'without a service worker';
    console.log(`${row.what.padEnd(24)} ${worker.padEnd(26)} ${String(row.bytes).padStart(8)} bytes  ${String(row.requests).padStart(3)} requests (${row.answers})`);
  }
}
await browser.close();
server.close();
