// The page to a screen reader and the keyboard: roles, names, the live
// region, and no violation axe-core can find on any window, in the browser
// VARNAGA_BROWSER names.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { engineName, launch, startSite } from './browser.mjs';
import { answerBoxes, boxOpen, controlOf, isShown, nextDay, openGame, play, windowOf } from './game_page.mjs';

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
  await page.context().close();
});

// How a screen reader meets what the focus is on: its role, its name and
// its description as axe computes them, and whether the page hides its
// content from the reader.
async function spoken(page, css) {
  await withAxe(page);
  return page.evaluate((css) => {
    axe.setup(document);
    try {
      const element = document.querySelector(css);
      const described = (element.getAttribute('aria-describedby') ?? '')
        .split(' ')
        .filter(Boolean)
        .map((id) => document.getElementById(id)?.textContent ?? '');
      return {
        role: axe.commons.aria.getRole(element),
        name: axe.commons.text.accessibleTextVirtual(axe.utils.getNodeFromTree(element)),
        description: described.join(' '),
        focused: element === document.activeElement || element.contains(document.activeElement),
        live: element.closest('[aria-live]')?.getAttribute('aria-live') ?? null,
      };
    } finally {
      axe.teardown();
    }
  }, css);
}

test('a box is an alert dialog named by its title, described by its text, the focus on OK, in no live region', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  const hire = controlOf(page, 'Form1', 'Text4');
  await hire.fill('много');
  await hire.click();
  assert.deepEqual(await spoken(page, '#box'), {
    role: 'alertdialog',
    name: 'Сообщение',
    description: 'Введите количество',
    focused: true,
    live: 'off',
  });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'box-ok');
  // The title is the box's name, not a text of its own read again.
  assert.equal(await page.locator('#box-title').getAttribute('aria-hidden'), 'true');
  await page.keyboard.press('Enter');
  assert.equal(await hire.evaluate((t) => t === document.activeElement), true);
  assert.equal(await boxOpen(page), false);
  await page.context().close();
});

// Each control the focus lands on, and whether the window that goes was
// still on screen as it landed: a screen reader follows the focus only
// out of a window that is still there.
async function watchFocus(page, window) {
  await page.evaluate((window) => {
    globalThis.landings = [];
    if (globalThis.watched === undefined) {
      document.addEventListener('focusin', (event) => {
        const going = document.querySelector(`[data-window="${watched}"]`);
        landings.push({ control: event.target.dataset.control ?? event.target.id, windowThere: going !== null && !going.hidden });
      });
    }
    globalThis.watched = window;
  }, window);
}
const landings = (page) => page.evaluate(() => landings);

test('Escape moves the focus back before the window goes: to the control that had it, or where it was last in the main window', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  await controlOf(page, 'Form1', 'Label24').focus();
  await page.keyboard.press('F5');
  await watchFocus(page, 'Form13');
  await page.keyboard.press('Escape');
  assert.equal(await isShown(page, 'Form13'), false);
  assert.deepEqual(await landings(page), [{ control: 'Label24', windowThere: true }]);
  // The roulette's way in has gone with the leisure window: the focus comes
  // back to where it was last in the main window, as a desktop window keeps
  // its focus.
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  await controlOf(page, 'Form6', 'Command1').focus();
  await page.keyboard.press('Enter');
  await windowOf(page, 'Form9').waitFor();
  await watchFocus(page, 'Form9');
  await page.keyboard.press('Escape');
  assert.deepEqual(await landings(page), [{ control: 'Label24', windowThere: true }]);
  await page.context().close();
});

// A key pressed where the focus is: whether the page kept it from the
// browser. The real keys of the Latin layout are pressed; the Russian
// layout's letters, which the drivers cannot type with Alt, are sent as the
// browser would send them, from the same key.
async function altKey(page, { key, code }, { inHelp = false } = {}) {
  return page.evaluate(
    ([key, code, inHelp]) => {
      const on = inHelp ? document.querySelector('.help-frame').contentDocument.body : document.activeElement;
      const event = new KeyboardEvent('keydown', { key, code, altKey: true, bubbles: true, cancelable: true, composed: true });
      return !on.dispatchEvent(event);
    },
    [key, code, inHelp],
  );
}

test('Alt and a menu letter opens its window from every window, in either layout, and never reaches the browser', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  await page.evaluate(() => {
    globalThis.kept = [];
    window.addEventListener('keydown', (event) => event.altKey && event.key !== 'Alt' && kept.push(event.defaultPrevented));
  });
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  const inWindow = (name) => windowOf(page, name).evaluate((w) => w.contains(document.activeElement));
  assert.equal(await inWindow('Form6'), true);
  // Latin: Alt+H, the key that bears "Р".
  await page.keyboard.press('Alt+KeyH');
  await windowOf(page, 'Form3').waitFor();
  assert.equal(await inWindow('Form3'), true);
  assert.deepEqual(await page.evaluate(() => kept), [true]);
  // Russian: Alt+И from the earnings window.
  assert.equal(await altKey(page, { key: 'и', code: 'KeyB' }), true);
  await windowOf(page, 'Form4').waitFor();
  assert.equal(await inWindow('Form4'), true);
  // And from the help page, a document of its own, where the page hears
  // keys: WebKit runs none of the page's listeners in a document whose
  // policy lets no script run, the help page's.
  if (engineName() !== 'webkit') {
    await controlOf(page, 'Form1', 'Image1').focus();
    await page.keyboard.press('F1');
    // The page has loaded when the panel has taken its title.
    await page.waitForFunction(() => document.querySelector('[data-window="Help"] .caption')?.textContent.includes('ВАРНАГА'));
    assert.equal(await altKey(page, { key: 'с', code: 'KeyC' }, { inHelp: true }), true);
    await windowOf(page, 'Form11').waitFor();
  }
  // A letter no menu item has goes to the browser.
  assert.equal(await altKey(page, { key: 'ж', code: 'Semicolon' }), false);
  // While a box is up the game opens nothing, and the browser gets nothing.
  await controlOf(page, 'Form1', 'Text4').fill('много');
  await controlOf(page, 'Form1', 'Text4').click();
  assert.equal(await boxOpen(page), true);
  const front = () => windowOf(page, 'Form6').evaluate((w) => w.style.zIndex);
  const before = await front();
  assert.equal(await altKey(page, { key: 'а', code: 'KeyF' }), true);
  assert.equal(await front(), before);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'box-ok');
  await page.context().close();
});

test('a window with nothing to focus is read once: by its caption and its summary, its text hidden meanwhile', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  const region = page.locator('#announcer');
  const about = windowOf(page, 'Form13');
  const summary = about.locator('.window-summary');
  const read = () =>
    page.evaluate(() => {
      const window = document.querySelector('[data-window="Form13"]');
      const heard = [...window.querySelectorAll('*')].filter(
        (e) => e.closest('[aria-hidden="true"], [hidden]') === null && e.children.length === 0 && e.textContent.trim() !== '',
      );
      return heard.map((e) => e.textContent);
    });
  for (const round of ['opened', 'come back to']) {
    if (round === 'opened') await page.keyboard.press('F5');
    assert.equal(await summary.evaluate((s) => s === document.activeElement), true, round);
    assert.equal((await spoken(page, '[data-window="Form13"]')).name, 'О программе');
    // Of the window's text, the caption alone is there to be read, and the
    // summary is said once, as its name: a focused line with text of its
    // own would be read by its name and then its text.
    assert.deepEqual(await read(), ['О программе'], round);
    assert.match(await summary.getAttribute('aria-label'), /Версия 1\.1/);
    assert.equal(await summary.textContent(), '', round);
    assert.doesNotMatch(await region.textContent(), /Версия/);
    // Away to the main window and back by the mouse.
    await controlOf(page, 'Form1', 'Image1').focus();
    assert.equal(await summary.isHidden(), true);
    assert.ok((await read()).length > 1, 'the window\'s own text is back');
    await page.keyboard.press('F5');
  }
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

test('Tab into the hire box leaves its text unselected, as on the desktop, and the caret at its end', async () => {
  const page = await openGame(browser, site.url);
  await play(page, 'Иван');
  await controlOf(page, 'Form1', 'Label25').focus();
  await page.keyboard.press('Tab');
  const hire = controlOf(page, 'Form1', 'Text4');
  assert.equal(await hire.evaluate((t) => t === document.activeElement), true);
  // The browser selects the text once the focus is in: the page undoes it
  // just after.
  await page.waitForFunction(() => {
    const box = document.activeElement;
    return box.selectionStart === box.value.length && box.selectionEnd === box.value.length;
  });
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
