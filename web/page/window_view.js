// A game window drawn from its model: a panel, its menu bar, and one
// element per control. It shows what the model holds and hands clicks,
// typing and the close box to the engine.
import { createControl } from './controls.js';
import { fitAll } from './fit.js';
import { MenuBar } from './menu.js';
import { Panel } from './panel.js';
import { pixelsFromTwips } from './text.js';

// What the desktop adds around a window's content, in pixels.
const frameWidth = 8;
const frameHeight = 30;
const menuBarHeight = 20;

function contentSize(design) {
  const hasMenu = design.controls.some((c) => c.kind === 'menuitem');
  let width = pixelsFromTwips(design.width) - frameWidth;
  let height = pixelsFromTwips(design.height) - frameHeight - (hasMenu ? menuBarHeight : 0);
  for (const c of design.controls) {
    if (c.parent || c.kind === 'menuitem' || c.storesOnly) continue;
    width = Math.max(width, pixelsFromTwips(Math.max(c.left, c.left + c.width)) + 1);
    height = Math.max(height, pixelsFromTwips(Math.max(c.top, c.top + c.height)) + 1);
  }
  return { width, height };
}

// The Russian layout's letters on the keys, for a player whose keyboard is
// set to Latin letters when he presses Alt and an access key.
const russianKeys = {
  KeyQ: 'й', KeyW: 'ц', KeyE: 'у', KeyR: 'к', KeyT: 'е', KeyY: 'н', KeyU: 'г', KeyI: 'ш', KeyO: 'щ', KeyP: 'з',
  BracketLeft: 'х', BracketRight: 'ъ', KeyA: 'ф', KeyS: 'ы', KeyD: 'в', KeyF: 'а', KeyG: 'п', KeyH: 'р',
  KeyJ: 'о', KeyK: 'л', KeyL: 'д', Semicolon: 'ж', Quote: 'э', KeyZ: 'я', KeyX: 'ч', KeyC: 'с', KeyV: 'м',
  KeyB: 'и', KeyN: 'т', KeyM: 'ь', Comma: 'б', Period: 'ю', Backquote: 'ё',
};

export function accessLetters(event) {
  const typed = event.key.length === 1 ? event.key.toLocaleLowerCase('ru') : null;
  return [typed, russianKeys[event.code]].filter(Boolean);
}

const focusable = 'button:not([disabled]), input:not([disabled]), [tabindex="0"]:not([aria-disabled="true"])';

export class WindowView {
  constructor(index, design, engine, picturesUrl) {
    this.index = index;
    this.design = design;
    this.engine = engine;
    const { width, height } = contentSize(design);
    this.panel = new Panel({ name: design.name, width, height, picturesUrl, onClose: () => engine.close(index) });
    this.element = this.panel.element;
    this.panel.body.style.backgroundColor = `rgb(${(design.back >> 16) & 255}, ${(design.back >> 8) & 255}, ${design.back & 255})`;
    this.controls = new Array(design.controls.length).fill(null);
    this.buildMenu();
    this.buildControls(picturesUrl);
    this.element.addEventListener('keydown', (event) => this.keydown(event));
    // Alt pressed and let go alone moves to the menu bar and back, as on
    // the desktop.
    this.altAlone = false;
    this.element.addEventListener('keyup', (event) => {
      if (event.key !== 'Alt' || !this.altAlone || !this.menu) return;
      this.altAlone = false;
      event.preventDefault();
      if (this.menu.element.contains(document.activeElement)) this.menu.leave();
      else this.menu.focusBar();
    });
  }

  buildMenu() {
    const items = this.design.controls
      .map((design, index) => ({ design, index }))
      .filter(({ design }) => design.kind === 'menuitem');
    if (items.length === 0) return;
    this.menu = new MenuBar(this.design.name, items, (index) => this.engine.click(this.index, index));
    this.panel.titlebar.after(this.menu.element);
  }

  buildControls(picturesUrl) {
    const designs = this.design.controls;
    for (let i = 0; i < designs.length; ++i) {
      const d = designs[i];
      if (d.kind === 'menuitem' || d.storesOnly) continue;
      d.window = this.design.name;
      this.controls[i] = createControl(
        d,
        { click: () => this.engine.click(this.index, i), type: (text) => this.engine.type(this.index, i, text) },
        picturesUrl,
      );
    }
    // In the design's order, each inside its frame, so that Tab goes from
    // control to control as on the desktop, the flag first of all.
    const isFlag = (d) => d.kind === 'picture' && d.reacts;
    const order = [...designs.keys()].sort((a, b) => Number(isFlag(designs[b])) - Number(isFlag(designs[a])));
    for (const i of order) {
      const control = this.controls[i];
      if (!control) continue;
      const frame = designs[i].parent && designs.findIndex((d) => d.name === designs[i].parent);
      const holder = frame >= 0 && this.controls[frame] ? this.controls[frame].element : this.panel.body;
      holder.append(control.element);
    }
  }

  show(index, state) {
    const design = this.design.controls[index];
    if (design.kind === 'menuitem') {
      this.menu.show(design.name, state);
      return null;
    }
    const control = this.controls[index];
    if (!control) return null;
    control.show(state);
    return control.fits ? control : null;
  }

  fit(controls = this.controls.filter((c) => c?.fits)) {
    fitAll(controls.map((c) => ({ box: c.fitBox, designSize: c.designSize })));
  }

  stops() {
    return [...this.panel.body.querySelectorAll(focusable)].filter((element) => element.offsetParent !== null);
  }

  // Whether the window has a control to take the focus; the window itself
  // takes it where it has none.
  focusFirst() {
    const first = this.stops()[0];
    (first ?? this.element).focus();
    return first !== undefined;
  }

  keydown(event) {
    this.altAlone = event.key === 'Alt' && !event.repeat;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    // Escape is the close box of a secondary window; it never ends the game.
    if (event.key === 'Escape' && plain && !this.design.closingEnds) {
      event.preventDefault();
      this.engine.close(this.index);
      return;
    }
    // Tab goes round the window's controls, as on the desktop.
    if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      const stops = this.stops();
      const at = stops.indexOf(document.activeElement);
      const last = stops.length - 1;
      if (stops.length > 0 && (at < 0 || (event.shiftKey ? at === 0 : at === last))) {
        event.preventDefault();
        stops[event.shiftKey ? last : 0].focus();
      }
      return;
    }
    if (event.key === 'F10' && plain && this.menu) {
      event.preventDefault();
      this.menu.focusBar();
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey) {
      for (const letter of accessLetters(event)) {
        if (this.menu?.accessKey(letter)) {
          event.preventDefault();
          return;
        }
        const target = this.controls.find((c) => c?.accessKey === letter && !c.element.disabled && !c.element.hidden);
        if (target) {
          event.preventDefault();
          target.element.focus();
          target.element.click();
          return;
        }
      }
    }
  }
}
