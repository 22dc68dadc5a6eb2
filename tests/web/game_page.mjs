// The game's page as a player meets it, for the tests, the screenshots and
// the benchmarks: windows and controls found by their names.
export async function openGame(browser, url, { seed = null, scale = 1, viewport = { width: 1100, height: 760 } } = {}) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale });
  const page = await context.newPage();
  await page.goto(seed === null ? url : `${url}?seed=${seed}`);
  await engineArrived(page);
  return page;
}

// The page shows its first window at once, drawn by the build; the engine
// takes it over when it has arrived, and from then on the game answers.
export async function engineArrived(page) {
  await page.waitForFunction(
    () => document.getElementById('first-window') === null && document.querySelector('[data-window="Form2"]:not([hidden])') !== null,
  );
}

export const windowOf = (page, name) => page.locator(`[data-window="${name}"]`);
export const controlOf = (page, window, control) =>
  page.locator(`[data-window="${window}"] [data-control="${control}"]`);

export async function captionOf(page, window) {
  return windowOf(page, window).locator(':scope > .titlebar .caption').textContent();
}

// What the control shows: a label's text, a text box's value, a caption.
export async function shownText(page, window, control) {
  return controlOf(page, window, control).evaluate((element) => {
    if (element instanceof HTMLInputElement) return element.value;
    const text = element.querySelector(':scope > .text, :scope > .caption');
    return text ? text.dataset.shown : element.textContent;
  });
}

// A window not drawn at all (never shown, or unloaded) is not shown either.
export async function isShown(page, window) {
  return page.evaluate((name) => {
    const element = document.querySelector(`[data-window="${name}"]`);
    return element !== null && !element.hidden;
  }, window);
}

export async function boxOpen(page) {
  return page.locator('#box').evaluate((dialog) => dialog.open);
}

export async function box(page) {
  return page.locator('#box').evaluate((dialog) => ({
    open: dialog.open,
    title: dialog.querySelector('#box-title').textContent,
    text: dialog.querySelector('#box-text').textContent,
    icon: dialog.dataset.icon,
  }));
}

// Closes every box that shows, one after another; returns their texts.
export async function answerBoxes(page) {
  const texts = [];
  while (await boxOpen(page)) {
    texts.push((await box(page)).text);
    await page.locator('#box-ok').click();
  }
  return texts;
}

export async function play(page, name) {
  await controlOf(page, 'Form2', 'Text1').fill(name);
  await controlOf(page, 'Form2', 'Command1').click();
}

export async function gameOver(page) {
  return page.locator('#game-over').evaluate((element) => !element.hidden);
}

// One turn: the flag, then every box it brings.
export async function nextDay(page) {
  await controlOf(page, 'Form1', 'Image1').click();
  return answerBoxes(page);
}

export async function money(page) {
  return Number(await shownText(page, 'Form1', 'Label24'));
}
