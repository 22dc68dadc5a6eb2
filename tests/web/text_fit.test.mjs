// Every window drawn as the engine lays it out, at devicePixelRatio 1 and 2,
// in the browser VARNAGA_BROWSER names: each control in the engine's box,
// each text at the engine's size on the engine's lines, each line where the
// engine put it and as wide as the engine measured it (the faces measure the
// same in every engine), none running into another. The help page is drawn
// in the game's faces.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch, startSite } from './browser.mjs';
import { drawnAndLaidOut, openEveryWindow } from './text_layout.mjs';
import { openGame, play, windowOf } from './game_page.mjs';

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

const within = (a, b, by = 1) => Math.abs(a - b) <= by;

for (const scale of [1, 2]) {
  describe(`at devicePixelRatio ${scale}`, () => {
    let controls;
    before(async () => {
      const page = await openEveryWindow(browser, site.url, scale);
      assert.equal(await page.evaluate(() => devicePixelRatio), scale);
      controls = await drawnAndLaidOut(page);
      await page.context().close();
    });

    test('every control is drawn in the box the engine gives it', () => {
      assert.ok(controls.length > 100, `${controls.length} controls found`);
      const off = controls.filter((c) => c.box.some((v, i) => !within(v, c.laidBox[i])));
      assert.deepEqual(off.map((c) => `${c.name} ${c.box} laid out ${c.laidBox}`), []);
    });

    test('every text is drawn at the engine\'s size, on its lines, each line where and as wide as laid out', () => {
      const texts = controls.filter((c) => c.lines);
      assert.ok(texts.length > 80, `${texts.length} texts found`);
      const off = [];
      for (const t of texts) {
        if (t.size !== t.laidSize) off.push(`${t.name}: ${t.size} px, laid out at ${t.laidSize} px`);
        const drawn = t.lines.map((l) => l.text);
        const laid = t.laidLines.map((l) => l.text);
        if (JSON.stringify(drawn) !== JSON.stringify(laid)) off.push(`${t.name}: lines ${JSON.stringify(drawn)}, laid out ${JSON.stringify(laid)}`);
        t.lines.forEach((line, i) => {
          const to = t.laidLines[i];
          if (!to) return;
          if (!within(line.x, to.x) || !within(line.top, to.top)) off.push(`${t.name} line ${i} at ${line.x},${line.top}, laid out at ${to.x},${to.top}`);
          if (!within(line.width, to.width)) off.push(`${t.name} line ${i} "${line.text}" ${line.width} px wide, measured ${to.width}`);
        });
      }
      assert.deepEqual(off, []);
    });

    test('no text runs into another text of its window', () => {
      assert.deepEqual(controls.filter((c) => c.touches?.length).map((c) => `${c.name} / ${c.touches.join(', ')}`), []);
    });
  });
}

test('the help page is drawn in the game\'s own face', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  await page.keyboard.press('F1');
  await windowOf(page, 'Help').waitFor();
  const frame = page.frameLocator('[data-window="Help"] iframe');
  await frame.locator('h1').waitFor();
  const faces = await frame.locator('body').evaluate(async (body) => {
    await body.ownerDocument.fonts.ready;
    return [...body.ownerDocument.fonts].filter((face) => face.status === 'loaded').map((face) => face.family.replace(/"/g, ''));
  });
  assert.ok(faces.includes('Varnaga Sans'), `faces loaded: ${faces.join(', ')}`);
  assert.deepEqual(await page.problems(), []);
  await page.context().close();
});
