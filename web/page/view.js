// The page's side of the engine: it draws the windows the engine shows, as
// the engine tells it, and holds no rule. The engine calls the methods
// marked "engine" through the bridge.
import { Announcer } from './announce.js';
import { HelpPanel } from './help_panel.js';
import { MessageBox } from './message_box.js';
import { resetPlacement } from './panel.js';
import { settleLinesIn } from './text.js';
import { WindowView } from './window_view.js';

const Shown = 2;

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
    document.addEventListener('keydown', (event) => this.shortcut(event));
  }

  attach(engine, designs, presentation) {
    this.engine = engine;
    this.designs = designs;
    this.presentation = presentation;
    // The game's own colours, whatever the browser's or the desktop's.
    const style = document.documentElement.style;
    for (const [name, colour] of Object.entries(presentation.colours)) style.setProperty(`--${name}`, colour);
    this.reset();
  }

  reset() {
    for (const view of this.views ?? []) view?.element.remove();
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
  // to focus.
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
    const hadFocus = view.element.contains(document.activeElement);
    if (state === 0) {
      view.element.remove();
      this.views[w] = null;
    } else {
      view.element.hidden = true;
    }
    if (hadFocus || document.activeElement === document.body) this.returnFocus(view.panel.returnFocus);
  }

  showWindow(w) {
    let view = this.views[w];
    let first = null;
    if (!view) {
      view = new WindowView(w, this.designs[w], this.engine, this.picturesUrl, this.presentation);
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
      this.states[w].forEach((state, c) => state && view.show(c, state));
    }
    view.element.hidden = false;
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
  // window goes.
  windowToFront(w) {
    const view = this.views[w];
    if (!view) return;
    view.panel.toFront();
    const active = document.activeElement;
    if (view.element.contains(active)) return;
    view.panel.returnFocus = active;
    if (!view.focusFirst() && this.summaries[w]) this.announcer.say(this.summaries[w]);
  }

  returnFocus(element) {
    if (element instanceof HTMLElement && element.isConnected && element.offsetParent !== null) {
      element.focus();
      return;
    }
    const top = [...this.desktop.querySelectorAll('.window:not([hidden])')].sort(
      (a, b) => Number(b.style.zIndex) - Number(a.style.zIndex),
    )[0];
    const view = this.views.find((v) => v?.element === top);
    if (view) view.focusFirst();
    else top?.focus();
  }

  // engine: resolves when the player has closed the box.
  showBox(text, icon, title) {
    return this.box.show(text, icon, title);
  }

  // engine: the game is over; every window goes.
  endProgram() {
    for (const view of this.views) view?.element.remove();
    this.views = this.views.map(() => null);
    this.help?.close();
    this.gameOver.hidden = false;
    document.getElementById('new-game').focus();
    this.announcer.say('Игра окончена');
  }

  // engine
  openHelp() {
    if (!this.help) {
      this.help = new HelpPanel(this.helpUrl, this.picturesUrl);
      this.desktop.append(this.help.element);
    }
    this.help.open(this.desktop, this.mainBeside(-1));
  }

  // A menu item's shortcut key (F1, F5) works from anywhere in the window
  // that holds the menu, as on the desktop.
  shortcut(event) {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey || this.box.open) return;
    const view = this.views.find((v) => v?.menu && v.element.contains(document.activeElement));
    if (view && view.menu.shortcut(event.key)) event.preventDefault();
  }

  // The engine took no typing (a box was up): the box shows what it holds.
  reshow(w, c) {
    const state = this.states[w][c];
    if (state) this.views[w]?.show(c, state);
  }
}
