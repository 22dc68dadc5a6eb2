// The engine's key rules (presentation.keys) matched against the browser's
// key events: the page decides no key of its own.

// The letters a key with Alt can mean: the one typed, and the Russian
// layout's on the same key, for a player whose keyboard is set to Latin.
export function accessLetters(event, layout) {
  const typed = event.key.length === 1 ? event.key.toLocaleLowerCase('ru') : null;
  return [typed, layout[event.code]].filter(Boolean);
}

// The engine's rules for the key, in the engine's order.
export function rulesFor(keys, event) {
  if (event.ctrlKey || event.metaKey) return [];
  const letter = event.key.length === 1 && event.key !== ' ';
  return keys.filter(
    (rule) =>
      rule.alt === event.altKey &&
      (rule.key === event.key || (rule.key === 'Letter' && letter)) &&
      (rule.shift === event.shiftKey || rule.key === 'Letter'),
  );
}
