// Every text of the game enters the page through these, as text: never as
// markup, whatever the player typed. The engine lays each text out (its face,
// size and lines); the page draws each line where it is told.

// The faces the page carries (style.css), by the engine's names.
const families = { sans: 'var(--sans)', narrow: 'var(--narrow)', serif: 'var(--serif)' };

// The letters of a line, the access key's letter underlined.
function lineWithKey(element, line, column) {
  if (column < 0 || column >= line.length) {
    element.textContent = line;
    return;
  }
  const width = line.codePointAt(column) > 0xffff ? 2 : 1;
  const underlined = document.createElement('u');
  underlined.textContent = line.slice(column, column + width);
  element.replaceChildren(line.slice(0, column), underlined, line.slice(column + width));
}

// A browser that rounds each letter's advance to the pixel (WebKitGTK with
// the desktop's hinting) draws a line a few pixels wider or narrower than
// the faces measure it. Once a frame, the lines drawn since are read all at
// once and each one that is off is spaced to the width it was laid out at.
const unsettled = new Set();
let settling = false;
// Lines whose face has arrived since they were drawn.
const faceArrived = new WeakSet();

// A line drawn before its face has arrived is as wide as the face the
// browser took meanwhile: it is read once its own face is there.
function faceReady(line) {
  if (faceArrived.has(line)) return true;
  const style = getComputedStyle(line);
  const font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  if (document.fonts.check(font, line.textContent)) return true;
  const settle = () => {
    faceArrived.add(line);
    settleSoon(line);
  };
  document.fonts.load(font, line.textContent).then(settle, settle);
  return false;
}

function settleLines() {
  settling = false;
  const lines = [...unsettled].filter((line) => line.isConnected && line.offsetParent !== null && faceReady(line));
  unsettled.clear();
  const range = document.createRange();
  // A window drawn scaled as a whole draws its lines wider by its scale.
  const scales = new Map();
  const scaleOf = (line) => {
    const window = line.closest('.window');
    if (!window) return 1;
    if (!scales.has(window)) scales.set(window, window.offsetWidth ? window.getBoundingClientRect().width / window.offsetWidth : 1);
    return scales.get(window);
  };
  const drawn = lines.map((line) => {
    range.selectNodeContents(line);
    return range.getBoundingClientRect().width / scaleOf(line);
  });
  lines.forEach((line, i) => {
    const letters = [...line.textContent].length;
    const off = Number(line.dataset.width) - drawn[i];
    if (letters === 0 || Math.abs(off) <= 0.5) return;
    const spacing = parseFloat(line.style.letterSpacing) || 0;
    line.style.letterSpacing = `${spacing + off / letters}px`;
  });
}

function settleSoon(line) {
  unsettled.add(line);
  if (settling) return;
  settling = true;
  requestAnimationFrame(settleLines);
}

// The lines in `root`, a window just shown, are read again.
export function settleLinesIn(root) {
  for (const line of root.querySelectorAll('.line')) settleSoon(line);
}

export function applyFont(element, text) {
  element.style.fontFamily = families[text.family] ?? families.sans;
  element.style.fontSize = `${text.pixels}px`;
  element.style.fontWeight = text.bold ? '700' : '400';
  element.style.fontStyle = text.italic ? 'italic' : 'normal';
  element.style.textDecoration = text.underline ? 'underline' : 'none';
  element.style.lineHeight = `${text.lineHeight}px`;
}

// Draws a laid-out text into its container: one element a line, placed from
// the control's corner.
export function drawLines(container, text) {
  applyFont(container, text);
  // The whole text, unbroken, for a test or a reader that wants it as one.
  container.dataset.shown = text.shown;
  const lines = text.lines.flatMap((line, i) => {
    const element = document.createElement('span');
    element.className = 'line';
    element.style.left = `${line.x}px`;
    element.style.top = `${line.top}px`;
    lineWithKey(element, line.text, i === text.keyLine ? text.keyColumn : -1);
    element.dataset.width = String(line.width);
    settleSoon(element);
    // Where a blank broke the line, the text read on has a space there;
    // drawn, the break shows nothing.
    return line.blankAfter ? [element, '\n'] : [element];
  });
  container.replaceChildren(...lines);
}

// A caption on one line, as a menu shows it, its access key underlined.
export function showCaption(element, text) {
  applyFont(element, text);
  lineWithKey(element, text.lines[0]?.text ?? '', text.keyLine === 0 ? text.keyColumn : -1);
}

export function cssColour(packed) {
  return `rgb(${(packed >> 16) & 255}, ${(packed >> 8) & 255}, ${packed & 255})`;
}
