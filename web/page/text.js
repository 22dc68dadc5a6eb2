// Every text of the game enters the page through these, as text: never as
// markup, whatever the player typed.

// A caption with access keys: "&Имущество" shows "Имущество" with its
// first letter underlined; "&&" is one ampersand.
export function parseAccessKey(caption) {
  let plain = '';
  let key = -1;
  for (let i = 0; i < caption.length; ++i) {
    if (caption[i] === '&' && i + 1 < caption.length) {
      ++i;
      if (caption[i] !== '&' && key < 0) key = plain.length;
    }
    plain += caption[i];
  }
  return { plain, key, letter: key >= 0 ? plain[key].toLocaleLowerCase('ru') : null };
}

export function showCaption(element, caption) {
  const { plain, key } = parseAccessKey(caption);
  if (key < 0) {
    element.textContent = plain;
    return;
  }
  const underlined = document.createElement('u');
  underlined.textContent = plain[key];
  element.replaceChildren(plain.slice(0, key), underlined, plain.slice(key + 1));
}

export function cssColour(packed) {
  return `rgb(${(packed >> 16) & 255}, ${(packed >> 8) & 255}, ${packed & 255})`;
}

// The design's Windows faces drawn with the faces the page carries.
const families = {
  'MS Sans Serif': 'var(--sans)',
  'MS Serif': 'var(--serif)',
  Persia: 'var(--serif)',
  Memo: 'var(--sans)',
};

export function pixelsFromTwips(twips) {
  return Math.trunc(twips / 15);
}

export function pixelsFromPoints(points) {
  return Math.round((points * 96) / 72);
}

export function applyFont(element, font) {
  element.style.fontFamily = families[font.family] ?? 'var(--sans)';
  element.style.fontSize = `${pixelsFromPoints(font.points)}px`;
  element.style.fontWeight = font.bold ? '700' : '400';
  element.style.fontStyle = font.italic ? 'italic' : 'normal';
  element.style.textDecoration = font.underline ? 'underline' : 'none';
}
