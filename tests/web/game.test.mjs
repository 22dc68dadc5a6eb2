// A whole game through the page, as a player plays it, in the browser
// VARNAGA_BROWSER names (Chromium, Firefox or WebKit).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch, startSite } from './browser.mjs';
import {
  answerBoxes, box, boxOpen, captionOf, controlOf, gameOver, isShown, money, nextDay, openGame, play, shownText,
  windowOf,
} from './game_page.mjs';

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

async function newGame(options) {
  return openGame(browser, site.url, options);
}

async function assertNoProblems(page) {
  assert.deepEqual(await page.problems(), []);
}

describe('the start', () => {
  for (const [typed, caption] of [
    ['Иван', 'Варнага - Иван'],
    ['', 'Варнага - Анонимный варнагир'],
    ['  ', 'Варнага -   '],
    ['<img src=x onerror=alert(1)>', 'Варнага - <img src=x onerror=alert(1)>'],
  ]) {
    test(`the name "${typed}" gives the caption "${caption}"`, async () => {
      const page = await newGame();
      assert.equal(await captionOf(page, 'Form2'), 'Варнага');
      assert.equal(await isShown(page, 'Form1'), false);
      await play(page, typed);
      assert.equal(await captionOf(page, 'Form1'), caption);
      assert.equal(await windowOf(page, 'Form1').getAttribute('aria-labelledby').then((id) => page.locator(`#${id}`).textContent()), caption);
      assert.equal(await isShown(page, 'Form2'), false);
      assert.equal(await shownText(page, 'Form1', 'Label24'), '325');
      assert.equal(await shownText(page, 'Form1', 'Label36'), 'Велосипед');
      // Nothing the player typed became markup.
      assert.equal(await page.locator('.window img:not([src^="pictures/"])').count(), 0);
      await assertNoProblems(page);
      await page.context().close();
    });
  }

  test('a hostile name stays text in the caption, and the page runs no script of its own', async () => {
    const page = await newGame();
    const hostile = '<img src=x onerror="document.title=\'взлом\'"><script>document.title="взлом"</script>';
    await play(page, hostile);
    assert.equal(await captionOf(page, 'Form1'), `Варнага - ${hostile}`);
    assert.equal(await page.title(), 'Варнага');
    assert.equal(await page.locator('.caption img, .caption script').count(), 0);
    await assertNoProblems(page);
    await page.context().close();
  });
});

describe('turns', () => {
  test('the first click keeps the date, later ones move it by the step shown', async () => {
    const page = await newGame({ seed: 7 });
    await play(page, 'Иван');
    const date = async () => [await shownText(page, 'Form1', 'Label1'), await shownText(page, 'Form1', 'Label2')];
    assert.deepEqual(await date(), ['2', '1']);
    await nextDay(page);
    assert.deepEqual(await date(), ['2', '1']);
    const step = Number(await shownText(page, 'Form1', 'Label21'));
    assert.ok(step >= 1 && step <= 5, `day step ${step}`);
    await nextDay(page);
    assert.deepEqual(await date(), [String(2 + step), '1']);
    await assertNoProblems(page);
    await page.context().close();
  });

  test('Enter and the space bar on the flag run the turn, as the flag is the main window\'s first stop', async () => {
    const page = await newGame({ seed: 7 });
    await play(page, 'Иван');
    const flag = controlOf(page, 'Form1', 'Image1');
    assert.equal(await flag.evaluate((element) => element === document.activeElement), true);
    assert.equal(await flag.getAttribute('role'), 'button');
    assert.equal(await flag.getAttribute('aria-label'), 'Следующий день');
    await page.keyboard.press('Enter');
    await answerBoxes(page);
    await page.keyboard.press(' ');
    await answerBoxes(page);
    assert.notEqual(await shownText(page, 'Form1', 'Label1'), '2');
    await page.context().close();
  });

  test('a game left to boredom ends after its box: every window goes and a new game is offered', async () => {
    const page = await newGame({ seed: 3 });
    await play(page, 'Иван');
    const seen = [];
    for (let turn = 0; turn < 200 && !(await gameOver(page)); ++turn) {
      await controlOf(page, 'Form1', 'Image1').click();
      while (await boxOpen(page)) {
        seen.push((await box(page)).text);
        await page.locator('#box-ok').click();
      }
    }
    assert.equal(await gameOver(page), true);
    assert.ok(
      ['Вы умерли от скуки!', 'У тебя нет больше денег'].includes(seen.at(-1)),
      `the last box said "${seen.at(-1)}"`,
    );
    assert.equal(await page.locator('#desktop .window').count(), 0);
    assert.equal(await page.locator('#new-game').evaluate((b) => b === document.activeElement), true);
    await page.locator('#new-game').click();
    await windowOf(page, 'Form2').waitFor();
    await play(page, 'Пётр');
    assert.equal(await captionOf(page, 'Form1'), 'Варнага - Пётр');
    assert.equal(await shownText(page, 'Form1', 'Label24'), '325');
    await assertNoProblems(page);
    await page.context().close();
  });

  test('closing the main window ends the game at once', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    await windowOf(page, 'Form1').locator('.close-box').click();
    assert.equal(await gameOver(page), true);
    assert.equal(await page.locator('#desktop .window').count(), 0);
    await page.context().close();
  });
});

const menuWindows = [
  ['МенюИмущество', 'Form4', 'Имущество', 'Command5', 'ЗАПОРожец (1000)'],
  ['МенюРабота', 'Form3', 'Заработок', 'Option1', 'Ларек на вокзале (150)'],
  ['МенюРазвлечься', 'Form6', 'Развлечься', 'Command1', 'Рулетка'],
  ['МенюСтрелка', 'Form11', 'Стрелка', 'Label1', 'Сколько бойцов вы отправляете на стрелку?'],
  ['МенюМенеджер', 'Form8', 'Менеджер', 'Label1', 'Вашего менеджера зовут:'],
  ['МенюОпрограмме', 'Form13', 'О программе', 'Label2', 'ВАРНАГА'],
];

describe('the menu bar', () => {
  test('every item opens its window with its caption and controls; Escape closes it and the focus comes back', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    for (const [item, window, caption, control, text] of menuWindows) {
      if (item === 'МенюОпрограмме') await controlOf(page, 'Form1', 'МенюПомощь').click();
      await controlOf(page, 'Form1', item).click();
      assert.equal(await isShown(page, window), true, window);
      assert.equal(await captionOf(page, window), caption);
      assert.equal(await shownText(page, window, control), text);
      assert.equal(await windowOf(page, window).getAttribute('role'), 'dialog');
      assert.equal(await windowOf(page, window).evaluate((w) => w.contains(document.activeElement)), true);
    }
    // Several windows at once, each modeless; the flag still runs the turn.
    assert.equal(await page.locator('#desktop .window:not([hidden])').count(), menuWindows.length + 1);
    await controlOf(page, 'Form1', 'Image1').focus();
    await page.keyboard.press('F5');
    assert.equal(await windowOf(page, 'Form13').evaluate((w) => w.contains(document.activeElement)), true);
    await page.keyboard.press('Escape');
    assert.equal(await windowOf(page, 'Form13').count(), 0, 'the close box unloads the window');
    assert.equal(await controlOf(page, 'Form1', 'Image1').evaluate((f) => f === document.activeElement), true);
    await assertNoProblems(page);
    await page.context().close();
  });

  test('menu items are named by their words without the ampersand and open by their access keys', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    const names = await page.locator('[data-menubar="Form1"] [role="menuitem"]').evaluateAll((items) =>
      items.map((item) => item.textContent.replace(/F\d$/, '')),
    );
    assert.deepEqual(names, ['Имущество', 'Работа', 'Развлечься', 'Стрелка', 'Менеджер', '?', 'Справка', 'О программе']);
    await page.keyboard.press('Alt+KeyH');
    assert.equal(await isShown(page, 'Form3'), true);
    await controlOf(page, 'Form1', 'Image1').focus();
    // A Latin keyboard layout: the key that carries "а" opens "Р&азвлечься".
    await page.keyboard.press('Alt+KeyF');
    assert.equal(await isShown(page, 'Form6'), true);
    await page.context().close();
  });

  test('an option the player cannot choose yet is drawn grey, and in its own colour once offered', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    await controlOf(page, 'Form1', 'МенюРабота').click();
    const colour = (control) => controlOf(page, 'Form3', control).evaluate((o) => getComputedStyle(o).color);
    assert.equal(await colour('Option1'), 'rgb(128, 128, 128)');
    await controlOf(page, 'Form3', 'Command1').click();
    assert.equal(await colour('Option1'), 'rgb(0, 0, 0)', 'the search offers the kiosk');
    assert.equal(await colour('Option2'), 'rgb(128, 128, 128)');
    await page.context().close();
  });

  test('showing a window already on screen brings it to the front and changes nothing', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    await controlOf(page, 'Form1', 'МенюРазвлечься').click();
    // Its lines drawn and, where a browser draws a face wider, spaced.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const leisure = await windowOf(page, 'Form6').locator('.content').innerHTML();
    await controlOf(page, 'Form1', 'МенюИмущество').click();
    const z = (name) => windowOf(page, name).evaluate((w) => Number(w.style.zIndex));
    assert.ok((await z('Form4')) > (await z('Form6')));
    await controlOf(page, 'Form1', 'МенюРазвлечься').click();
    assert.ok((await z('Form6')) > (await z('Form4')));
    assert.equal(await windowOf(page, 'Form6').locator('.content').innerHTML(), leisure);
    await page.context().close();
  });

  test('F1 opens the help page in its own panel', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    await page.keyboard.press('F1');
    const help = windowOf(page, 'Help');
    await help.waitFor();
    const frame = page.frameLocator('[data-window="Help"] iframe');
    assert.equal(await frame.locator('h1').textContent(), 'ВАРНАГА');
    // The caption is the page's title, read once the page has loaded.
    await page.waitForFunction(() => document.querySelector('[data-window="Help"] .caption').textContent !== 'Помощь в игре');
    assert.equal(await captionOf(page, 'Help'), 'Помощь в игре ВАРНАГА 1.1');
    await help.locator('.close-box').click();
    assert.equal(await help.isHidden(), true);
    await assertNoProblems(page);
    await page.context().close();
  });
});

describe('the rules through the page', () => {
  test('hiring with a quantity that is no number shows the "Сообщение" box', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    await controlOf(page, 'Form1', 'Text4').fill('много');
    await controlOf(page, 'Form1', 'Text4').click();
    assert.deepEqual(await box(page), { open: true, title: 'Сообщение', text: 'Введите количество', icon: 'none' });
    await page.keyboard.press('Enter');
    assert.equal(await boxOpen(page), false);
    assert.equal(await shownText(page, 'Form1', 'Text4'), 'много');
    await assertNoProblems(page);
    await page.context().close();
  });

  test('while a box is up nothing behind it takes the mouse or the keyboard', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    await controlOf(page, 'Form1', 'Text4').fill('x');
    await controlOf(page, 'Form1', 'Text4').click();
    assert.equal(await boxOpen(page), true);
    const flag = await controlOf(page, 'Form1', 'Image1').boundingBox();
    await page.mouse.click(flag.x + flag.width / 2, flag.y + flag.height / 2);
    for (let i = 0; i < 6; ++i) await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.getElementById('box').contains(document.activeElement)), true);
    await page.keyboard.press('F5');
    assert.equal(await windowOf(page, 'Form13').count(), 0);
    await page.locator('#box-ok').click();
    assert.equal(await shownText(page, 'Form1', 'Label21'), '0', 'the flag took no click behind the box');
    // The focus is back where it was when the box came up.
    assert.equal(await controlOf(page, 'Form1', 'Text4').evaluate((t) => t === document.activeElement), true);
    await page.context().close();
  });

  test('the roulette spins and its box is answered', async () => {
    const page = await newGame({ seed: 11 });
    await play(page, 'Иван');
    await controlOf(page, 'Form1', 'МенюРазвлечься').click();
    await controlOf(page, 'Form6', 'Command1').click();
    assert.equal(await captionOf(page, 'Form9'), 'Рулетка');
    const before = await money(page);
    let won = false;
    for (let spin = 0; spin < 30 && !won; ++spin) {
      await controlOf(page, 'Form9', 'Command9').click();
      await controlOf(page, 'Form9', 'Command6').click();
      await controlOf(page, 'Form9', 'Command1').click();
      assert.notEqual(await shownText(page, 'Form9', 'Label7'), '');
      if (await boxOpen(page)) {
        assert.equal((await box(page)).text, 'Вы выйграли 1 $');
        await page.locator('#box-ok').click();
        won = true;
      }
    }
    assert.equal(won, true);
    assert.notEqual(await money(page), before);
    await assertNoProblems(page);
    await page.context().close();
  });

  test('a car bought with the roulette\'s winnings shows on the main window and lets the player hire', async () => {
    // Doubling the money twice at the roulette buys the cheapest car.
    let bought = false;
    for (let seed = 1; seed <= 40 && !bought; ++seed) {
      const page = await newGame({ seed });
      await play(page, 'Иван');
      await controlOf(page, 'Form1', 'МенюРазвлечься').click();
      await controlOf(page, 'Form6', 'Command1').click();
      for (let round = 0; round < 2 && (await money(page)) > 0; ++round) {
        const raise = controlOf(page, 'Form9', 'Command11');
        await raise.evaluate((button, times) => {
          for (let i = 0; i < times; ++i) button.click();
        }, await money(page));
        await controlOf(page, 'Form9', 'Command9').click();
        await controlOf(page, 'Form9', 'Command6').click();
        await controlOf(page, 'Form9', 'Command1').click();
        await answerBoxes(page);
      }
      if ((await money(page)) >= 1000) {
        await controlOf(page, 'Form1', 'МенюИмущество').click();
        const left = await money(page);
        await controlOf(page, 'Form4', 'Command5').click();
        assert.equal(await shownText(page, 'Form1', 'Label36'), 'ЗАПОРожец');
        assert.equal(await money(page), left - 1000);
        assert.equal(await shownText(page, 'Form1', 'Label6'), '10');
        assert.equal(await isShown(page, 'Form4'), false);
        // A car held, the end of the next turn lets the player hire.
        await nextDay(page);
        const hire = controlOf(page, 'Form1', 'Command8');
        assert.equal(await hire.isEnabled(), true);
        await controlOf(page, 'Form1', 'Text4').fill('два');
        await hire.click();
        assert.deepEqual(await box(page), { open: true, title: 'Сообщение', text: 'Введите количество', icon: 'none' });
        await answerBoxes(page);
        await controlOf(page, 'Form1', 'Text4').fill('2');
        const before = await money(page);
        await hire.click();
        assert.equal(await shownText(page, 'Form1', 'Label25'), '2');
        assert.equal(await money(page), before - 500);
        bought = true;
      }
      await assertNoProblems(page);
      await page.context().close();
    }
    assert.equal(bought, true);
  });
});

describe('the windows', () => {
  test('a window has its design\'s outer size at 15 twips to a CSS pixel, its content grown where its controls need', async () => {
    const page = await newGame();
    await play(page, 'Иван');
    await page.keyboard.press('F5');
    const sizes = (name) =>
      windowOf(page, name).evaluate((w) => {
        const content = w.querySelector('.content');
        return { outer: [w.offsetWidth, w.offsetHeight], content: [content.offsetWidth, content.offsetHeight] };
      });
    // A frame, a title bar and a menu bar take what they take on the desktop.
    const about = await sizes('Form13');
    assert.equal(about.outer[1], Math.trunc(5460 / 15));
    assert.deepEqual([about.outer[0] - about.content[0], about.outer[1] - about.content[1]], [8, 30]);
    const main = await sizes('Form1');
    // The menu bar is drawn 18 px high, as the desktop draws it.
    assert.deepEqual([main.outer[0] - main.content[0], main.outer[1] - main.content[1]], [8, 48]);
    // The main window's emblem reaches past its design's edge: its content
    // grows to hold it, as on the desktop.
    assert.deepEqual(main.content, [Math.trunc((5880 + 885) / 15) + 1, Math.trunc((4560 + 810) / 15) + 1]);
    await page.context().close();
  });

  test('no text on any window outgrows its box', async () => {
    const page = await newGame({ seed: 1 });
    await play(page, 'Иван Петрович Сидоров-Задунайский');
    await controlOf(page, 'Form1', 'МенюРазвлечься').click();
    await controlOf(page, 'Form6', 'Command1').click();
    await controlOf(page, 'Form1', 'МенюРазвлечься').click();
    await controlOf(page, 'Form6', 'Command2').click();
    for (const item of ['МенюИмущество', 'МенюРабота', 'МенюРазвлечься', 'МенюСтрелка', 'МенюМенеджер']) {
      await controlOf(page, 'Form1', item).click();
    }
    // F5 works from anywhere in the main window, as on the desktop.
    await controlOf(page, 'Form1', 'Image1').focus();
    await page.keyboard.press('F5');
    await page.evaluate(() => document.fonts.ready);
    // Every line is drawn inside its control's box: no letter runs past a
    // side; a line may hang its face's descent below the box where its
    // letters have none.
    const clipped = await page.evaluate(() =>
      [...document.querySelectorAll('.window .label .line, .window .button .line, .window .option .line')]
        .filter((line) => line.offsetParent !== null)
        .filter((line) => {
          const box = line.closest('[data-control]').getBoundingClientRect();
          const drawn = line.getBoundingClientRect();
          const descent = parseFloat(getComputedStyle(line).fontSize) * 0.25;
          return drawn.left < box.left - 1 || drawn.right > box.right + 1 || drawn.top < box.top - 1 ||
            drawn.bottom > box.bottom + descent + 1;
        })
        .map((line) => `${line.closest('[data-window]').dataset.window}.${line.closest('[data-control]').dataset.control}`),
    );
    assert.deepEqual(clipped, []);
    assert.equal(await page.locator('#desktop .window:not([hidden])').count(), 9);
    await page.context().close();
  });
});

describe('long texts', () => {
  // Half a million digits: as many as WebKit's text fields hold.
  test('a stake of half a million digits typed into the slot machine is taken whole and its box shows the beginning', async () => {
    const page = await newGame({ seed: 2 });
    await play(page, 'Иван');
    await controlOf(page, 'Form1', 'МенюРазвлечься').click();
    await controlOf(page, 'Form6', 'Command2').click();
    const stake = '7'.repeat(1 << 19);
    await controlOf(page, 'Form10', 'Text1').fill(stake);
    assert.equal((await shownText(page, 'Form10', 'Text1')).length, stake.length);
    await controlOf(page, 'Form10', 'Command1').click();
    const texts = [];
    while (await boxOpen(page)) {
      const { text } = await box(page);
      texts.push(text);
      // A run without blanks may break after each forty letters (a zero-width space).
      const letters = text.replaceAll('\u200b', '').length;
      assert.ok(letters <= 1001, `a box of ${letters} characters`);
      await page.locator('#box-ok').click();
    }
    assert.ok(texts.length > 0);
    await assertNoProblems(page);
    await page.context().close();
  });
});
