// The help page beside the game, in a panel of its own. The page is the
// game's own document, shown in a frame that runs no script and follows
// no link out of it.
import { Panel } from './panel.js';

export class HelpPanel {
  // onKey: the game's keys, heard in the page too; focusBack(element):
  // moves the focus back to where it was before the help took it; onBack
  // brings the main window forward; onHide is told when the panel has gone.
  constructor(helpUrl, picturesUrl, { onKey, focusBack, onBack, onHide }) {
    this.focusBack = focusBack;
    this.onHide = onHide;
    this.panel = new Panel({ name: 'Help', width: 552, height: 490, picturesUrl, onClose: () => this.close(), onBack });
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
        else onKey(event);
      });
    });
    this.element.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close();
      }
    });
  }

  // arrange places the windows again once this one is in front.
  open(desktop, beside, arrange) {
    if (this.element.hidden || !this.shownOnce) {
      const active = document.activeElement;
      this.panel.returnFocus = active && !this.element.contains(active) ? active : null;
    }
    this.shownOnce = true;
    this.element.hidden = false;
    this.panel.toFront();
    arrange?.();
    this.panel.place(desktop, beside);
    this.element.focus();
  }

  // The focus goes back before the panel goes, so that a screen reader
  // follows it. The panel goes from the accessibility tree at once: a
  // reader still in the help page's own document would hear nothing of a
  // focus that leaves it.
  close() {
    if (this.element.hidden) return;
    if (this.element.contains(document.activeElement)) this.focusBack(this.panel.returnFocus);
    this.element.hidden = true;
    this.onHide?.();
  }
}
