// Chromium over the DevTools protocol and Firefox over WebDriver BiDi, both
// by puppeteer-core, each tab a browser context of its own.
import puppeteer from 'puppeteer-core';
import { programPath } from './browser.mjs';

// A closed network: the browsers' own background connections stay off.
const chromiumArgs = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-default-apps',
];

// A phone or a tablet: Firefox takes a finger for its pointer from its
// preferences (its viewport meta would stall WebDriver BiDi's viewport),
// Chromium from each tab's emulation.
const touchPrefsFirefox = {
  'ui.primaryPointerCapabilities': 1,
  'ui.allPointerCapabilities': 1,
  'dom.w3c_touch_events.enabled': 1,
};

function launchOptions(engine, touch) {
  if (engine === 'firefox') {
    return {
      browser: 'firefox',
      executablePath: programPath('FIREFOX', ['firefox-esr', 'firefox']),
      headless: true,
      ...(touch ? { extraPrefsFirefox: touchPrefsFirefox } : {}),
    };
  }
  // Chromium will not start as root inside its sandbox.
  const root = process.getuid?.() === 0;
  return {
    executablePath: programPath('CHROMIUM', ['chromium', 'chromium-browser', 'google-chrome']),
    headless: true,
    args: root ? [...chromiumArgs, '--no-sandbox'] : chromiumArgs,
  };
}

export async function launchPuppeteer(engine, { touch = false } = {}) {
  const browser = await puppeteer.launch(launchOptions(engine, touch));
  const mobile = touch && engine === 'chromium' ? { isMobile: true, hasTouch: true } : {};
  return {
    async newTab(viewport, deviceScaleFactor) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const setViewport = (size) => page.setViewport({ ...size, deviceScaleFactor, ...mobile });
      await setViewport(viewport);
      const problems = [];
      const dialogs = [];
      page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
      page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console: ${message.text()}`);
      });
      page.on('dialog', (dialog) => {
        dialogs.push(dialog.type());
        if (dialog.type() !== 'beforeunload') problems.push(`browser dialog: ${dialog.message()}`);
        dialog.dismiss().catch(() => {});
      });
      let devTools = null;
      return {
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        setViewport,
        evaluate: (expression) => page.evaluate(expression),
        runScript: async (source) => {
          await page.evaluate(source);
        },
        async pointer(moves) {
          for (const { kind, x, y } of moves) {
            if (kind === 'move') await page.mouse.move(x, y);
            else if (kind === 'down') await page.mouse.down();
            else await page.mouse.up();
          }
        },
        async keys(presses) {
          for (const { kind, key } of presses) {
            if (kind === 'down') await page.keyboard.down(key);
            else await page.keyboard.up(key);
          }
        },
        insertText: (text) => page.keyboard.type(text),
        async screenshot(elementExpression) {
          if (!elementExpression) return Buffer.from(await page.screenshot());
          const element = await page.evaluateHandle(elementExpression);
          try {
            return Buffer.from(await element.screenshot());
          } finally {
            await element.dispose();
          }
        },
        problems: async () => [...problems],
        dialogs: async () => [...dialogs],
        ...(engine === 'chromium' && {
          async devTools(method, params) {
            devTools ??= await page.createCDPSession();
            return devTools.send(method, params);
          },
        }),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
