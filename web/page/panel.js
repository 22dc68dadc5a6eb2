// A window of the game in the page: a movable panel with the program's
// icon, its caption and a close box, at its design's size. It is a
// dialog-like region named by its caption.

let topmost = 10;
let opened = 0;

// A new game opens its windows from the corner again.
export function resetPlacement() {
  opened = 0;
}

// How long a window that has gone stays in the accessibility tree, unseen.
export const leavingTime = 200;

// A window goes from the page, and a moment later from the accessibility
// tree: a screen reader hears of the focus's move first, and of the window's
// going after. Told of both at once, it hears of the window first, finds
// itself nowhere, and follows the focus back without saying the name of the
// window it came back to. unload: the window's element goes for good.
export function leave(element, { unload }) {
  element.hidden = true;
  // Already no window of the game's to whoever looks for one.
  if (unload) delete element.dataset.window;
  element.classList.add('leaving');
  setTimeout(() => {
    element.classList.remove('leaving');
    if (unload) element.remove();
  }, leavingTime);
}

export class Panel {
  constructor({ name, width, height, picturesUrl, onClose, onBack }) {
    this.element = document.createElement('section');
    this.element.className = 'window';
    this.element.setAttribute('role', 'dialog');
    this.element.dataset.window = name;
    this.element.tabIndex = -1;

    const titlebar = document.createElement('div');
    titlebar.className = 'titlebar';
    const icon = document.createElement('img');
    icon.className = 'icon';
    icon.src = `${picturesUrl}/icon_16.svg`;
    // The 16-colour icon at its own size; the 32-pixel one where a CSS
    // pixel is two.
    icon.srcset = `${picturesUrl}/icon_16.svg 1x, ${picturesUrl}/icon_32.svg 2x`;
    icon.alt = '';
    icon.width = 16;
    icon.height = 16;
    icon.draggable = false;
    this.caption = document.createElement('span');
    this.caption.className = 'caption';
    // The benchmarks time the first paint of a window's caption.
    this.caption.setAttribute('elementtiming', 'window-caption');
    this.caption.id = `${name}-caption`;
    this.element.setAttribute('aria-labelledby', this.caption.id);
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close-box';
    close.setAttribute('aria-label', 'Закрыть');
    close.title = 'Закрыть';
    close.tabIndex = -1;
    close.append(crossPicture());
    close.addEventListener('click', () => onClose());
    // Where a window is shown alone, over the main window: the way back to it.
    this.back = document.createElement('button');
    this.back.type = 'button';
    this.back.className = 'back-box';
    this.back.tabIndex = -1;
    this.back.hidden = true;
    this.back.append(arrowPicture());
    this.back.addEventListener('click', () => onBack?.());
    titlebar.append(this.back, icon, this.caption, close);
    this.titlebar = titlebar;

    this.body = document.createElement('div');
    this.body.className = 'content';
    this.body.style.width = `${width}px`;
    this.body.style.height = `${height}px`;
    this.element.append(titlebar, this.body);

    // What the window shows, in a line of its own that takes the focus
    // where the window has nothing else to focus; there only while it has
    // the focus.
    this.summary = document.createElement('p');
    this.summary.className = 'window-summary visually-hidden';
    this.summary.tabIndex = -1;
    this.summary.hidden = true;
    this.element.append(this.summary);
    this.summary.addEventListener('focusout', () => {
      this.summary.hidden = true;
      this.body.removeAttribute('aria-hidden');
    });

    this.element.addEventListener('pointerdown', () => this.toFront(), true);
    this.element.addEventListener('focusin', () => this.toFront());
    this.makeMovable();
    this.placed = false;
    this.returnFocus = null;
  }

  // The window's summary takes the focus, and a screen reader says the
  // window's caption and the summary, once. Meanwhile the window's own text
  // is hidden from it: the summary says all of it. (The window itself takes
  // no focus: a reader reads a focused window's whole text after its
  // description, and takes any window that goes meanwhile for the one it
  // is in, losing its place.)
  focusWithSummary(summary) {
    // Its words are its name alone: a reader says a focused line's name and
    // then reads its text, which would say them twice.
    this.summary.setAttribute('aria-label', summary);
    this.summary.hidden = false;
    this.body.setAttribute('aria-hidden', 'true');
    this.summary.focus();
  }

  setCaption(text) {
    this.caption.textContent = text;
  }

  // The way back names the window it brings forward; none where there is
  // no other window to go back to.
  setBack(caption) {
    this.back.hidden = caption === null;
    if (caption !== null) {
      this.back.setAttribute('aria-label', caption);
      this.back.title = caption;
    }
  }

  // New windows open where a desktop puts them: each a step below and to
  // the right of the last, inside the page, and beside the main window
  // where the page has room, so that its menu bar stays in reach.
  place(desktop, beside = null) {
    if (document.documentElement.classList.contains('alone')) {
      this.placeAlone();
      return;
    }
    if (this.placed) {
      this.keepInView(desktop);
      return;
    }
    this.placed = true;
    const step = 28;
    const slot = opened++ % 8;
    const rect = this.element.getBoundingClientRect();
    const room = beside ? beside.offsetLeft + beside.offsetWidth + 12 : 24;
    const start = room + rect.width <= desktop.clientWidth ? room : 24;
    const left = Math.max(0, Math.min(start + slot * step, desktop.clientWidth - rect.width));
    const top = Math.max(0, Math.min(16 + slot * step, desktop.clientHeight - rect.height));
    this.element.style.left = `${left}px`;
    this.element.style.top = `${top}px`;
  }

  // Shown alone, the window stands in the middle of the screen, or fills
  // it where it is as wide.
  placeAlone() {
    const rect = this.element.getBoundingClientRect();
    const root = document.documentElement;
    this.element.style.left = `${Math.max(0, Math.floor((root.clientWidth - rect.width) / 2))}px`;
    this.element.style.top = `${Math.max(0, Math.floor((root.clientHeight - rect.height) / 2))}px`;
  }

  // After the screen has turned, a window put where there was room keeps
  // its title bar within reach.
  keepInView(desktop) {
    const rect = this.element.getBoundingClientRect();
    const left = Math.max(0, Math.min(this.element.offsetLeft, desktop.clientWidth - rect.width));
    const top = Math.max(0, Math.min(this.element.offsetTop, desktop.clientHeight - rect.height));
    this.element.style.left = `${left}px`;
    this.element.style.top = `${top}px`;
  }

  toFront() {
    if (this.element.style.zIndex !== String(topmost)) this.element.style.zIndex = String(++topmost);
    for (const other of document.querySelectorAll('.window.active')) {
      if (other !== this.element) other.classList.remove('active');
    }
    this.element.classList.add('active');
  }

  makeMovable() {
    let start = null;
    this.titlebar.addEventListener('pointerdown', (event) => {
      // Shown alone, a window stays where it is.
      if (event.button !== 0 || event.target.closest('.close-box, .back-box')) return;
      if (document.documentElement.classList.contains('alone')) return;
      start = { x: event.clientX, y: event.clientY, left: this.element.offsetLeft, top: this.element.offsetTop };
      this.titlebar.setPointerCapture(event.pointerId);
      event.preventDefault();
    });
    this.titlebar.addEventListener('pointermove', (event) => {
      if (!start) return;
      const desktop = this.element.parentElement;
      const left = start.left + event.clientX - start.x;
      const top = start.top + event.clientY - start.y;
      // The title bar stays within reach.
      this.element.style.left = `${Math.max(-this.element.offsetWidth + 60, Math.min(left, desktop.clientWidth - 60))}px`;
      this.element.style.top = `${Math.max(0, Math.min(top, desktop.clientHeight - 24))}px`;
    });
    const stop = () => {
      start = null;
    };
    this.titlebar.addEventListener('pointerup', stop);
    this.titlebar.addEventListener('pointercancel', stop);
  }
}

function arrowPicture() {
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.setAttribute('viewBox', '0 0 8 8');
  svg.setAttribute('aria-hidden', 'true');
  const path = document.createElementNS(ns, 'path');
  path.setAttribute('d', 'M5.5 0L7 1.5 4.5 4 7 6.5 5.5 8 1.5 4z');
  path.setAttribute('fill', '#000');
  svg.append(path);
  return svg;
}

function crossPicture() {
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.setAttribute('viewBox', '0 0 8 7');
  svg.setAttribute('aria-hidden', 'true');
  const path = document.createElementNS(ns, 'path');
  path.setAttribute('d', 'M0 0h2l2 2.5L6 0h2L5 3.5 8 7H6L4 4.5 2 7H0l3-3.5z');
  path.setAttribute('fill', '#000');
  svg.append(path);
  return svg;
}
