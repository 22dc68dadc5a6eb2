// The engine's message box as a modal alert dialog: its title, its icon, its
// text and OK. While it is up nothing behind it can be reached by mouse or
// keyboard; the promise settles when the player has answered it, with OK,
// Enter or Escape.
//
// A screen reader says a box once, as the focus enters it: the box's name
// (its title), its description (its text) and OK, as a desktop box is said.
// To that end:
// - each box is a dialog of its own, even one that follows another at once,
//   and the box it follows stays a moment in the accessibility tree, unseen,
//   so that the reader hears of the focus's move from one box into the next;
// - the boxes' holder is no live region (aria-live="off"), so that a box is
//   not said a second and a third time as it appears;
// - the title, the box's name already, is not read again as a text of its own;
// - the page behind becomes inert only a moment after the focus is on OK:
//   told of both at once, a reader hears first that the control that had the
//   focus has left the tree, and then follows the focus to OK without a word.
import { leavingTime } from './panel.js';

const icons = { 1: 'box_information', 2: 'box_warning' };

export class MessageBox {
  constructor(picturesUrl) {
    // The page's box is the pattern each box is made from.
    this.dialog = document.getElementById('box');
    this.behind = document.getElementById('desktop');
    this.picturesUrl = picturesUrl;
    this.finish = null;
    // Where the focus goes when the last box of a rule has been answered.
    this.returnFocus = null;
    this.inert = [];
    this.inertLater = null;
    // The focus stays in the box, from the moment it is up: a click beside
    // it, before the page behind is inert, would leave it nowhere. (No
    // listener of mouse events on the page: a screen reader would call
    // every text of it "clickable".)
    this.holding = false;
    document.addEventListener('focusin', (event) => {
      if (this.holding && !this.dialog.contains(event.target)) this.holdFocus();
    });
  }

  holdFocus() {
    this.dialog.querySelector('#box-ok').focus();
  }

  // Up, or answered while its rule goes on: a box keeps the focus until the
  // rule has finished, so that a box that follows at once is said as a box
  // and nothing is said of the window between them.
  get open() {
    return this.dialog.open;
  }

  show(text, icon, title) {
    const previous = this.dialog;
    if (!previous.open) this.returnFocus = document.activeElement;
    const box = previous.cloneNode(true);
    box.classList.remove('leaving');
    const part = (id) => box.querySelector(`#${id}`);
    part('box-title').textContent = title;
    // The engine has cut a long text and broken its long runs already.
    part('box-text').textContent = text;
    const image = part('box-icon');
    image.hidden = !icons[icon];
    if (icons[icon]) image.src = `${this.picturesUrl}/${icons[icon]}.svg`;
    box.dataset.icon = icons[icon] ?? 'none';
    const ok = part('box-ok');
    previous.before(box);
    this.dialog = box;
    this.leave(previous);
    this.behind.classList.add('behind-box');
    return new Promise((resolve) => {
      this.finish = () => {
        this.finish = null;
        // The rule goes on at once, within the player's own key press or
        // click, so whatever the page does next sees the rule's whole effect.
        resolve();
      };
      ok.addEventListener('click', () => this.finish?.());
      box.addEventListener('keydown', (event) => this.keydown(event, ok));
      box.addEventListener('focusout', (event) => {
        if (this.holding && box === this.dialog && !box.contains(event.relatedTarget)) setTimeout(() => this.holding && this.holdFocus());
      });
      box.show();
      ok.focus();
      this.holding = true;
      clearTimeout(this.inertLater);
      this.inertLater = setTimeout(() => this.makeInert(), leavingTime);
    });
  }

  // The box a new one replaces: no longer the page's box, and gone from the
  // accessibility tree a moment after the focus has left it.
  leave(previous) {
    for (const element of [previous, ...previous.querySelectorAll('[id]')]) element.removeAttribute('id');
    if (!previous.open) {
      previous.remove();
      return;
    }
    previous.classList.add('leaving');
    setTimeout(() => previous.remove(), leavingTime);
  }

  keydown(event, ok) {
    // OK is the box's only control: Tab stays on it, as in a desktop box.
    if (event.key === 'Tab') {
      event.preventDefault();
      ok.focus();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      this.finish?.();
    }
  }

  // Everything of the page's main part but its live region and the boxes.
  makeInert() {
    if (!this.dialog.open) return;
    for (const element of this.behind.children) {
      if (element.inert || element.hasAttribute('aria-live')) continue;
      element.inert = true;
      this.inert.push(element);
    }
  }

  // The rule of the last box answered has finished: the page is in reach
  // again, and the focus goes to where it returns before the box goes, so
  // that a screen reader says where the player is.
  // moveFocus(): puts the focus where it returns.
  close(moveFocus) {
    if (!this.dialog.open) return;
    clearTimeout(this.inertLater);
    for (const element of this.inert) element.inert = false;
    this.inert = [];
    this.behind.classList.remove('behind-box');
    this.holding = false;
    moveFocus?.();
    // Closed, and a moment longer in the accessibility tree, unseen: a
    // reader told of the box's going before the focus's move finds itself
    // nowhere and says nothing of where the focus went.
    const box = this.dialog;
    box.close();
    box.classList.add('leaving');
    setTimeout(() => box.classList.remove('leaving'), leavingTime);
    this.returnFocus = null;
  }
}
