// A game window drawn from its model: a panel, its menu bar, and one
// element per control, each where the engine's layout puts it. It shows what
// the model holds and hands clicks, typing, keys and the close box to the
// engine, as the engine's key rules say.
import { createControl } from './controls.js';
import { accessLetters, rulesFor } from './keys.js';
import { MenuBar } from './menu.js';
import { Panel } from './panel.js';

const focusable = 'button:not([disabled]), input:not([disabled]), [tabindex="0"]:not([aria-disabled="true"])';

export class WindowView {
  constructor(index, design, engine, picturesUrl, presentation, onBack) {
    this.index = index;
    this.design = design;
    this.engine = engine;
    this.presentation = presentation;
    const [width, height] = design.content;
    this.panel = new Panel({ name: design.name, width, height, picturesUrl, onClose: () => engine.close(index), onBack });
    this.element = this.panel.element;
    this.panel.body.style.backgroundColor = `rgb(${(design.back >> 16) & 255}, ${(design.back >> 8) & 255}, ${design.back & 255})`;
    this.controls = new Array(design.controls.length).fill(null);
    this.buildMenu();
    this.buildControls(picturesUrl);
    this.element.addEventListener('keydown', (event) => this.keydown(event));
    // The stop the focus was on last, where it comes back to the window, as
    // a desktop window keeps its own focus.
    this.lastStop = null;
    this.element.addEventListener('focusin', (event) => {
      if (this.stops().includes(event.target)) this.lastStop = event.target;
    });
    // Alt pressed and let go alone moves to the menu bar and back, as on
    // the desktop.
    this.altAlone = false;
    this.element.addEventListener('keyup', (event) => {
      if (event.key !== 'Alt' || !this.altAlone || !this.menu) return;
      this.altAlone = false;
      event.preventDefault();
      this.toggleMenuBar();
    });
  }

  buildMenu() {
    const items = this.design.controls
      .map((design, index) => ({ design, index }))
      .filter(({ design }) => design.kind === 'menuitem');
    if (items.length === 0) return;
    this.menu = new MenuBar(this.design.name, items, (index) => this.engine.click(this.index, index));
    this.menu.element.style.height = `${this.presentation.menuBar.height}px`;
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
    // In the design's order, each inside its frame, the first of the stops
    // first of all (the flag), so that the page's order is the order Tab
    // visits them in and a screen reader meets them in.
    const first = this.design.tabOrder[0];
    const order = first === undefined ? [...designs.keys()] : [first, ...[...designs.keys()].filter((i) => i !== first)];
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
      return;
    }
    const control = this.controls[index];
    if (!control) return;
    control.place(state.layout);
    control.show(state);
  }

  // The window as the engine lays it out for the screen: its content's
  // size, its menu bar's, and where a control answers a tap beyond its box.
  applyLayout(layout) {
    const [width, height] = layout.content;
    this.panel.body.style.width = `${width}px`;
    this.panel.body.style.height = `${height}px`;
    if (this.menu) {
      this.menu.element.style.height = `${layout.menuBarHeight}px`;
      if (layout.menuItemHeight) this.element.style.setProperty('--menu-item-height', `${layout.menuItemHeight}px`);
      else this.element.style.removeProperty('--menu-item-height');
    }
    for (const tap of this.element.querySelectorAll('.tap')) tap.remove();
    const boxes = new Map(layout.controls.map((c) => [c.name, c.box]));
    for (const { name, box, onBar } of layout.taps) {
      if (boxes.get(name)?.every((v, i) => v === box[i])) continue;
      this.drawTap(name, box, onBar);
    }
  }

  // A control answers a tap in its square: an element of no look of its
  // own beneath the window's controls, which hands the tap on.
  drawTap(name, [x, y, width, height], onBar) {
    const target = onBar
      ? this.menu.element.querySelector(`[data-control="${name}"]`)
      : this.controls[this.design.controls.findIndex((d) => d.name === name)]?.element;
    if (!target) return;
    const tap = document.createElement('div');
    tap.className = 'tap';
    tap.dataset.tap = name;
    tap.setAttribute('aria-hidden', 'true');
    tap.style.left = `${x}px`;
    tap.style.top = `${y}px`;
    tap.style.width = `${width}px`;
    tap.style.height = `${height}px`;
    tap.addEventListener('click', () => {
      if (target.hidden || target.disabled) return;
      if (target instanceof HTMLInputElement) target.focus();
      else target.click();
    });
    (onBar ? this.menu.element : this.panel.body).prepend(tap);
  }

  stops() {
    return this.design.tabOrder
      .map((i) => this.controls[i]?.element)
      .filter((element) => element?.matches(focusable) && element.offsetParent !== null);
  }

  // Where the focus comes back to the window: the stop it was on last,
  // where it still is one, else the first.
  returnStop() {
    const stops = this.stops();
    return stops.includes(this.lastStop) ? this.lastStop : stops[0];
  }

  // Whether the window has a control to take the focus; the window itself
  // takes it where it has none.
  focusFirst() {
    const first = this.stops()[0];
    (first ?? this.element).focus();
    return first !== undefined;
  }

  toggleMenuBar() {
    if (this.menu.element.contains(document.activeElement)) this.menu.leave();
    else this.menu.focusBar();
  }

  keydown(event) {
    this.altAlone = event.key === 'Alt' && !event.repeat;
    for (const rule of rulesFor(this.presentation.keys, event)) {
      if (this.act(rule, event)) {
        event.preventDefault();
        return;
      }
    }
  }

  // The rules a window answers itself; those of the main window's menus
  // from every window the game view answers.
  act(rule, event) {
    const act = {
      closeWindow: () => {
        if (this.design.closingEnds) return false;
        this.engine.close(this.index);
        return true;
      },
      nextStop: () => this.wrapStops(false),
      previousStop: () => this.wrapStops(true),
      menuBar: () => {
        if (!this.menu || event.key === 'Alt') return false;
        this.menu.focusBar();
        return true;
      },
      accessKey: () => this.accessKey(event),
    }[rule.action];
    return act?.() ?? false;
  }

  // Tab goes round the window's stops, as on the desktop.
  wrapStops(backwards) {
    const stops = this.stops();
    const at = stops.indexOf(document.activeElement);
    const last = stops.length - 1;
    if (stops.length === 0 || (at >= 0 && (backwards ? at !== 0 : at !== last))) return false;
    stops[backwards ? last : 0].focus();
    return true;
  }

  accessKey(event) {
    for (const letter of accessLetters(event, this.presentation.russianLayout)) {
      if (this.menu?.accessKey(letter)) return true;
      const target = this.controls.find((c) => c?.accessKey === letter && !c.element.disabled && !c.element.hidden);
      if (target) {
        target.element.focus();
        target.element.click();
        return true;
      }
    }
    return false;
  }
}
