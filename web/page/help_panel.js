// The help page beside the game, in a panel of its own. The page is the
// game's own document, shown in a frame that runs no script and follows
// no link out of it.
import { Panel } from './panel.js';

export class HelpPanel {
  constructor(helpUrl, picturesUrl) {
    this.panel = new Panel({ name: 'Help', width: 552, height: 490, picturesUrl, onClose: () => this.close() });
    this.element = this.panel.element;
    this.frame = document.createElement('iframe');
    this.frame.className = 'help-frame';
    // Its own origin, so that the panel can read its title and hear Escape
    // in it. WebKit hands a frame to the service worker, and so shows the
    // help page offline, only if its sandbox lets scripts run; the page's
    // own policy lets none run there all the same.
    this.frame.setAttribute('sandbox', 'allow-same-origin allow-scripts');
    this.frame.referrerPolicy = 'no-referrer';
    this.frame.src = helpUrl;
    this.frame.title = 'Помощь в игре';
    this.panel.body.append(this.frame);
    this.panel.setCaption('Помощь в игре');
    this.frame.addEventListener('load', () => {
      const page = this.frame.contentDocument;
      if (!page) return;
      if (page.title) {
        this.panel.setCaption(page.title);
        this.frame.title = page.title;
      }
      page.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') this.close();
      });
    });
    this.element.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close();
      }
    });
  }

  open(desktop, beside) {
    if (this.element.hidden || !this.shownOnce) {
      const active = document.activeElement;
      this.panel.returnFocus = active && !this.element.contains(active) ? active : null;
    }
    this.shownOnce = true;
    this.element.hidden = false;
    this.panel.place(desktop, beside);
    this.panel.toFront();
    this.element.focus();
  }

  close() {
    if (this.element.hidden) return;
    const hadFocus = this.element.contains(document.activeElement);
    this.element.hidden = true;
    const back = this.panel.returnFocus;
    if (hadFocus && back instanceof HTMLElement && back.isConnected) back.focus();
  }
}
