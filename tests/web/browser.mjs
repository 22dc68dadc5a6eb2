// The system's Chromium driven by playwright-core (which downloads no
// browser of its own), and the web edition served on 127.0.0.1.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = resolve(here, '../..');

// The folder of static files the build made; VARNAGA_WEB_SITE overrides it.
export function siteFolder() {
  return resolve(process.env.VARNAGA_WEB_SITE ?? join(sourceDir, 'build-web/web/site'));
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  return null;
}

export async function launch() {
  const executablePath = chromiumPath();
  if (!executablePath || !existsSync(executablePath)) throw new Error('no chromium on PATH (set CHROMIUM)');
  // A closed network: Chromium's own background connections stay off.
  return chromium.launch({
    executablePath,
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-default-apps',
    ],
  });
}

export async function startSite(folder = siteFolder()) {
  if (!existsSync(join(folder, 'index.html'))) throw new Error(`no web edition in ${folder}: build the web preset`);
  const server = await serve(folder, 0);
  const { port } = server.address();
  return { server, url: `http://127.0.0.1:${port}/` };
}
