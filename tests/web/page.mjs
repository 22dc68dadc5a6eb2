// One page of a browser as the tests use it, the same in every engine: a
// small part of Playwright's Page and Locator, built on what every driver
// can do (run a script in the page, move the mouse, press keys, take a
// screenshot). Elements are found afresh by their selectors at each step,
// and an action waits until its element is there and can take it.
import { writeFileSync } from 'node:fs';

const timeout = 10_000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// In the page: the elements a chain of steps finds. A step is a CSS
// selector applied within every element found so far, or the way into the
// document of the frames found so far.
function findAll(steps) {
  let found = [document];
  for (const step of steps) {
    const next = step.frame
      ? found.map((frame) => frame.contentDocument).filter(Boolean)
      : found.flatMap((root) => [...root.querySelectorAll(step.css)]);
    found = [...new Set(next)];
  }
  return found;
}

// In the page: shown is what Playwright calls visible.
function shown(element) {
  return element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
}

const call = (fn, ...args) => `(${fn})(${args.map((a) => (a === undefined ? 'undefined' : JSON.stringify(a))).join(', ')})`;

export class Page {
  constructor(tab, context) {
    this.tab = tab;
    this.ownContext = context;
    this.keyboard = new Keyboard(tab);
    this.mouse = new Mouse(tab);
  }

  context() {
    return this.ownContext;
  }

  goto(url) {
    return this.tab.goto(url);
  }

  reload() {
    return this.tab.reload();
  }

  // The page's viewport made this size, as a phone turned or a window resized.
  setViewportSize(size) {
    return this.tab.setViewport(size);
  }

  // A function is called in the page with its one argument (JSON); a
  // string is run there as a script.
  async evaluate(fn, arg) {
    if (typeof fn === 'string') return this.tab.runScript(fn);
    return this.tab.evaluate(call(fn, arg));
  }

  async waitForFunction(fn, arg, { timeout: limit = timeout } = {}) {
    const end = Date.now() + limit;
    for (;;) {
      const value = await this.evaluate(fn, arg);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waited ${limit} ms for ${fn}`);
      await sleep(30);
    }
  }

  waitForTimeout(ms) {
    return sleep(ms);
  }

  title() {
    return this.evaluate(() => document.title);
  }

  locator(css) {
    return new Locator(this, [{ css }]);
  }

  frameLocator(css) {
    return { locator: (inner) => new Locator(this, [{ css }, { frame: true }, { css: inner }]) };
  }

  // Console errors, uncaught errors and browser dialogs seen so far (but
  // the question before leaving a page, which dialogs() lists).
  problems() {
    return this.tab.problems();
  }

  // The kinds of browser dialog seen and dismissed so far: "beforeunload",
  // "alert"... WebKit's WebDriver answers the question before leaving a
  // page itself and shows none.
  dialogs() {
    return this.tab.dialogs();
  }

  // A command of Chromium's DevTools protocol; no other engine has one.
  devTools(method, params) {
    if (!this.tab.devTools) throw new Error('the DevTools protocol is Chromium\'s alone');
    return this.tab.devTools(method, params);
  }

  async screenshot({ path } = {}) {
    const png = await this.tab.screenshot(null);
    if (path) writeFileSync(path, png);
    return png;
  }
}

class Locator {
  constructor(page, steps) {
    this.page = page;
    this.steps = steps;
  }

  locator(css) {
    return new Locator(this.page, [...this.steps, { css }]);
  }

  // The expression, in the page, of the one element found.
  get expression() {
    return `(${findAll})(${JSON.stringify(this.steps)})[0]`;
  }

  // fn(elements, arg) in the page, with findAll and shown at hand.
  run(fn, arg) {
    const steps = JSON.stringify(this.steps);
    return this.page.tab.evaluate(
      `((findAll, shown) => (${fn})(findAll(${steps}), ${arg === undefined ? 'undefined' : JSON.stringify(arg)}))(${findAll}, ${shown})`,
    );
  }

  count() {
    return this.run((all) => all.length);
  }

  // Waits for the state: 'visible' (the default), 'attached' or 'hidden'.
  async waitFor({ state = 'visible', timeout: limit = timeout } = {}) {
    const end = Date.now() + limit;
    for (;;) {
      const now = await this.run(
        (all, wanted) =>
          wanted === 'attached' ? all.length > 0 : wanted === 'hidden' ? !all.some(shown) : all.some(shown),
        state,
      );
      if (now) return;
      if (Date.now() > end) throw new Error(`waited ${limit} ms for ${JSON.stringify(this.steps)} to be ${state}`);
      await sleep(20);
    }
  }

  // fn(element, arg) on the one element found, once it is there; more
  // than one is a fault of the test, as in Playwright's strict mode.
  async evaluate(fn, arg, { visible = false } = {}) {
    const end = Date.now() + timeout;
    const json = (value) => (value === undefined ? 'undefined' : JSON.stringify(value));
    const attempt = `(async (findAll, shown, fn, arg, needsShown) => {
      const all = findAll(${JSON.stringify(this.steps)});
      if (all.length > 1) return { many: all.length };
      const element = all[0];
      if (!element || (needsShown && (!shown(element) || element.disabled))) return { missing: true };
      return { value: await fn(element, arg) };
    })(${findAll}, ${shown}, ${fn}, ${json(arg)}, ${visible})`;
    for (;;) {
      const result = await this.page.tab.evaluate(attempt);
      if (result.many) throw new Error(`${result.many} elements for ${JSON.stringify(this.steps)}`);
      if (!result.missing) return result.value;
      if (Date.now() > end) throw new Error(`no element for ${JSON.stringify(this.steps)}`);
      await sleep(20);
    }
  }

  evaluateAll(fn, arg) {
    return this.run(fn, arg);
  }

  textContent() {
    return this.evaluate((element) => element.textContent);
  }

  innerHTML() {
    return this.evaluate((element) => element.innerHTML);
  }

  getAttribute(name) {
    return this.evaluate((element, attribute) => element.getAttribute(attribute), name);
  }

  isEnabled() {
    return this.evaluate((element) => !element.disabled);
  }

  async isHidden() {
    return this.run((all) => !all.some(shown));
  }

  focus() {
    return this.evaluate((element) => element.focus());
  }

  boundingBox() {
    return this.evaluate((element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    });
  }

  // A real click, as a player's, in the middle of the element.
  async click() {
    const box = await this.evaluate(
      (element) => {
        element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
        const { x, y, width, height } = element.getBoundingClientRect();
        return { x: x + width / 2, y: y + height / 2 };
      },
      undefined,
      { visible: true },
    );
    await this.page.mouse.click(box.x, box.y);
  }

  // The text box takes the whole text as if typed at once.
  async fill(text) {
    await this.evaluate(
      (element, value) => {
        element.focus();
        element.value = value;
        element.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: value }));
        element.dispatchEvent(new Event('change', { bubbles: true }));
      },
      text,
      { visible: true },
    );
  }

  async screenshot({ path } = {}) {
    await this.waitFor();
    const png = await this.page.tab.screenshot(this.expression);
    if (path) writeFileSync(path, png);
    return png;
  }
}

// Keys by Playwright's names: "Enter", "F5", "Alt+KeyH", " ".
class Keyboard {
  constructor(tab) {
    this.tab = tab;
  }

  async press(combination) {
    const keys = combination === '+' ? ['+'] : combination.split('+');
    await this.tab.keys([
      ...keys.map((key) => ({ kind: 'down', key })),
      ...keys.reverse().map((key) => ({ kind: 'up', key })),
    ]);
  }

  down(key) {
    return this.tab.keys([{ kind: 'down', key }]);
  }

  up(key) {
    return this.tab.keys([{ kind: 'up', key }]);
  }

  type(text) {
    return this.tab.insertText(text);
  }
}

class Mouse {
  constructor(tab) {
    this.tab = tab;
    this.at = { x: 0, y: 0 };
  }

  async move(x, y, { steps = 1 } = {}) {
    const from = this.at;
    const moves = [];
    for (let i = 1; i <= steps; ++i) {
      moves.push({ kind: 'move', x: from.x + ((x - from.x) * i) / steps, y: from.y + ((y - from.y) * i) / steps });
    }
    this.at = { x, y };
    await this.tab.pointer(moves);
  }

  down() {
    return this.tab.pointer([{ kind: 'down', ...this.at }]);
  }

  up() {
    return this.tab.pointer([{ kind: 'up', ...this.at }]);
  }

  async click(x, y) {
    this.at = { x, y };
    await this.tab.pointer([
      { kind: 'move', x, y },
      { kind: 'down', x, y },
      { kind: 'up', x, y },
    ]);
  }
}
