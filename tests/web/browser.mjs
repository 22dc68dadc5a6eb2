// The web edition served on 127.0.0.1 and a browser to play it in: the
// system's Chromium or Firefox driven by puppeteer-core (over the DevTools
// protocol and WebDriver BiDi), or WebKitGTK through its own WebDriver on a
// private Xvfb display. None of them is downloaded: each is found on PATH.
// Every engine is driven through the same small page API (page.mjs), so a
// test written once runs in all three; VARNAGA_BROWSER names the engine.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { Page } from './page.mjs';
import { launchPuppeteer } from './puppeteer_driver.mjs';
import { launchWebKit } from './webkit_driver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = resolve(here, '../..');

export const engines = ['chromium', 'firefox', 'webkit'];

// The folder of static files the build made; VARNAGA_WEB_SITE overrides it.
export function siteFolder() {
  return resolve(process.env.VARNAGA_WEB_SITE ?? join(sourceDir, 'build-web/web/site'));
}

export function engineName() {
  const engine = process.env.VARNAGA_BROWSER ?? 'chromium';
  if (!engines.includes(engine)) throw new Error(`VARNAGA_BROWSER is "${engine}", not one of ${engines.join(', ')}`);
  return engine;
}

// A browser's program: the variable that names it, else the first of its
// usual names on PATH.
export function programPath(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const name of names) {
    try {
      const found = execFileSync('which', [name], { encoding: 'utf8' }).trim();
      if (found && existsSync(found)) return found;
    } catch {
      // not this one
    }
  }
  throw new Error(`none of ${names.join(', ')} on PATH (set ${variable})`);
}

// A browser whose contexts are fresh pages of the given size and
// devicePixelRatio: browser.newContext({ viewport, deviceScaleFactor }).
// With touch, its pointer is a finger and it takes a page's viewport meta,
// as a phone's does, where the engine can be told so (Chromium, Firefox);
// browser.touch says whether it was.
export async function launch(engine = engineName(), { touch = false } = {}) {
  const driver = engine === 'webkit' ? await launchWebKit() : await launchPuppeteer(engine, { touch });
  return {
    engine,
    touch: touch && engine !== 'webkit',
    async newContext({ viewport = { width: 1100, height: 760 }, deviceScaleFactor = 1 } = {}) {
      const tab = await driver.newTab(viewport, deviceScaleFactor);
      const context = { newPage: async () => new Page(tab, context), close: () => tab.close() };
      return context;
    },
    close: () => driver.close(),
  };
}

export async function startSite(folder = siteFolder()) {
  if (!existsSync(join(folder, 'index.html'))) throw new Error(`no web edition in ${folder}: build the web preset`);
  const server = await serve(folder, 0);
  const { port } = server.address();
  return { server, url: `http://127.0.0.1:${port}/` };
}
