// Every window of the web edition, a message box, the help page and the end
// of the game, at devicePixelRatio 1 and 2, as PNGs for a person to look at,
// in the engine VARNAGA_BROWSER names (Chromium unless it names another).
// node tests/web/screenshots.mjs [FOLDER]   (default build-web/web-shots/ENGINE)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { engineName, launch, sourceDir, startSite } from './browser.mjs';
import { controlOf, openGame, play, windowOf } from './game_page.mjs';

const folder = process.argv[2] ?? join(sourceDir, 'build-web/web-shots', engineName());
mkdirSync(folder, { recursive: true });
const browser = await launch();
const site = await startSite();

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

for (const scale of [1, 2]) {
  const shot = (locator, name) => locator.screenshot({ path: join(folder, `${name}@${scale}x.png`), animations: 'disabled' });
  const page = await openGame(browser, site.url, { seed: 1, scale, viewport: { width: 1280, height: 900 } });
  await page.evaluate(() => document.fonts.ready);
  await shot(windowOf(page, 'Form2'), 'Form2');
  await play(page, 'Иван Петрович');
  await shot(windowOf(page, 'Form1'), 'Form1');
  for (const [name, items, button] of windows) {
    for (const item of items) await controlOf(page, 'Form1', item).click();
    if (button) await controlOf(page, ...button).click();
    await page.evaluate(() => document.fonts.ready);
    await shot(windowOf(page, name), name);
    await windowOf(page, name).locator('.close-box').click();
  }
  await page.keyboard.press('F1');
  await page.waitForTimeout(300);
  await shot(windowOf(page, 'Help'), 'Help');
  await windowOf(page, 'Help').locator('.close-box').click();
  await controlOf(page, 'Form1', 'Text4').fill('сто');
  await controlOf(page, 'Form1', 'Text4').click();
  await shot(page.locator('#box'), 'box');
  await page.locator('#box-ok').click();
  await shot(page, 'page');
  await windowOf(page, 'Form1').locator('.close-box').click();
  await shot(page, 'game-over');
  await page.context().close();
}
await browser.close();
site.server.close();
console.log(`screenshots in ${folder}`);
