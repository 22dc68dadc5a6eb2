// The page's side of the engine: it draws the windows the engine shows, as
// the engine tells it, and holds no rule. The engine calls the methods
// marked "engine" through the bridge.
import { Announcer } from './announce.js';
import { HelpPanel } from './help_panel.js';
import { MessageBox } from './message_box.js';
import { leave, resetPlacement } from './panel.js';
import { WindowView, accessLetters } from './window_view.js';

const Shown = 2;

// A window just gone is still laid out for a moment: it is not on screen.
function onScreen(element) {
  return element instanceof HTMLElement && element.isConnected && element.offsetParent !== null && !element.closest('[hidden]');
}

export class GameView {
  constructor({ desktop, picturesUrl, helpUrl }) {
    this.desktop = desktop;
    this.picturesUrl = picturesUrl;
    this.helpUrl = helpUrl;
    this.box = new MessageBox(picturesUrl);
    this.announcer = new Announcer(document.getElementById('announcer'));
    this.gameOver = document.getElementById('game-over');
    this.help = null;
    this.refits = new Set();
    document.addEventListener('keydown', (event) => this.shortcut(event));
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
    // A face that arrives after a window was drawn measures anew.
    document.fonts.addEventListener('loadingdone', () => {
      for (const view of this.views ?? []) if (view && !view.element.hidden) view.fit();
    });
  }

  attach(engine, designs) {
    this.engine = engine;
    this.designs = designs;
    this.reset();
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
    const view = this.views[w];
    if (!view) return;
    const fits = view.show(c, state);
    if (fits) this.refits.add(fits);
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
    const back = this.whereFocusReturns(view);
    if (this.box.open) {
      if (view.element.contains(this.box.returnFocus)) this.box.returnFocus = back;
    } else if (view.element.contains(document.activeElement) || document.activeElement === document.body) {
      back?.focus();
    }
    leave(view.element, { unload: state === 0 });
    if (state === 0) this.views[w] = null;
  }

  showWindow(w) {
    let view = this.views[w];
    if (!view) {
      view = new WindowView(w, this.designs[w], this.engine, this.picturesUrl);
      this.views[w] = view;
      view.element.hidden = true;
      this.desktop.append(view.element);
      view.panel.setCaption(this.captions[w]);
      this.states[w].forEach((state, c) => state && view.show(c, state));
    }
    view.element.hidden = false;
    view.panel.place(this.desktop, this.mainBeside(w));
    view.fit();
    this.windowToFront(w);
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
    const holder = this.box.open ? this.box.returnFocus : document.activeElement;
    if (view.element.contains(holder)) return;
    view.panel.returnFocus = holder;
    const first = view.stops()[0];
    if (this.box.open) this.box.returnFocus = first ?? view.element;
    else if (first) first.focus();
    else view.panel.focusWithSummary(this.summaries[w]);
  }

  // The control that had the focus before the window took it, where it is
  // still on screen; else the first control of the topmost other window
  // (the main window's flag), or that window itself.
  whereFocusReturns(leaving) {
    const before = leaving.panel.returnFocus;
    return onScreen(before) && !leaving.element.contains(before) ? before : this.topmostStop(leaving.element);
  }

  topmostStop(except = null) {
    const top = [...this.desktop.querySelectorAll('.window:not([hidden])')]
      .filter((element) => element !== except)
      .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0];
    if (!top) return null;
    return this.views.find((v) => v?.element === top)?.stops()[0] ?? top;
  }

  // engine: resolves when the player has closed the box.
  showBox(text, icon, title) {
    this.refit();
    return this.box.show(text, icon, title);
  }

  // engine: the game is over; every window goes.
  endProgram() {
    this.box.close(null);
    this.removeWindows();
    this.views = this.views.map(() => null);
    this.help?.close();
    this.refits.clear();
    this.gameOver.hidden = false;
    document.getElementById('new-game').focus();
    this.announcer.say('Игра окончена');
  }

  // Every game window, those just gone included; the help stays.
  removeWindows() {
    for (const element of this.desktop.querySelectorAll('.window')) {
      if (element !== this.help?.element) element.remove();
    }
  }

  // engine
  openHelp() {
    if (!this.help) {
      this.help = new HelpPanel(this.helpUrl, this.picturesUrl, {
        onKey: (event) => this.shortcut(event),
        fallback: () => this.topmostStop(this.help.element),
      });
      this.desktop.append(this.help.element);
    }
    this.help.open(this.desktop, this.mainBeside(-1));
  }

  // After each of the player's events: the box of a rule that has finished
  // goes, and texts that outgrew their boxes are drawn smaller.
  afterEvent() {
    if (this.box.open) this.box.close(this.boxReturn());
    this.refit();
  }

  // Where the focus goes after a box: where it was, if that is still on
  // screen, else the topmost window's first control.
  boxReturn() {
    const back = this.box.returnFocus;
    return onScreen(back) ? back : this.topmostStop();
  }

  refit() {
    const byView = new Map();
    for (const control of this.refits) {
      const view = this.views.find((v) => v?.controls.includes(control));
      if (view) byView.set(view, [...(byView.get(view) ?? []), control]);
    }
    this.refits.clear();
    for (const [view, controls] of byView) view.fit(controls);
  }

  // The main window's menus answer their keys wherever the focus is in the
  // game, as on the desktop: F1, F5, and Alt with a menu's access key. A key
  // the game answers never reaches the browser, whose own menu Alt and a
  // letter would open, not even while a box is up and the game answers
  // nothing.
  shortcut(event) {
    if (event.defaultPrevented || event.ctrlKey || event.metaKey) return;
    const main = this.views[0];
    const menu = main && this.windowStates[0] === Shown ? main.menu : null;
    if (!menu) return;
    if (!event.altKey && !event.shiftKey && (event.key === 'F1' || event.key === 'F5')) {
      if (this.box.open || menu.shortcut(event.key)) event.preventDefault();
      return;
    }
    if (!event.altKey) return;
    const letter = accessLetters(event).find((l) => menu.hasAccessKey(l));
    if (!letter) return;
    event.preventDefault();
    if (!this.box.open) menu.accessKey(letter);
  }

  // The engine took no typing (a box was up): the box shows what it holds.
  reshow(w, c) {
    const state = this.states[w][c];
    if (state) this.views[w]?.show(c, state);
  }
}
