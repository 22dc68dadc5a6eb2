// The page's side of the engine: it draws the windows the engine shows, as
// the engine tells it, and holds no rule. The engine calls the methods
// marked "engine" through the bridge.
import { Announcer } from './announce.js';
import { HelpPanel } from './help_panel.js';
import { accessLetters, rulesFor } from './keys.js';
import { MessageBox } from './message_box.js';
import { leave, resetPlacement } from './panel.js';
import { settleLinesIn } from './text.js';
import { WindowView } from './window_view.js';

const Shown = 2;

// A window just gone is still laid out for a moment: it is not on screen.
function onScreen(element) {
  return element instanceof HTMLElement && element.isConnected && element.offsetParent !== null && !element.closest('[hidden]');
}

// Where the focus was: a window's summary stands for its window, and is
// there only while it has the focus.
function standing(element) {
  return element instanceof HTMLElement && element.matches('.window-summary') ? element.closest('.window') : element;
}

export class GameView {
  constructor({ desktop, picturesUrl, helpUrl }) {
    this.desktop = desktop;
    this.picturesUrl = picturesUrl;
    this.helpUrl = helpUrl;
    this.box = new MessageBox(picturesUrl);
    this.announcer = new Announcer(document.getElementById('announcer'));
    this.gameOver = document.getElementById('game-over');
    // The window the build drew into the page, shown before the engine came.
    this.first = document.getElementById('first-window');
    // None of the engine's until it has come.
    this.views = [];
    this.help = null;
    document.addEventListener('keydown', (event) => this.menuKeys(event));
    // A text box reached by Tab keeps its text unselected, as on the
    // desktop: a screen reader would say "selected" with every figure. The
    // browser selects it once the focus is there, so it is undone just after.
    let tabbing = false;
    document.addEventListener(
      'keydown',
      (event) => {
        if (event.key !== 'Tab') return;
        tabbing = true;
        setTimeout(() => {
          tabbing = false;
        });
      },
      true,
    );
    document.addEventListener('focusin', (event) => {
      const box = event.target;
      if (!tabbing || !(box instanceof HTMLInputElement) || box.type !== 'text') return;
      setTimeout(() => {
        if (box === document.activeElement) box.setSelectionRange(box.value.length, box.value.length);
      });
    });
    // A turned phone, a resized page, a mouse plugged into a tablet: the
    // windows are placed again for the screen.
    let waiting = false;
    const changed = () => {
      if (waiting) return;
      waiting = true;
      requestAnimationFrame(() => {
        waiting = false;
        this.screenChanged();
      });
    };
    addEventListener('resize', changed);
    matchMedia('(pointer: coarse)').addEventListener('change', changed);
  }

  attach(engine, designs, presentation) {
    this.engine = engine;
    this.designs = designs;
    this.presentation = presentation;
    // The game's own colours, whatever the browser's or the desktop's.
    const style = document.documentElement.style;
    for (const [name, colour] of Object.entries(presentation.colours)) style.setProperty(`--${name}`, colour);
    this.fitScreen();
    this.reset();
  }

  // The page's room and pointer, told to the engine, which decides how the
  // windows stand: as designed, scaled, or laid out for a narrow screen,
  // the last two one window at a time. The room is measured again once the
  // arrangement is made: a page that no longer scrolls has lost its scroll
  // bars, and has their room too.
  fitScreen() {
    const root = document.documentElement;
    for (let tries = 0; tries < 2; ++tries) {
      const screen = { width: root.clientWidth, height: root.clientHeight, touch: matchMedia('(pointer: coarse)').matches };
      if (this.fit && ['width', 'height', 'touch'].every((k) => screen[k] === this.screen[k])) return;
      this.screen = screen;
      this.fit = this.engine.setScreen(screen.width, screen.height, screen.touch);
      root.dataset.arrangement = this.fit.arrangement;
      root.classList.toggle('alone', this.fit.arrangement !== 'designed');
      root.style.setProperty('--scale', String(this.fit.scale));
    }
  }

  screenChanged() {
    const root = document.documentElement;
    const touch = matchMedia('(pointer: coarse)').matches;
    const { width, height } = this.screen;
    if (root.clientWidth === width && root.clientHeight === height && touch === this.screen.touch) return;
    // The engine sends every control again, placed for the screen.
    this.fitScreen();
    this.views.forEach((view, w) => view?.applyLayout(this.engine.layout(w)));
    this.arrangeAlone();
    this.views.forEach((view, w) => {
      if (view && !view.element.hidden) view.panel.place(this.desktop, this.mainBeside(w));
    });
    if (this.help && !this.help.element.hidden) this.help.panel.place(this.desktop, this.mainBeside(-1));
    settleLinesIn(this.desktop);
  }

  // Shown one at a time, only the front window is drawn, and each other
  // has its way back to the main window while that is on screen. A window
  // about to go leaves the front to the next, which is drawn before the
  // focus comes to it.
  arrangeAlone(leaving = null) {
    const alone = document.documentElement.classList.contains('alone');
    const shown = [...this.desktop.querySelectorAll(':scope > .window:not([hidden])')].filter((w) => w !== leaving);
    const front = shown.sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0];
    for (const element of shown) element.classList.toggle('behind', alone && element !== front);
    const main = this.views[0];
    const back = alone && main && !main.element.hidden && main.element !== leaving ? this.captions[0] : null;
    this.views.forEach((view, w) => view?.panel.setBack(w === 0 ? null : back));
    this.help?.panel.setBack(back);
  }

  bringMain() {
    this.windowToFront(0);
  }

  reset() {
    this.removeWindows();
    this.views = this.designs.map(() => null);
    this.states = this.designs.map((d) => new Array(d.controls.length).fill(null));
    this.captions = this.designs.map(() => '');
    this.summaries = this.designs.map(() => '');
    this.windowStates = this.designs.map(() => 0);
    this.gameOver.hidden = true;
    resetPlacement();
  }

  // engine
  controlChanged(w, c, state) {
    this.states[w][c] = state;
    this.views[w]?.show(c, state);
  }

  // engine
  announce(text) {
    this.announcer.say(text);
  }

  // engine: what the window shows, said as it opens where it has nothing
  // else to focus.
  windowSummary(w, summary) {
    this.summaries[w] = summary;
  }

  // engine
  windowCaption(w, caption) {
    this.captions[w] = caption;
    this.views[w]?.panel.setCaption(caption);
  }

  // engine
  windowState(w, state) {
    this.windowStates[w] = state;
    if (state === Shown) {
      this.showWindow(w);
      return;
    }
    const view = this.views[w];
    if (!view) return;
    // The focus moves to where it returns before the window goes: moved
    // after, it would leave a control no longer there, and a screen reader
    // would say nothing of where it lands.
    this.arrangeAlone(view.element);
    const back = this.whereFocusReturns(view);
    if (this.box.open) {
      if (view.element.contains(this.box.returnFocus)) this.box.returnFocus = back;
    } else if (view.element.contains(document.activeElement) || document.activeElement === document.body) {
      this.focusOn(back);
    }
    leave(view.element, { unload: state === 0 });
    if (state === 0) this.views[w] = null;
    this.arrangeAlone();
  }

  showWindow(w) {
    let view = this.views[w];
    let first = null;
    if (!view) {
      view = new WindowView(w, this.designs[w], this.engine, this.picturesUrl, this.presentation, () => this.bringMain());
      this.views[w] = view;
      view.element.hidden = true;
      if (this.first?.dataset.window === this.designs[w].name) {
        first = { element: this.first, focused: this.first.contains(document.activeElement) ? document.activeElement : null };
        this.first = null;
        first.element.replaceWith(view.element);
      } else {
        this.desktop.append(view.element);
      }
      view.panel.setCaption(this.captions[w]);
      view.applyLayout(this.engine.layout(w));
      this.states[w].forEach((state, c) => state && view.show(c, state));
    }
    view.element.hidden = false;
    view.panel.toFront();
    this.arrangeAlone();
    view.panel.place(this.desktop, this.mainBeside(w));
    settleLinesIn(view.element);
    this.windowToFront(w);
    // Once the engine has finished showing the window, before the page is
    // drawn again.
    if (first) queueMicrotask(() => this.takeOver(w, first));
  }

  // The window the build drew has given its place to the engine's: what the
  // player typed in it goes to the engine, the focus and the caret stay
  // where they were, the clicks made before the engine came are made now,
  // one after another, and a press made then clicks when it is let go over
  // the same control, as it would have.
  async takeOver(w, { element, focused }) {
    const names = this.designs[w].controls.map((d) => d.name);
    const live = this.views[w].element;
    for (const field of element.querySelectorAll('input[data-control]')) {
      const c = names.indexOf(field.dataset.control);
      if (field.value && c >= 0) this.engine.type(w, c, field.value);
    }
    const name = focused?.closest('[data-control]')?.dataset.control;
    const counterpart = name && live.querySelector(`[data-control="${CSS.escape(name)}"]`);
    if (counterpart) {
      counterpart.focus();
      if (focused instanceof HTMLInputElement) counterpart.setSelectionRange(focused.selectionStart, focused.selectionEnd, focused.selectionDirection);
    }
    const make = ({ control, close }) => {
      if (close) return this.engine.close(w);
      const c = names.indexOf(control);
      return c >= 0 ? this.engine.click(w, c) : Promise.resolve();
    };
    const pressed = element.pressedBeforeEngine;
    if (pressed) {
      const target = pressed.close ? live.querySelector('.close-box') : live.querySelector(`[data-control="${CSS.escape(pressed.control)}"]`);
      const letGo = (event) => {
        if (target?.contains(event.target)) make(pressed);
      };
      document.addEventListener('pointerup', letGo, { once: true, capture: true });
    }
    for (const clicked of element.clicksBeforeEngine ?? []) await make(clicked);
  }

  // The main window, where it is on screen and w is another window.
  mainBeside(w) {
    const main = this.views[0];
    return w !== 0 && main && !main.element.hidden ? main.element : null;
  }

  // engine
  // The focus moves into the window, and comes back where it was when the
  // window goes. A window shown by the rule of a box takes the focus when
  // the box goes.
  windowToFront(w) {
    const view = this.views[w];
    if (!view) return;
    view.panel.toFront();
    this.arrangeAlone();
    const holder = this.box.open ? this.box.returnFocus : document.activeElement;
    if (view.element.contains(holder)) return;
    view.panel.returnFocus = holder;
    if (this.box.open) this.box.returnFocus = view.returnStop() ?? view.element;
    else this.focusOn(view.returnStop() ?? view.element);
  }

  // A window that takes the focus itself, having nothing else to focus, is
  // read by its caption and summary, whenever the focus comes to it.
  focusOn(element) {
    const view = this.views.find((v) => v?.element === element);
    if (view) view.panel.focusWithSummary(this.summaries[view.index]);
    else element?.focus();
  }

  // The control that had the focus before the window took it, where it is
  // still on screen; else the topmost other window's control that had it
  // last (at first the main window's flag), or that window itself.
  whereFocusReturns(leaving) {
    const before = standing(leaving.panel.returnFocus);
    return onScreen(before) && !leaving.element.contains(before) ? before : this.topmostStop(leaving.element);
  }

  topmostStop(except = null) {
    const top = [...this.desktop.querySelectorAll('.window:not([hidden])')]
      .filter((element) => element !== except)
      .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0];
    if (!top) return null;
    return this.views.find((v) => v?.element === top)?.returnStop() ?? top;
  }

  // engine: resolves when the player has closed the box.
  showBox(text, icon, title) {
    return this.box.show(text, icon, title);
  }

  // engine: the game is over; every window goes.
  endProgram() {
    this.box.close(null);
    this.removeWindows();
    this.views = this.views.map(() => null);
    this.help?.close();
    this.gameOver.hidden = false;
    document.getElementById('new-game').focus();
    this.announcer.say('Игра окончена');
  }

  // Every game window, those just gone included; the help stays.
  removeWindows() {
    for (const element of this.desktop.querySelectorAll('.window')) {
      if (element !== this.help?.element && element !== this.first) element.remove();
    }
  }

  // engine
  openHelp() {
    if (!this.help) {
      this.help = new HelpPanel(this.helpUrl, this.picturesUrl, {
        onKey: (event) => this.menuKeys(event),
        focusBack: (back) => {
          this.arrangeAlone(this.help.element);
          this.focusOn(onScreen(standing(back)) ? standing(back) : this.topmostStop(this.help.element));
        },
        onBack: () => this.bringMain(),
        onHide: () => this.arrangeAlone(),
      });
      this.desktop.append(this.help.element);
    }
    this.help.open(this.desktop, this.mainBeside(-1), () => this.arrangeAlone());
  }

  // After each of the player's events: the box of a rule that has finished
  // goes, and the focus to where it returns.
  afterEvent() {
    if (this.box.open) this.box.close(() => this.focusOn(this.boxReturn()));
  }

  // Where the focus goes after a box: where it was, if that is still on
  // screen, else the topmost window's first control.
  boxReturn() {
    const back = standing(this.box.returnFocus);
    return onScreen(back) ? back : this.topmostStop();
  }

  // The keys of the menus the engine's rules give beyond a window's own: a
  // menu item's shortcut (F1, F5) from anywhere in the window that holds the
  // menu, and the main window's bar's access keys from every window. While a
  // box is up the game answers none of them, and the browser gets none of
  // them either: its own menu or its reload would take the player from the
  // box.
  menuKeys(event) {
    // Before the engine has come there are no rules to answer by.
    if (event.defaultPrevented || !this.presentation) return;
    const keys = this.presentation.keys;
    const main = this.windowStates[0] === Shown ? this.views[0] : null;
    if (main?.menu && rulesFor(keys, event).some((rule) => rule.action === 'menuAccessKey')) {
      const letter = accessLetters(event, this.presentation.russianLayout).find((l) => main.menu.answersFromEveryWindow(l));
      if (letter) {
        event.preventDefault();
        if (!this.box.open) main.menu.accessKey(letter);
        return;
      }
    }
    const shortcuts = keys.some((rule) => rule.action === 'shortcut' && rule.reach === 'menuWindow');
    if (!shortcuts || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    if (this.box.open) {
      if (this.views.some((v) => v?.menu?.hasShortcut(event.key))) event.preventDefault();
      return;
    }
    const view = this.views.find((v) => v?.menu && v.element.contains(document.activeElement));
    if (view && view.menu.shortcut(event.key)) event.preventDefault();
  }

  // The engine took no typing (a box was up): the box shows what it holds.
  reshow(w, c) {
    const state = this.states[w][c];
    if (state) this.views[w]?.show(c, state);
  }
}
