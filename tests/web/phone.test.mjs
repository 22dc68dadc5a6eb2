// The game on a phone and a tablet, held upright and on its side, in the
// browser VARNAGA_BROWSER names, its pointer a finger where the engine can
// be told so (Chromium, Firefox; WebKitGTK keeps its mouse, and at a
// phone's size is laid out for a narrow screen all the same, its window no
// narrower than its tool bar lets it be): every window
// and a message box in view without scrolling or zooming, every text
// legible, every control answering a tap in a square of 44 CSS pixels, the
// way back to the main window in reach, and a turn of the screen placing
// everything again.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { engineName, launch, startSite } from './browser.mjs';
import { box, controlOf, openGame, play, shownText, windowOf } from './game_page.mjs';
import { faults, measure } from './screen_check.mjs';

const touch = engineName() !== 'webkit';
// The widest window as designed, its frame included.
const designWidth = 474;

const upright = { width: 360, height: 640 };
const onItsSide = { width: 640, height: 360 };
const screens = [
  { name: 'a 360x640 phone held upright', viewport: upright, arrangement: 'narrow' },
  { name: 'a 360x640 phone on its side', viewport: onItsSide, arrangement: 'narrow' },
  ...(touch
    ? [
        { name: 'a 768x1024 tablet held upright', viewport: { width: 768, height: 1024 }, arrangement: 'scaled' },
        { name: 'a 1024x768 tablet on its side', viewport: { width: 1024, height: 768 }, arrangement: 'scaled' },
      ]
    : []),
];

// Each window, and the clicks that open it (a second time: brings it to the front).
const windows = [
  { name: 'Form4', clicks: [['Form1', 'МенюИмущество']] },
  { name: 'Form3', clicks: [['Form1', 'МенюРабота']] },
  { name: 'Form6', clicks: [['Form1', 'МенюРазвлечься']] },
  { name: 'Form9', clicks: [['Form1', 'МенюРазвлечься'], ['Form6', 'Command1']] },
  { name: 'Form10', clicks: [['Form1', 'МенюРазвлечься'], ['Form6', 'Command2']] },
  { name: 'Form11', clicks: [['Form1', 'МенюСтрелка']] },
  { name: 'Form8', clicks: [['Form1', 'МенюМенеджер']] },
  { name: 'Form13', clicks: [['Form1', 'МенюПомощь'], ['Form1', 'МенюОпрограмме']] },
  { name: 'Help', clicks: [['Form1', 'МенюПомощь'], ['Form1', 'МенюСправка']] },
];

let browser;
let site;

before(async () => {
  browser = await launch(engineName(), { touch });
  site = await startSite();
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

async function open(page, window) {
  for (const [form, control] of window.clicks) await controlOf(page, form, control).click();
  await windowOf(page, window.name).waitFor();
}

// The window drawn in front, and nothing else drawn.
async function inFront(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('.window')]
      .filter((w) => !w.hidden && getComputedStyle(w).display !== 'none')
      .map((w) => w.dataset.window),
  );
}

// Placed again once the page has had a frame or two to hear of its new size.
async function settled(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.evaluate(() => document.fonts.ready);
}

async function assertFits(page, what) {
  await settled(page);
  assert.deepEqual(faults(await measure(page)), [], what);
}

for (const screen of screens) {
  describe(`on ${screen.name}`, () => {
    let page;

    before(async () => {
      page = await openGame(browser, site.url, { seed: 1, viewport: screen.viewport });
    });

    after(() => page.context().close());

    test('the name window and the main window stand alone, in view, legible and reached by a tap', async () => {
      const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
      if (touch) assert.deepEqual({ width, height }, screen.viewport);
      else {
        const narrowAsAsked = width === screen.viewport.width || (screen.viewport.width < designWidth && width < designWidth);
        assert.ok(height === screen.viewport.height && narrowAsAsked, `a ${width}x${height} window for ${screen.name}`);
      }
      assert.equal(await page.evaluate(() => document.documentElement.dataset.arrangement), screen.arrangement);
      await assertFits(page, 'the name window');
      await play(page, 'Иван Петрович');
      await windowOf(page, 'Form1').waitFor();
      assert.deepEqual(await inFront(page), ['Form1']);
      await assertFits(page, 'the main window');
      await controlOf(page, 'Form1', 'МенюПомощь').click();
      await controlOf(page, 'Form1', 'МенюОпрограмме').waitFor();
      await assertFits(page, 'the main window with its menu open');
      await controlOf(page, 'Form1', 'МенюПомощь').click();
      await controlOf(page, 'Form1', 'МенюОпрограмме').waitFor({ state: 'hidden' });
    });

    test('every window stands alone, in view, legible, each control reached by a tap, its way back to the main window in its title bar', async () => {
      for (const window of windows) {
        await open(page, window);
        assert.deepEqual(await inFront(page), [window.name], `${window.name} alone`);
        await assertFits(page, window.name);
        await windowOf(page, window.name).locator('.back-box').click();
        assert.deepEqual(await inFront(page), ['Form1'], `back from ${window.name}`);
        // Still open behind: its own menu item brings it forward again.
        await open(page, window);
        await windowOf(page, window.name).locator('.close-box').click();
        assert.deepEqual(await inFront(page), ['Form1'], `${window.name} closed`);
      }
    });

    test('a message box stands in view with its text legible and its OK a finger\'s size', async () => {
      await controlOf(page, 'Form1', 'Text4').fill('сто');
      await controlOf(page, 'Form1', 'Text4').click();
      assert.equal((await box(page)).open, true);
      await assertFits(page, 'the box');
      await page.locator('#box-ok').click();
      assert.equal((await box(page)).open, false);
    });
  });
}

describe('turning the screen', () => {
  test('a phone turned on its side and back places every window again, at a zoom of 1', async () => {
    const page = await openGame(browser, site.url, { seed: 1, viewport: upright });
    await play(page, 'Иван Петрович');
    await open(page, windows[0]);
    for (const [viewport, what] of [[onItsSide, 'on its side'], [upright, 'upright again']]) {
      await page.setViewportSize(viewport);
      await assertFits(page, `the property window ${what}`);
      assert.deepEqual(await inFront(page), ['Form4']);
    }
    await windowOf(page, 'Form4').locator('.back-box').click();
    await page.setViewportSize(onItsSide);
    await assertFits(page, 'the main window on its side');
    await page.context().close();
  });

  test('a box open while the screen turns stays in view and is answered', async () => {
    const page = await openGame(browser, site.url, { seed: 1, viewport: upright });
    await play(page, 'Иван Петрович');
    await controlOf(page, 'Form1', 'Text4').fill('сто');
    await controlOf(page, 'Form1', 'Text4').click();
    await page.setViewportSize(onItsSide);
    await assertFits(page, 'the box on its side');
    await page.locator('#box-ok').click();
    assert.equal((await box(page)).open, false);
    await assertFits(page, 'the main window after the box');
    await page.context().close();
  });
});

describe('a tablet', { skip: !touch && 'WebKitGTK cannot be given a finger' }, () => {
  test('a tap beside a small control, within its square, reaches it', async () => {
    const page = await openGame(browser, site.url, { seed: 1, viewport: { width: 768, height: 1024 } });
    await play(page, 'Иван Петрович');
    await open(page, windows[3]);
    const [own, square] = await page.evaluate(() => {
      const window = document.querySelector('[data-window="Form9"]');
      const rect = (e) => e.getBoundingClientRect().toJSON();
      return [rect(window.querySelector('[data-control="Command11"]')), rect(window.querySelector('.tap[data-tap="Command11"]'))];
    });
    assert.ok(square.height >= 44 && own.height < 44, `the ">" is ${own.height} high, its square ${square.height}`);
    // Below the button, inside its square.
    await page.mouse.click(own.x + own.width / 2, (own.bottom + square.bottom) / 2);
    assert.equal(await shownText(page, 'Form9', 'Label10'), '2');
    await page.context().close();
  });
});
