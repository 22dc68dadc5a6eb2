// The engine's message box as a modal dialog: its title, its icon and OK.
// While it is up nothing behind it can be reached by mouse or keyboard; the
// promise settles when the player has closed it, with OK, Enter or Escape.
const icons = { 1: 'box_information', 2: 'box_warning' };

export class MessageBox {
  constructor(picturesUrl) {
    this.dialog = document.getElementById('box');
    this.title = document.getElementById('box-title');
    this.icon = document.getElementById('box-icon');
    this.text = document.getElementById('box-text');
    this.ok = document.getElementById('box-ok');
    this.picturesUrl = picturesUrl;
    this.finish = null;
    // The rule goes on at once, within the player's own key press or click,
    // so whatever the page does next sees the rule's whole effect.
    this.ok.addEventListener('click', () => this.finish?.());
    this.dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.finish?.();
    });
    // A box closed some other way; the close of a box already answered comes
    // late, when the rule may have put up its next box.
    this.dialog.addEventListener('close', () => {
      if (!this.dialog.open) this.finish?.();
    });
    // OK is the box's only control: Tab stays on it, as in a desktop box.
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Tab') {
        event.preventDefault();
        this.ok.focus();
      }
    });
  }

  get open() {
    return this.dialog.open;
  }

  show(text, icon, title) {
    const returnFocus = document.activeElement;
    this.title.textContent = title;
    // The engine has cut a long text and broken its long runs already.
    this.text.textContent = text;
    this.icon.hidden = !icons[icon];
    if (icons[icon]) this.icon.src = `${this.picturesUrl}/${icons[icon]}.svg`;
    this.dialog.dataset.icon = icons[icon] ?? 'none';
    return new Promise((resolve) => {
      this.finish = () => {
        this.finish = null;
        this.dialog.close();
        if (returnFocus instanceof HTMLElement && returnFocus.isConnected) returnFocus.focus();
        resolve();
      };
      this.dialog.showModal();
      this.ok.focus();
    });
  }
}
