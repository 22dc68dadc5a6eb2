#!/usr/bin/env node
// Writes the game's first window into the site's page, so that the page
// shows it as soon as it has its style sheet and faces, long before the
// engine has arrived: the engine (the site's own, run here) starts a game,
// the page's own code (the site's view.js) draws the window it shows, in a
// small document of the build's (markup_document.mjs), and the window is
// written into index.html, with every style the code gave it as a rule at
// the end of style.css. Both are made from web/page afresh, each time. When
// the engine has loaded, it takes the window over (view.js). The window is
// drawn as designed: where the engine stands the windows otherwise (a touch
// screen, or too little room for them), it waits for the engine unseen, and
// the page says it is loading.
// node write_first_window.mjs SITE
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { MarkupDocument, rootRule } from './markup_document.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// The same window whatever the dice, but the same bytes every build.
const seed = 0;

// The least room, in one direction, that the engine stands the windows in
// as designed, for a mouse, the other direction having all it needs.
function leastRoomAsDesigned(engine, across) {
  const designed = (size) => engine.setScreen(across ? size : 1 << 14, across ? 1 << 14 : size, false).arrangement === 'designed';
  let [low, high] = [1, 1 << 14];
  if (!designed(high)) throw new Error('the engine stands the windows as designed on no screen');
  while (low < high) {
    const middle = Math.floor((low + high) / 2);
    if (designed(middle)) high = middle;
    else low = middle + 1;
  }
  return low;
}

function replaceOnce(text, from, to, file) {
  if (!text.includes(from)) throw new Error(`${file} has no ${from}`);
  return text.replace(from, () => to);
}

export async function writeFirstWindow(site) {
  const folder = resolve(site);
  const document = new MarkupDocument();
  // The page's skeleton, as far as the view asks for it by name.
  const desktop = document.createElement('main');
  desktop.id = 'desktop';
  // A desktop as large as the benchmarks' and the tests' page, with a mouse.
  for (const element of [document.documentElement, desktop]) {
    element.clientWidth = 1100;
    element.clientHeight = 760;
  }
  document.body.append(desktop);
  for (const id of ['announcer', 'game-over', 'new-game', 'box', 'box-title', 'box-icon', 'box-text', 'box-ok']) {
    const element = document.createElement('div');
    element.id = id;
    desktop.append(element);
  }
  globalThis.document = document;
  globalThis.addEventListener = () => {};
  globalThis.matchMedia = () => ({ matches: false, addEventListener() {} });
  // Lines are settled to the faces as a browser draws them, not here.
  globalThis.requestAnimationFrame = () => 0;
  // The engine fetches its code beside itself.
  globalThis.fetch = async (url) =>
    new Response(readFileSync(fileURLToPath(url)), { headers: { 'Content-Type': 'application/wasm' } });

  const { Engine } = await import(pathToFileURL(join(folder, 'engine.js')));
  const { GameView } = await import(pathToFileURL(join(folder, 'view.js')));
  const view = new GameView({ desktop, picturesUrl: 'pictures', helpUrl: 'help/pomogite.html' });
  const engine = await Engine.load(view);
  view.attach(engine, engine.designs(), engine.presentation());
  await engine.newGame(seed);

  const windows = desktop.children.filter((element) => element.dataset.window && !element.hidden);
  if (windows.length !== 1) throw new Error(`the game starts with ${windows.length} windows on screen, not one`);
  const [first] = windows;
  first.id = 'first-window';
  const rules = [rootRule(document)];
  const markup = first.markup('#first-window', rules);
  // The window says the game is there; the engine is on its way unseen.
  const width = leastRoomAsDesigned(engine, true);
  const height = leastRoomAsDesigned(engine, false);
  rules.push(
    '#first-window ~ #loading { display: none; }',
    `@media (pointer: coarse), (max-width: ${width - 1}px), (max-height: ${height - 1}px) {`,
    '  #first-window { display: none; }',
    '  #first-window ~ #loading { display: block; }',
    '}',
  );

  const page = join(here, 'page');
  const html = replaceOnce(readFileSync(join(page, 'index.html'), 'utf8'), '<!-- the first window -->', markup, 'index.html');
  writeFileSync(join(folder, 'index.html'), html);
  const css = readFileSync(join(page, 'style.css'), 'utf8');
  writeFileSync(
    join(folder, 'style.css'),
    `${css}\n/* The first window, as the build drew it (web/write_first_window.mjs). */\n${rules.filter(Boolean).join('\n')}\n`,
  );
  return { window: first.dataset.window, rules: rules.length };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  if (!process.argv[2]) {
    console.error('usage: write_first_window.mjs SITE');
    process.exit(2);
  }
  const { window, rules } = await writeFirstWindow(process.argv[2]);
  console.log(`first window ${window}: ${rules} style rules`);
}
