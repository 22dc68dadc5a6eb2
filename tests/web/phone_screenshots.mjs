// Every window of the web edition, the help page and a message box on a
// 360x640 phone held upright and on its side and on a tablet held either
// way, as PNGs for a person to look at, with each screen's figures (how
// many controls answer a tap in a square of 44, the smallest text, the
// page's scroll size), in the engine VARNAGA_BROWSER names, its pointer a
// finger where the engine can be told so.
// node tests/web/phone_screenshots.mjs [FOLDER]   (default build-web/phone-shots/ENGINE)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { engineName, launch, sourceDir, startSite } from './browser.mjs';
import { controlOf, openGame, play, windowOf } from './game_page.mjs';
import { figures, measure } from './screen_check.mjs';

const folder = process.argv[2] ?? join(sourceDir, 'build-web/phone-shots', engineName());
mkdirSync(folder, { recursive: true });
const browser = await launch(engineName(), { touch: true });
const site = await startSite();

const screens = [
  ['phone-upright', { width: 360, height: 640 }],
  ['phone-side', { width: 640, height: 360 }],
  ...(browser.touch
    ? [
        ['tablet-upright', { width: 768, height: 1024 }],
        ['tablet-side', { width: 1024, height: 768 }],
      ]
    : []),
];

const windows = [
  ['Form4', [['Form1', 'МенюИмущество']]],
  ['Form3', [['Form1', 'МенюРабота']]],
  ['Form6', [['Form1', 'МенюРазвлечься']]],
  ['Form9', [['Form1', 'МенюРазвлечься'], ['Form6', 'Command1']]],
  ['Form10', [['Form1', 'МенюРазвлечься'], ['Form6', 'Command2']]],
  ['Form11', [['Form1', 'МенюСтрелка']]],
  ['Form8', [['Form1', 'МенюМенеджер']]],
  ['Form13', [['Form1', 'МенюПомощь'], ['Form1', 'МенюОпрограмме']]],
  ['Help', [['Form1', 'МенюПомощь'], ['Form1', 'МенюСправка']]],
];

const rows = [];
for (const [screen, viewport] of screens) {
  const page = await openGame(browser, site.url, { seed: 1, scale: 2, viewport });
  const shot = async (name) => {
    await page.evaluate(() => document.fonts.ready);
    await page.waitForTimeout(150);
    await page.screenshot({ path: join(folder, `${screen}-${name}.png`) });
    rows.push({ screen, window: name, ...figures(await measure(page)) });
  };
  await shot('Form2');
  await play(page, 'Иван Петрович');
  await shot('Form1');
  for (const [name, clicks] of windows) {
    for (const [form, control] of clicks) await controlOf(page, form, control).click();
    await windowOf(page, name).waitFor();
    await shot(name);
    await windowOf(page, name).locator('.close-box').click();
  }
  await controlOf(page, 'Form1', 'Text4').fill('сто');
  await controlOf(page, 'Form1', 'Text4').click();
  await shot('box');
  await page.locator('#box-ok').click();
  await page.context().close();
}
await browser.close();
site.server.close();
console.table(rows);
console.log(`screenshots in ${folder}`);
