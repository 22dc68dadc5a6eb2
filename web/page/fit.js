// A text that does not fit its box at the design's size is drawn smaller,
// as the desktop draws it, down to a size still readable.
const smallest = 6;

function overflows(element) {
  return element.scrollHeight > element.clientHeight + 1 || element.scrollWidth > element.clientWidth + 1;
}

// Reads the layout once for all the boxes, then shrinks only those that
// overflow.
export function fitAll(entries) {
  const shown = entries.filter(({ box }) => box.isConnected && box.offsetParent !== null);
  for (const { box, designSize } of shown) box.style.fontSize = `${designSize}px`;
  const tooBig = shown.filter(({ box }) => overflows(box));
  for (const { box, designSize } of tooBig) {
    for (let size = designSize - 1; size >= smallest; --size) {
      box.style.fontSize = `${size}px`;
      if (!overflows(box)) break;
    }
  }
}
