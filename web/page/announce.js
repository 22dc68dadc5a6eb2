// The page's polite live region: what the player's action changed, as the
// engine puts it, said without moving the focus.
export class Announcer {
  constructor(region) {
    this.region = region;
  }

  say(text) {
    // A new node each time, so that the same words are said again.
    const line = document.createElement('p');
    line.textContent = text;
    this.region.replaceChildren(line);
  }
}
