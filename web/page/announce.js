// What the player's action changed, said through the page's polite live
// region without moving the focus: the spoken names of the controls a rule
// changed in the windows on screen, in the order the rule changed them.
export class Announcer {
  constructor(region) {
    this.region = region;
    this.changed = new Map();
  }

  // A control a rule changed; one the player is typing into says nothing.
  note(key, spoken) {
    this.changed.delete(key);
    if (spoken) this.changed.set(key, spoken);
  }

  say(text) {
    // A new node each time, so that the same words are said again.
    const line = document.createElement('p');
    line.textContent = text;
    this.region.replaceChildren(line);
  }

  flush() {
    const words = [...new Set(this.changed.values())];
    this.changed.clear();
    if (words.length > 0) this.say(words.join(', '));
  }
}
