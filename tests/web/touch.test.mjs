// A game on a touch screen is never lost by a gesture and asks before the
// page is left; a field for a number brings up the number keys.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { engineName, launch, startSite } from './browser.mjs';
import { controlOf, gameOver, isShown, money, openGame, play, shownText, windowOf } from './game_page.mjs';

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

const phone = () => openGame(browser, site.url, { viewport: { width: 360, height: 640 } });

// What the page answers the browser that is about to leave it: true when it
// asks the player first.
const asksBeforeLeaving = (page) =>
  page.evaluate(() => {
    const leaving = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(leaving);
    return leaving.defaultPrevented;
  });

test('no swipe or pull scrolls the page past its edge into Back or a reload, and a double tap zooms nothing', async () => {
  const page = await phone();
  const styles = await page.evaluate(() =>
    [document.documentElement, document.body].map((element) => {
      const style = getComputedStyle(element);
      return [style.overscrollBehaviorX, style.overscrollBehaviorY, style.touchAction];
    }),
  );
  assert.deepEqual(styles, [
    ['none', 'none', 'auto'],
    ['none', 'none', 'manipulation'],
  ]);
  await page.context().close();
});

test('leaving the page asks first while a game is under way, and only then', async () => {
  const page = await phone();
  assert.equal(await asksBeforeLeaving(page), false, 'before "Играть" there is nothing to lose');
  await play(page, 'Иван');
  assert.equal(await asksBeforeLeaving(page), true);
  await windowOf(page, 'Form1').locator('.close-box').click();
  assert.equal(await gameOver(page), true);
  assert.equal(await asksBeforeLeaving(page), false, 'a game that is over is not asked for');
  await page.context().close();
});

test('a reload while a game is under way waits for the player, who may stay in the game', { skip: engineName() === 'webkit' && "WebKit's WebDriver answers the question before leaving a page itself" }, async () => {
  const page = await phone();
  await play(page, 'Иван');
  // A tap first: a browser asks only a page the player has touched.
  await controlOf(page, 'Form1', 'Image1').click();
  const before = await money(page);
  await page.evaluate(() => {
    setTimeout(() => location.reload());
  });
  for (let waited = 0; !(await page.dialogs()).length; waited += 50) {
    assert.ok(waited < 10_000, 'no question before the reload');
    await page.waitForTimeout(50);
  }
  // Dismissed, the page and its game stay.
  assert.deepEqual(await page.dialogs(), ['beforeunload']);
  assert.equal(await isShown(page, 'Form1'), true);
  assert.equal(await money(page), before);
  await page.context().close();
});

test('the number fields bring up the number keys and still take any text', async () => {
  const page = await phone();
  assert.equal(await controlOf(page, 'Form2', 'Text1').getAttribute('inputmode'), null);
  await play(page, 'Иван');
  // On a phone the windows stand one at a time: each field is filled while
  // its window is in front.
  for (const [window, control, opening] of [
    ['Form1', 'Text4', []],
    ['Form10', 'Text1', [['Form1', 'МенюРазвлечься'], ['Form6', 'Command2']]],
  ]) {
    for (const [form, item] of opening) await controlOf(page, form, item).click();
    const field = controlOf(page, window, control);
    assert.deepEqual(await field.evaluate((f) => [f.type, f.inputMode]), ['text', 'decimal'], `${window} ${control}`);
    await field.fill('1,5 бойца');
    assert.equal(await shownText(page, window, control), '1,5 бойца');
  }
  assert.deepEqual(await page.problems(), []);
  await page.context().close();
});
