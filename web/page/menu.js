// A window's menu bar from its menu items: items on the bar act on a click,
// an item that holds others opens its menu. The bar is no Tab stop, as on
// the desktop: F10 or an access key (Alt and the underlined letter) reaches it.
import { showCaption } from './text.js';

export class MenuBar {
  constructor(windowName, items, onActivate) {
    this.element = document.createElement('div');
    this.element.className = 'menubar';
    this.element.setAttribute('role', 'menubar');
    this.element.dataset.menubar = windowName;
    this.onActivate = onActivate;
    this.entries = new Map();
    this.openMenu = null;
    this.returnFocus = null;
    const holders = new Set(items.map(({ design }) => design.parent).filter(Boolean));
    for (const { index, design } of items) {
      const element = document.createElement('div');
      element.className = 'menu-item';
      element.setAttribute('role', 'menuitem');
      element.tabIndex = -1;
      element.dataset.control = design.name;
      const caption = document.createElement('span');
      element.append(caption);
      const entry = { index, design, element, caption, menu: null, letter: null, parent: null, enabled: true };
      if (design.shortcut) {
        const shortcut = document.createElement('span');
        shortcut.className = 'accel';
        shortcut.textContent = design.shortcut;
        element.append(shortcut);
        element.setAttribute('aria-keyshortcuts', design.shortcut);
      }
      if (holders.has(design.name)) {
        entry.menu = document.createElement('div');
        entry.menu.className = 'menu';
        entry.menu.setAttribute('role', 'menu');
        entry.menu.hidden = true;
        element.setAttribute('aria-haspopup', 'menu');
        element.setAttribute('aria-expanded', 'false');
      }
      this.entries.set(design.name, entry);
      element.addEventListener('click', (event) => {
        event.stopPropagation();
        this.activate(entry);
      });
      element.addEventListener('keydown', (event) => this.keydown(entry, event));
    }
    for (const entry of this.entries.values()) {
      const parent = entry.design.parent && this.entries.get(entry.design.parent);
      entry.parent = parent ?? null;
      if (parent) {
        parent.menu.append(entry.element);
        entry.box = entry.element;
        continue;
      }
      // An item and its menu side by side, so that the menu is no part of
      // the item's name.
      entry.box = document.createElement('div');
      entry.box.className = 'menu-slot';
      entry.box.setAttribute('role', 'none');
      entry.box.append(entry.element);
      if (entry.menu) entry.box.append(entry.menu);
      this.element.append(entry.box);
    }
    // A click on the bar leaves the focus, afterwards, where it was before.
    this.element.addEventListener('pointerdown', () => {
      if (!this.element.contains(document.activeElement)) this.returnFocus = document.activeElement;
    });
    this.element.addEventListener('focusout', (event) => {
      if (!this.element.contains(event.relatedTarget)) this.closeMenu();
    });
  }

  get barEntries() {
    return [...this.entries.values()].filter((e) => !e.parent && !e.box.hidden);
  }

  show(name, state) {
    const entry = this.entries.get(name);
    showCaption(entry.caption, state.layout.text);
    // Its shortcut at the caption's size.
    entry.element.style.fontSize = `${state.layout.text.pixels}px`;
    entry.letter = state.layout.accessKey || null;
    entry.fromEveryWindow = state.layout.fromEveryWindow;
    // A bar item where the engine places it.
    if (!entry.parent && state.layout.box) {
      const [x, y, width, height] = state.layout.box;
      entry.box.style.left = `${x}px`;
      entry.box.style.top = `${y}px`;
      entry.box.style.width = `${width}px`;
      entry.box.style.height = `${height}px`;
    }
    entry.box.hidden = !state.visible;
    entry.enabled = state.enabled;
    entry.element.setAttribute('aria-disabled', String(!state.enabled));
  }

  activate(entry) {
    if (!entry.enabled) return;
    if (entry.menu) {
      if (this.openMenu === entry) this.closeMenu();
      else this.open(entry);
      return;
    }
    const back = this.returnFocus;
    this.closeMenu();
    this.returnFocus = null;
    if (back && back.isConnected && this.element.contains(document.activeElement)) back.focus();
    this.onActivate(entry.index);
  }

  open(entry, focusFirst = false) {
    this.closeMenu();
    this.openMenu = entry;
    entry.menu.hidden = false;
    entry.element.setAttribute('aria-expanded', 'true');
    entry.menu.style.left = '0px';
    entry.menu.style.top = `${entry.box.offsetHeight}px`;
    // A menu at the bar's right end opens leftwards, inside the window.
    const over = entry.box.offsetLeft + entry.menu.offsetWidth - this.element.offsetWidth;
    if (over > 0) entry.menu.style.left = `${-Math.min(over, entry.box.offsetLeft)}px`;
    if (focusFirst) this.menuEntries(entry)[0]?.element.focus();
  }

  closeMenu() {
    if (!this.openMenu) return;
    this.openMenu.menu.hidden = true;
    this.openMenu.element.setAttribute('aria-expanded', 'false');
    this.openMenu = null;
  }

  menuEntries(holder) {
    return [...this.entries.values()].filter((e) => e.parent === holder && !e.box.hidden);
  }

  // Focus moves onto the bar; Escape brings it back to where it was.
  focusBar(entry = this.barEntries[0]) {
    if (!entry) return;
    if (!this.element.contains(document.activeElement)) this.returnFocus = document.activeElement;
    entry.element.focus();
  }

  leave() {
    this.closeMenu();
    const back = this.returnFocus;
    this.returnFocus = null;
    if (back && back.isConnected) back.focus();
  }

  // The bar's item whose access key the engine has answer from every
  // window, by its letter.
  answersFromEveryWindow(letter) {
    return this.barEntries.some((e) => e.letter === letter && e.fromEveryWindow && !e.box.hidden);
  }

  // Alt and a letter: the bar's item with that access key.
  accessKey(letter) {
    const entry = this.barEntries.find((e) => e.letter === letter);
    if (!entry) return false;
    if (entry.menu) {
      this.focusBar(entry);
      this.open(entry, true);
    } else {
      this.activate(entry);
    }
    return true;
  }

  keydown(entry, event) {
    const siblings = entry.parent ? this.menuEntries(entry.parent) : this.barEntries;
    const at = siblings.indexOf(entry);
    const move = (step) => siblings[(at + step + siblings.length) % siblings.length].element.focus();
    const key = event.key;
    let handled = true;
    if (key === 'Enter' || key === ' ') {
      this.activate(entry);
      if (entry.menu && this.openMenu === entry) this.menuEntries(entry)[0]?.element.focus();
    } else if (key === 'Escape') {
      if (entry.parent) {
        this.closeMenu();
        entry.parent.element.focus();
      } else {
        this.leave();
      }
    } else if (!entry.parent && (key === 'ArrowRight' || key === 'ArrowLeft')) {
      move(key === 'ArrowRight' ? 1 : -1);
    } else if (!entry.parent && key === 'ArrowDown' && entry.menu) {
      this.open(entry, true);
    } else if (entry.parent && (key === 'ArrowDown' || key === 'ArrowUp')) {
      move(key === 'ArrowDown' ? 1 : -1);
    } else if (entry.parent && (key === 'ArrowLeft' || key === 'ArrowRight')) {
      this.closeMenu();
      const bar = this.barEntries;
      bar[(bar.indexOf(entry.parent) + (key === 'ArrowRight' ? 1 : -1) + bar.length) % bar.length].element.focus();
    } else if (entry.parent && key.length === 1 && !event.altKey && !event.ctrlKey) {
      const letter = key.toLocaleLowerCase('ru');
      const match = siblings.find((e) => e.letter === letter);
      if (match) this.activate(match);
      else handled = false;
    } else {
      handled = false;
    }
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  hasShortcut(key) {
    return [...this.entries.values()].some((e) => e.design.shortcut === key);
  }

  // A shortcut key such as F1 acts on its item wherever the focus is.
  shortcut(key) {
    const entry = [...this.entries.values()].find((e) => e.design.shortcut === key);
    if (!entry || entry.box.hidden || !entry.enabled) return false;
    this.activate(entry);
    return true;
  }
}
