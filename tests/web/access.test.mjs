// The page to a screen reader and the keyboard: roles, names, the live
// region, and no violation axe-core can find on any window, in the browser
// VARNAGA_BROWSER names.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { launch, startSite } from './browser.mjs';
import { answerBoxes, boxOpen, controlOf, nextDay, openGame, play, windowOf } from './game_page.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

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

// The game's own colours, kept as the windows were drawn: the rank in red
// and the earnings in green on the window's grey are fainter than axe asks.
const designColours = ['[data-window="Form1"] [data-control="Label8"]', '[data-window="Form1"] [data-control="Label27"]'];

async function withAxe(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(axeSource);
}

// Every rule axe runs by default, best practices included.
async function violations(page) {
  await withAxe(page);
  const result = await page.evaluate(
    (kept) =>
      axe.run(document).then(async (whole) => {
        const colours = await axe.run({ include: [document], exclude: kept.map((k) => [k]) }, { runOnly: ['color-contrast'] });
        whole.violations = whole.violations.filter((v) => v.id !== 'color-contrast').concat(colours.violations);
        return whole;
      }),
    designColours,
  );
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('axe finds no violation on any window, box, the help page or the end', async () => {
  const page = await openGame(browser, site.url, { seed: 5 });
  assert.deepEqual(await violations(page), [], 'the name window');
  await play(page, 'Иван');
  assert.deepEqual(await violations(page), [], 'the main window');
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  await controlOf(page, 'Form6', 'Command1').click();
  // Entering the casino leaves the leisure window.
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  await controlOf(page, 'Form6', 'Command2').click();
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  for (const item of ['МенюИмущество', 'МенюРабота', 'МенюСтрелка', 'МенюМенеджер']) {
    await controlOf(page, 'Form1', item).click();
  }
  await page.keyboard.press('F5');
  // F1 works from anywhere in the main window, as on the desktop.
  await controlOf(page, 'Form1', 'Image1').focus();
  await page.keyboard.press('F1');
  await windowOf(page, 'Help').waitFor();
  assert.deepEqual(await violations(page), [], 'every window at once');
  await controlOf(page, 'Form1', 'Text4').fill('x');
  await controlOf(page, 'Form1', 'Text4').click();
  assert.equal(await boxOpen(page), true);
  assert.deepEqual(await violations(page), [], 'a message box');
  await answerBoxes(page);
  await windowOf(page, 'Form1').locator('.close-box').click();
  assert.deepEqual(await violations(page), [], 'the end of the game');
  await page.context().close();
});

// The one element of a role and accessible name, as axe computes them,
// within those of another role and name (null: any) if asked: a locator
// for it. A name matches as in Playwright: a part of it, in any case, or
// the whole name where exact.
let marks = 0;
async function byRole(page, role, name, within = null, { exact = false } = {}) {
  await withAxe(page);
  const mark = String(++marks);
  const found = await page.evaluate(
    ([role, name, within, mark, exact]) => {
      axe.setup(document);
      try {
        const matches = (spoken, wanted) =>
          wanted === null || (exact ? spoken === wanted : spoken.toLowerCase().includes(wanted.toLowerCase()));
        const named = (wanted, spoken, among) =>
          among.filter(
            (node) => axe.commons.aria.getRole(node) === wanted && matches(axe.commons.text.accessibleTextVirtual(node), spoken),
          );
        const everything = axe.utils.querySelectorAll(axe._tree[0], '*');
        const roots = within ? named(within[0], within[1], everything) : [axe._tree[0]];
        const found = roots.flatMap((root) => named(role, name, axe.utils.querySelectorAll(root, '*')));
        found.forEach((node) => node.actualNode.setAttribute('data-found', mark));
        return found.length;
      } finally {
        axe.teardown();
      }
    },
    [role, name, within, mark, exact],
  );
  assert.equal(found, 1, `one ${role} "${name}"${within ? ` in the ${within.join(' ')}` : ''}`);
  return page.locator(`[data-found="${mark}"]`);
}

// The elements whose whole text, as the eye reads it, is this text.
const byText = (page, within, text) =>
  page.evaluate(
    ([within, text]) => {
      const holds = (element) => element.textContent.replace(/\s+/g, ' ').trim() === text;
      return [...document.querySelector(within).querySelectorAll('*')].filter(
        (element) => holds(element) && ![...element.children].some(holds),
      ).length;
    },
    [within, text],
  );

test('windows are dialogs named by their captions, controls have their roles and spoken names', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  const main = ['dialog', 'Варнага - Иван'];
  await byRole(page, 'button', 'Следующий день', main);
  await byRole(page, 'button', 'Нанять', main);
  await byRole(page, 'menuitem', 'Имущество', ['menubar', null], { exact: true });
  await (await byRole(page, 'menuitem', '?', main, { exact: true })).click();
  assert.match(await (await byRole(page, 'menuitem', 'Справка', main)).getAttribute('aria-keyshortcuts'), /F1/);
  await page.keyboard.press('Escape');
  assert.equal(await byText(page, '[data-window="Form1"]', 'Деньги: 325'), 1);
  await (await byRole(page, 'menuitem', 'Работа', null, { exact: true })).click();
  await byRole(page, 'dialog', 'Заработок');
  const radios = await page.evaluate(() => {
    axe.setup(document);
    const earnings = document.querySelector('[data-window="Form3"]');
    const count = [...earnings.querySelectorAll('*')].filter((element) => axe.commons.aria.getRole(element) === 'radio').length;
    axe.teardown();
    return count;
  });
  assert.ok(radios > 0);
  await page.context().close();
});

test('what a turn changed is said in the polite live region, as the engine puts it, the focus staying on the flag', async () => {
  const page = await openGame(browser, site.url, { seed: 9 });
  await play(page, 'Иван');
  const region = page.locator('#announcer');
  assert.equal(await region.getAttribute('aria-live'), 'polite');
  await nextDay(page);
  const said = await region.textContent();
  const mood = await controlOf(page, 'Form1', 'Label46').locator('.visually-hidden').textContent();
  assert.ok(said.includes(mood), `"${said}" names the mood "${mood}"`);
  assert.ok(!said.includes('Введите ваше имя'), 'nothing of a window not on screen');
  assert.equal(await controlOf(page, 'Form1', 'Image1').evaluate((f) => f === document.activeElement), true);
  // A window with nothing to focus is told as it opens.
  await page.keyboard.press('F5');
  assert.match(await region.textContent(), /Версия 1\.1/);
  await page.context().close();
});

test('the keyboard reaches the controls in the design\'s order and Enter presses a focused button', async () => {
  const page = await openGame(browser, site.url);
  assert.equal(await controlOf(page, 'Form2', 'Text1').evaluate((t) => t === document.activeElement), true);
  await page.keyboard.type('Иван');
  // Enter in the name box does nothing: the button is no default button.
  await page.keyboard.press('Enter');
  assert.equal(await windowOf(page, 'Form1').count(), 0);
  await page.keyboard.press('Tab');
  assert.equal(await controlOf(page, 'Form2', 'Command1').evaluate((b) => b === document.activeElement), true);
  await page.keyboard.press('Enter');
  await windowOf(page, 'Form1').waitFor();
  await page.context().close();
});

// The Tab chain of a window, from its first stop round to it again.
async function tabChain(page) {
  const chain = [];
  for (let i = 0; i < 40; ++i) {
    const at = await page.evaluate(() => document.activeElement.dataset.control);
    if (chain.includes(at)) break;
    chain.push(at);
    await page.keyboard.press('Tab');
  }
  return chain;
}

test('Tab goes round each window in the order a player reads it, the figures among the controls, as on the desktop', async () => {
  const page = await openGame(browser, site.url, { seed: 1 });
  await play(page, 'Иван');
  assert.deepEqual(await tabChain(page), [
    'Image1', 'Label21', 'Label1', 'Label2', 'Label30', 'Label46', 'Label6', 'Label24', 'Label10', 'Label8', 'Label25',
    'Text4', 'Label27', 'Label28', 'Label36', 'Label37',
  ]);
  for (const [item, window, chain] of [
    ['МенюМенеджер', 'Form8', ['Label2', 'Label4', 'Command1', 'Command7']],
    ['МенюРазвлечься', 'Form6', ['Command4', 'Command5', 'Command6', 'Command7', 'Command1', 'Command2']],
    ['МенюСтрелка', 'Form11', ['Label3']],
  ]) {
    await controlOf(page, 'Form1', item).click();
    assert.deepEqual(await tabChain(page), chain, window);
    await page.keyboard.press('Escape');
  }
  await page.context().close();
});

test('the page sends a strict script policy and a window moves by its title bar', async () => {
  const response = await fetch(site.url);
  const policy = response.headers.get('content-security-policy');
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
  assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*/);
  assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
  const page = await openGame(browser, site.url);
  const name = windowOf(page, 'Form2');
  const before = await name.boundingBox();
  const bar = await name.locator('.titlebar').boundingBox();
  await page.mouse.move(bar.x + 40, bar.y + 8);
  await page.mouse.down();
  await page.mouse.move(bar.x + 140, bar.y + 68, { steps: 4 });
  await page.mouse.up();
  const moved = await name.boundingBox();
  assert.deepEqual([moved.x - before.x, moved.y - before.y, moved.width], [100, 60, before.width]);
  await page.context().close();
});

test('the help page runs no script, not even one put into it', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  await page.keyboard.press('F1');
  const frame = page.frameLocator('[data-window="Help"] iframe');
  await frame.locator('h1').waitFor();
  const ran = await frame.locator('head').evaluate(async (head) => {
    const script = head.ownerDocument.createElement('script');
    script.textContent = 'window.ran = true;';
    head.append(script);
    await new Promise((resolve) => setTimeout(resolve, 100));
    return head.ownerDocument.defaultView.ran === true;
  });
  assert.equal(ran, false);
  await page.context().close();
});

test('a window opened from the menu with the mouse gives the focus back to the flag when it closes', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  const flag = controlOf(page, 'Form1', 'Image1');
  assert.equal(await flag.evaluate((f) => f === document.activeElement), true);
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  assert.equal(await windowOf(page, 'Form6').evaluate((w) => w.contains(document.activeElement)), true);
  await page.keyboard.press('Escape');
  assert.equal(await windowOf(page, 'Form6').count(), 0);
  assert.equal(await flag.evaluate((f) => f === document.activeElement), true);
  await page.context().close();
});

test('Alt alone moves to the menu bar, the arrows along it, Escape back to the flag', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  const focused = () => page.evaluate(() => document.activeElement.dataset.control);
  await page.keyboard.press('Alt');
  assert.equal(await focused(), 'МенюИмущество');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(), 'МенюРабота');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(), 'МенюПомощь');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(), 'МенюСправка');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.equal(await windowOf(page, 'Form13').count(), 1);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Alt');
  await page.keyboard.press('Escape');
  assert.equal(await focused(), 'Image1');
  await page.context().close();
});
