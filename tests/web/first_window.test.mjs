// The name window is in the page before the engine has arrived, drawn as the
// engine then draws it; the engine takes it over in its place, and what the
// player did meanwhile is not lost: the name typed, the focus and the caret,
// a click on "Играть".
import assert from 'node:assert/strict';
import { createServer, request } from 'node:http';
import { after, before, test } from 'node:test';
import { launch, startSite } from './browser.mjs';
import { captionOf, controlOf, isShown, windowOf } from './game_page.mjs';

let browser;
let site;

before(async () => {
  browser = await launch();
  site = await startSite();
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

// The site through a server of its own (a new origin, so nothing of it is
// kept from before) that holds the engine's code back until released.
async function engineHeldBack(viewport = { width: 1100, height: 760 }) {
  let release;
  const released = new Promise((resolve) => {
    release = resolve;
  });
  const proxy = createServer(async (asked, answer) => {
    if (new URL(asked.url, site.url).pathname === '/varnaga_engine.wasm') await released;
    const upstream = request(
      { host: '127.0.0.1', port: site.server.address().port, path: asked.url, method: asked.method, headers: asked.headers },
      (response) => {
        answer.writeHead(response.statusCode, response.headers);
        response.pipe(answer);
      },
    );
    asked.pipe(upstream);
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  const page = await (await browser.newContext({ viewport })).newPage();
  await page.goto(`http://127.0.0.1:${proxy.address().port}/`);
  await windowOf(page, 'Form2').waitFor({ state: 'attached' });
  return {
    page,
    async release() {
      release();
      await page.waitForFunction(() => !document.getElementById('first-window') && document.querySelector('[data-window="Form2"]') !== null);
    },
    async close() {
      await page.context().close();
      proxy.close();
      proxy.closeAllConnections();
    },
  };
}

const beforeEngine = () => document.getElementById('first-window') !== null;

// Every element of the name window: its tag, its attributes, its box in the
// window and how its text is set. A line's width is left out: WebKit's are
// spaced to the engine's widths once the engine has drawn them.
function drawing(page) {
  return windowOf(page, 'Form2').evaluate((root) => {
    const origin = root.getBoundingClientRect();
    const round = (value) => Math.round(value * 10) / 10;
    return [root, ...root.querySelectorAll('*')].map((element) => {
      const box = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      const line = element.classList.contains('line');
      return {
        tag: element.localName,
        attributes: [...element.attributes]
          .filter((a) => !(a.name === 'id' && a.value === 'first-window') && a.name !== 'style' && a.name !== 'autofocus')
          .map((a) => `${a.name}=${a.value}`)
          .sort(),
        box: [box.left - origin.left, box.top - origin.top, ...(line ? [] : [box.width, box.height])].map(round),
        font: [style.fontFamily, style.fontSize, style.fontWeight, style.fontStyle, style.lineHeight, style.color, style.backgroundColor],
        text: [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data).join(''),
      };
    });
  });
}

test('the name window is drawn before the engine arrives, as the engine draws it, in its place', async () => {
  const held = await engineHeldBack();
  const { page } = held;
  assert.equal(await page.evaluate(beforeEngine), true);
  await page.evaluate(() => document.fonts.ready.then(() => true));
  const early = await drawing(page);
  assert.equal(await page.locator('#loading').isHidden(), true);
  await held.release();
  const drawn = await drawing(page);
  assert.ok(drawn.length > 10, `${drawn.length} elements`);
  assert.deepEqual(early, drawn);
  assert.equal(await page.locator('[data-window]').count(), 1);
  assert.deepEqual(await page.problems(), []);
  await held.close();
});

test('on a phone the window drawn as designed waits for the engine unseen, and the page says it is loading', async () => {
  const held = await engineHeldBack({ width: 360, height: 640 });
  const { page } = held;
  assert.equal(await page.locator('#first-window').isHidden(), true);
  assert.equal(await page.locator('#loading').textContent(), 'Загрузка…');
  assert.equal(await page.locator('#loading').isHidden(), false);
  await held.release();
  await windowOf(page, 'Form2').waitFor();
  assert.equal(await page.locator('#loading').isHidden(), true);
  assert.deepEqual(await page.problems(), []);
  await held.close();
});

test('what is typed before the engine arrives, and where the caret is, carry over to it', async () => {
  const held = await engineHeldBack();
  const { page } = held;
  const field = controlOf(page, 'Form2', 'Text1');
  // The field takes the focus as the page is drawn, as the engine gives it.
  await page.waitForFunction(() => document.activeElement?.dataset.control === 'Text1');
  assert.equal(await page.evaluate(beforeEngine), true);
  await page.keyboard.type('Ивн');
  await page.keyboard.press('ArrowLeft');
  await held.release();
  assert.equal(await field.evaluate((f) => [f === document.activeElement, f.value, f.selectionStart]).then(JSON.stringify), JSON.stringify([true, 'Ивн', 2]));
  await page.keyboard.type('а');
  assert.equal(await field.evaluate((f) => f.value), 'Иван');
  await controlOf(page, 'Form2', 'Command1').click();
  assert.equal(await captionOf(page, 'Form1'), 'Варнага - Иван');
  await held.close();
});

test('"Играть" clicked before the engine arrives starts the game with the name typed, once it is there', async () => {
  const held = await engineHeldBack();
  const { page } = held;
  await controlOf(page, 'Form2', 'Text1').click();
  await page.keyboard.type('Пётр');
  await controlOf(page, 'Form2', 'Command1').click();
  assert.equal(await page.evaluate(beforeEngine), true);
  assert.equal(await isShown(page, 'Form1'), false);
  await held.release();
  await windowOf(page, 'Form1').waitFor();
  assert.equal(await captionOf(page, 'Form1'), 'Варнага - Пётр');
  assert.equal(await isShown(page, 'Form2'), false);
  assert.deepEqual(await page.problems(), []);
  await held.close();
});

test('a press on "Играть" before the engine arrives, let go once it is there, starts the game', async () => {
  const held = await engineHeldBack();
  const { page } = held;
  await page.waitForFunction(() => document.activeElement?.dataset.control === 'Text1');
  await page.keyboard.type('Пётр');
  const button = await controlOf(page, 'Form2', 'Command1').boundingBox();
  await page.mouse.move(button.x + button.width / 2, button.y + button.height / 2);
  await page.mouse.down();
  await held.release();
  await page.mouse.up();
  await windowOf(page, 'Form1').waitFor();
  assert.equal(await captionOf(page, 'Form1'), 'Варнага - Пётр');
  await held.close();
});
