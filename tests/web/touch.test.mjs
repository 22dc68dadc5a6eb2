// A game on a touch screen is never lost by a gesture and asks before the
// page is left; a field for a number brings up the number keys.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, startSite } from './browser.mjs';
import { controlOf, gameOver, isShown, money, openGame, play, windowOf } from './game_page.mjs';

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

async function phone() {
  const page = await openGame(browser, site.url, { viewport: { width: 360, height: 640 } });
  // Asking before the page goes is what these tests are about.
  page.removeAllListeners('dialog');
  page.asked = [];
  page.on('dialog', (dialog) => {
    page.asked.push(dialog.type());
    dialog.dismiss();
  });
  return page;
}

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
  await page.reload();
  assert.deepEqual(page.asked, [], 'before "Играть" there is nothing to lose');

  await windowOf(page, 'Form2').waitFor();
  await play(page, 'Иван');
  await controlOf(page, 'Form1', 'Image1').click();
  // Dismissed, the page and its game stay.
  const asking = page.waitForEvent('dialog');
  await page.evaluate(() => setTimeout(() => location.reload()));
  await asking;
  assert.deepEqual(page.asked, ['beforeunload']);
  assert.equal(await isShown(page, 'Form1'), true);
  assert.equal(await money(page), 325);

  await windowOf(page, 'Form1').locator('.close-box').click();
  assert.equal(await gameOver(page), true);
  await page.reload();
  assert.deepEqual(page.asked, ['beforeunload'], 'a game that is over is not asked for');
  await page.context().close();
});

test('the number fields bring up the number keys and still take any text', async () => {
  const page = await phone();
  assert.equal(await controlOf(page, 'Form2', 'Text1').getAttribute('inputmode'), null);
  await play(page, 'Иван');
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  await controlOf(page, 'Form6', 'Command2').click();
  for (const [window, control] of [
    ['Form1', 'Text4'],
    ['Form10', 'Text1'],
  ]) {
    const field = controlOf(page, window, control);
    assert.deepEqual(await field.evaluate((f) => [f.type, f.inputMode]), ['text', 'decimal'], `${window} ${control}`);
    await field.fill('1,5 бойца');
    assert.equal(await field.inputValue(), '1,5 бойца');
  }
  assert.deepEqual(page.problems, []);
  await page.context().close();
});
