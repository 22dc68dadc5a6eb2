// WebKitGTK through WebKitWebDriver (WebDriver classic over HTTP), its
// MiniBrowser on an Xvfb display of its own, as it has no headless mode.
// GTK takes its scale from GDK_SCALE when the browser starts, so each
// devicePixelRatio has a driver and a session of its own, kept for every tab
// of that ratio: a tab is a fresh load of the page in it (the game keeps
// nothing across a load), one at a time, a new one taking the place of the
// last.
import { spawn } from 'node:child_process';
import { mkdtempSync, openSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { programPath } from './browser.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// WebDriver's code points for the keys that are no letter.
const keyValues = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Escape: '\uE00C',
  ' ': ' ', Space: ' ', Backspace: '\uE003', Delete: '\uE017', Home: '\uE011', End: '\uE010',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  F1: '\uE031', F2: '\uE032', F3: '\uE033', F4: '\uE034', F5: '\uE035', F6: '\uE036',
  F7: '\uE037', F8: '\uE038', F9: '\uE039', F10: '\uE03A', F11: '\uE03B', F12: '\uE03C',
};
function keyValue(key) {
  if (key in keyValues) return keyValues[key];
  const letter = /^Key([A-Z])$/.exec(key) ?? /^Digit([0-9])$/.exec(key);
  if (letter) return letter[1].toLowerCase();
  if ([...key].length === 1) return key;
  throw new Error(`no WebDriver key for "${key}"`);
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Xvfb picks a free display itself and writes its number once it accepts.
async function startDisplay() {
  const folder = mkdtempSync(join(tmpdir(), 'varnaga-xvfb-'));
  const file = join(folder, 'display');
  const out = openSync(file, 'w');
  const xvfb = spawn(programPath('XVFB', ['Xvfb']), ['-displayfd', '3', '-screen', '0', '2600x2000x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', out],
  });
  for (let i = 0; i < 200; ++i) {
    const number = readFileSync(file, 'utf8').trim();
    if (number) {
      rmSync(folder, { recursive: true, force: true });
      return { display: `:${number}`, process: xvfb };
    }
    await sleep(25);
  }
  xvfb.kill();
  throw new Error('Xvfb did not start');
}

// A script in the page that keeps what the console and uncaught errors
// said; WebDriver classic cannot listen to the page itself.
const listenForProblems = `
  if (!window.varnagaProblems) {
    window.varnagaProblems = [];
    addEventListener('error', (event) => varnagaProblems.push('page error: ' + event.message));
    addEventListener('unhandledrejection', (event) => varnagaProblems.push('page error: ' + event.reason));
    const error = console.error;
    console.error = (...args) => { varnagaProblems.push('console: ' + args.join(' ')); error.apply(console, args); };
  }`;

class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
    this.dialogs = [];
  }

  // A command; a browser dialog in its way is dismissed and kept as a
  // problem, and the command made again.
  async command(method, path, body) {
    for (;;) {
      const response = await fetch(`${this.base}/session/${this.id}${path}`, {
        method,
        headers: { 'content-type': 'application/json; charset=utf-8' },
        body: body === undefined ? undefined : JSON.stringify(body),
      });
      const { value } = await response.json();
      if (value?.error === 'unexpected alert open') {
        this.dialogs.push(`browser dialog: ${value.data?.text ?? value.message}`);
        continue;
      }
      if (value?.error) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
      return value;
    }
  }

  async evaluate(expression) {
    const script = `const done = arguments[0];
      Promise.resolve().then(() => ${expression}).then(
        (value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String(error && error.stack || error) }));`;
    const result = await this.command('POST', '/execute/async', { script, args: [] });
    if (result.error) throw new Error(result.error);
    return result.value;
  }
}

async function startSession(display, scale) {
  const port = await freePort();
  const driver = spawn(programPath('WEBKIT_WEBDRIVER', ['WebKitWebDriver']), [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display, GDK_SCALE: String(scale), GDK_DPI_SCALE: '1' },
    stdio: 'ignore',
  });
  const base = `http://127.0.0.1:${port}`;
  const capabilities = {
    alwaysMatch: {
      browserName: 'MiniBrowser',
      unhandledPromptBehavior: 'dismiss and notify',
      'webkitgtk:browserOptions': {
        binary: programPath('WEBKIT_MINIBROWSER', ['MiniBrowser', '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser']),
        args: ['--automation'],
      },
    },
  };
  for (let i = 0; ; ++i) {
    try {
      const response = await fetch(`${base}/session`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ capabilities }),
      });
      const { value } = await response.json();
      if (value.error) throw new Error(`WebKitWebDriver: ${value.error}: ${value.message}`);
      return { driver, session: new Session(base, value.sessionId) };
    } catch (error) {
      if (i > 200 || error.message.startsWith('WebKitWebDriver')) {
        driver.kill();
        throw error;
      }
      await sleep(25);
    }
  }
}

export async function launchWebKit() {
  const { display, process: xvfb } = await startDisplay();
  const started = new Map();
  const children = [xvfb];
  const endAll = () => children.forEach((child) => child.kill());
  process.once('exit', endAll);

  async function sessionFor(scale) {
    if (!started.has(scale)) {
      started.set(
        scale,
        startSession(display, scale).then(({ driver, session }) => {
          children.push(driver);
          return session;
        }),
      );
    }
    return started.get(scale);
  }

  return {
    async newTab(viewport, scale) {
      const session = await sessionFor(scale);
      session.dialogs = [];
      // The window's frame and bars around the page: measured, then the
      // window sized so that the page has the viewport asked for.
      await session.command('POST', '/url', { url: 'about:blank' });
      const setViewport = async ({ width, height }) => {
        await session.command('POST', '/window/rect', { width, height });
        const inner = await session.evaluate('[innerWidth, innerHeight]');
        const rect = await session.command('GET', '/window/rect');
        await session.command('POST', '/window/rect', {
          width: rect.width + width - inner[0],
          height: rect.height + height - inner[1],
        });
      };
      await setViewport(viewport);
      const pressed = new Set();
      return {
        setViewport,
        async goto(url) {
          await session.command('POST', '/url', { url });
          await session.evaluate(`(() => { ${listenForProblems} })()`);
        },
        async reload() {
          await session.command('POST', '/refresh', {});
          await session.evaluate(`(() => { ${listenForProblems} })()`);
        },
        evaluate: (expression) => session.evaluate(expression),
        async runScript(source) {
          await session.command('POST', '/execute/sync', { script: source, args: [] });
        },
        async pointer(moves) {
          const actions = moves.map(({ kind, x, y }) =>
            kind === 'move'
              ? { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 }
              : { type: kind === 'down' ? 'pointerDown' : 'pointerUp', button: 0 },
          );
          await session.command('POST', '/actions', {
            actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }],
          });
        },
        async keys(presses) {
          const actions = presses.map(({ kind, key }) => {
            const value = keyValue(key);
            if (kind === 'down') pressed.add(value);
            else pressed.delete(value);
            return { type: kind === 'down' ? 'keyDown' : 'keyUp', value };
          });
          await session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
        },
        async insertText(text) {
          const actions = [...text].flatMap((value) => [
            { type: 'keyDown', value },
            { type: 'keyUp', value },
          ]);
          await session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
        },
        async screenshot(elementExpression) {
          if (!elementExpression) return Buffer.from(await session.command('GET', '/screenshot'), 'base64');
          const element = await session.command('POST', '/execute/sync', { script: `return ${elementExpression};`, args: [] });
          return Buffer.from(await session.command('GET', `/element/${element[elementKey]}/screenshot`), 'base64');
        },
        async problems() {
          const inPage = await session.evaluate('window.varnagaProblems ?? []').catch(() => []);
          return [...session.dialogs, ...inPage];
        },
        // WebDriver classic does not name a dialog's kind.
        dialogs: async () => session.dialogs.map(() => 'dialog'),
        async close() {
          if (pressed.size) await session.command('DELETE', '/actions');
          await session.command('POST', '/url', { url: 'about:blank' });
        },
      };
    },
    async close() {
      for (const session of await Promise.all(started.values())) {
        await fetch(`${session.base}/session/${session.id}`, { method: 'DELETE' }).catch(() => {});
      }
      endAll();
      process.removeListener('exit', endAll);
    },
  };
}
