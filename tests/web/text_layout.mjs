// How the page draws its windows against how the engine lays them out:
// every window of a game opened at once, and for each control its box, and
// for each text its size, its lines and where each line is drawn, set beside
// the engine's own answer (globalThis.varnagaLayout).
import { controlOf, openGame, play, windowOf } from './game_page.mjs';

// Opens every window the menu reaches, the roulette and the slot machine
// (entering each leaves the leisure window, opened again last) and "О
// программе", beside the main window.
export async function openEveryWindow(browser, url, scale) {
  const page = await openGame(browser, url, { seed: 1, scale, viewport: { width: 1280, height: 900 } });
  await play(page, 'Иван Петрович Сидоров-Задунайский');
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  await controlOf(page, 'Form6', 'Command1').click();
  await controlOf(page, 'Form1', 'МенюРазвлечься').click();
  await controlOf(page, 'Form6', 'Command2').click();
  for (const item of ['МенюИмущество', 'МенюРабота', 'МенюРазвлечься', 'МенюСтрелка', 'МенюМенеджер']) {
    await controlOf(page, 'Form1', item).click();
  }
  // F5 works from anywhere in the main window.
  await controlOf(page, 'Form1', 'Image1').focus();
  await page.keyboard.press('F5');
  await windowOf(page, 'Form13').waitFor();
  // The faces in, and the lines drawn with them settled, a frame later.
  await page.evaluate(() => document.fonts.ready);
  for (let i = 0; i < 3; ++i) await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  return page;
}

// For every control of every window on screen, where the page draws it and
// where the engine put it: "Form4.Command12" with the two boxes (in the
// window's content), and for a text the two sizes, the two sets of lines
// (letters, left, top and width from the control's corner), and the texts
// of the same window its letters run into.
export function drawnAndLaidOut(page) {
  return page.evaluate(() => {
    const round = (v) => Math.round(v * 100) / 100;
    const controls = [];
    for (const windowElement of document.querySelectorAll('#desktop .window[data-window]:not([hidden])')) {
      const name = windowElement.dataset.window;
      if (name === 'Help') continue;
      const layout = globalThis.varnagaLayout(name);
      const content = windowElement.querySelector(':scope > .content').getBoundingClientRect();
      const bar = windowElement.querySelector(':scope > .menubar')?.getBoundingClientRect();
      for (const laid of layout.controls) {
        const element = windowElement.querySelector(`[data-control="${CSS.escape(laid.name)}"]`);
        if (!element || element.closest('[hidden]')) continue;
        const menu = element.classList.contains('menu-item');
        const origin = menu ? bar : content;
        const drawn = (menu ? element.parentElement : element).getBoundingClientRect();
        const entry = {
          name: `${name}.${laid.name}`,
          window: name,
          box: [drawn.left - origin.left, drawn.top - origin.top, drawn.width, drawn.height].map(round),
          laidBox: laid.box,
        };
        // A frame without a caption shows none.
        const lines = [...element.querySelectorAll(':scope > .text > .line, :scope > .caption > .line, :scope > .frame-caption > .line')]
          .filter((line) => !line.closest('[hidden]'));
        if (laid.text && !menu && element.tagName !== 'INPUT' && (lines.length || laid.text.shown)) {
          const corner = element.getBoundingClientRect();
          entry.size = parseFloat(getComputedStyle(lines[0] ?? element).fontSize);
          entry.laidSize = laid.text.pixels;
          entry.lines = lines.map((line) => {
            const range = document.createRange();
            range.selectNodeContents(line);
            const ink = range.getBoundingClientRect();
            const box = line.getBoundingClientRect();
            // An empty line has no letters to say where it starts.
            const left = line.textContent ? ink.left : box.left;
            return { text: line.textContent, x: round(left - corner.left), top: round(box.top - corner.top), width: round(ink.width) };
          });
          entry.laidLines = laid.text.lines.map(({ text, x, top, width }) => ({ text, x: round(x), top: round(top), width: round(width) }));
          entry.ink = lines.map((line) => {
            const range = document.createRange();
            range.selectNodeContents(line);
            const { left, top, right, bottom } = range.getBoundingClientRect();
            return { left, top, right, bottom };
          });
        }
        controls.push(entry);
      }
    }
    // Letters overlap where the boxes their lines take cross by more than a
    // hair: a shared edge is not touching.
    const hair = 0.5;
    const cross = (a, b) =>
      Math.min(a.right, b.right) - Math.max(a.left, b.left) > hair && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > hair;
    for (const control of controls) {
      if (!control.ink) continue;
      control.touches = controls
        .filter((other) => other !== control && other.window === control.window && other.ink)
        .filter((other) => other.ink.some((line) => control.ink.some((own) => cross(line, own))))
        .map((other) => other.name);
    }
    return controls.map(({ ink, window, ...control }) => control);
  });
}
