// What a player's finger and eye meet on the screen as it is now, measured
// in the page as Lighthouse's legible-text and tap-target audits measure
// it: every text's size as seen (a window scaled as a whole shows its
// letters scaled), every control that answers a tap and the square where a
// tap reaches it, whatever lies outside the viewport, and whether the page
// scrolls or is zoomed.
export const tapSide = 44;
export const legiblePixels = 12;

// In the page.
function measureScreen() {
  const root = document.documentElement;
  const width = root.clientWidth;
  const height = root.clientHeight;
  const scaleOf = (element) => {
    const window = element.closest('.window');
    return window && window.offsetWidth ? window.getBoundingClientRect().width / window.offsetWidth : 1;
  };
  const seen = (element) => {
    if (element.closest('[hidden], .visually-hidden')) return false;
    for (let at = element; at; at = at.parentElement) {
      const style = getComputedStyle(at);
      if (style.display === 'none' || style.visibility === 'hidden') return false;
    }
    const rect = element.getBoundingClientRect();
    return rect.width > 0 && rect.height > 0;
  };
  const nameOf = (element) => {
    const window = element.closest('[data-window]')?.dataset.window ?? (element.closest('#box') ? 'box' : 'page');
    const name = element.dataset.control ?? element.id ?? '';
    return `${window}.${name || element.className || element.tagName}`;
  };
  const box = (rect) => ({ x: rect.left, y: rect.top, width: rect.width, height: rect.height });

  const texts = [];
  for (const input of document.querySelectorAll('input')) {
    if (input.value && seen(input)) {
      texts.push({ text: input.value.slice(0, 40), where: nameOf(input), pixels: parseFloat(getComputedStyle(input).fontSize) * scaleOf(input) });
    }
  }
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!node.textContent.trim() || !node.parentElement || !seen(node.parentElement)) continue;
    const element = node.parentElement;
    texts.push({
      text: node.textContent.trim().slice(0, 40),
      where: nameOf(element.closest('[data-control], [data-window], #box, button') ?? element),
      pixels: parseFloat(getComputedStyle(element).fontSize) * scaleOf(element),
    });
  }

  const targets = [];
  const tapping = 'button, input, [role="button"], [role="menuitem"], [role="radio"], a[href]';
  // While a box is up, only what it holds can be reached; while a menu is
  // open, its items are what a tap is for.
  const reachable = document.querySelector('dialog[open]') ?? document.querySelector('.menu:not([hidden])') ?? document;
  for (const element of reachable.querySelectorAll(tapping)) {
    if (!seen(element)) continue;
    const own = element.getBoundingClientRect();
    const name = element.dataset.control;
    const proxy = name ? element.closest('.window')?.querySelector(`.tap[data-tap="${CSS.escape(name)}"]`) : null;
    const extra = proxy && seen(proxy) ? proxy.getBoundingClientRect() : own;
    const left = Math.min(own.left, extra.left);
    const top = Math.min(own.top, extra.top);
    const region = {
      x: left,
      y: top,
      width: Math.max(own.right, extra.right) - left,
      height: Math.max(own.bottom, extra.bottom) - top,
    };
    // A tap anywhere in the square reaches the control: its corners, its
    // edges' middles and its middle, a pixel inside.
    const missed = [];
    for (const fx of [0, 0.5, 1]) {
      for (const fy of [0, 0.5, 1]) {
        const x = region.x + 1 + fx * (region.width - 2);
        const y = region.y + 1 + fy * (region.height - 2);
        const hit = document.elementFromPoint(x, y);
        if (!hit || !(element.contains(hit) || hit === proxy)) missed.push([Math.round(x), Math.round(y), hit ? nameOf(hit) : null]);
      }
    }
    targets.push({ name: nameOf(element), own: box(own), region, missed });
  }

  const outside = [];
  for (const element of document.querySelectorAll('.window, .control, .close-box, .back-box, .menu-item, .menu, dialog[open]')) {
    if (!seen(element)) continue;
    const r = element.getBoundingClientRect();
    if (r.left < -0.5 || r.top < -0.5 || r.right > width + 0.5 || r.bottom > height + 0.5) {
      outside.push({ name: nameOf(element), box: box(r) });
    }
  }

  return {
    viewport: { width, height },
    scroll: { width: Math.max(root.scrollWidth, document.body.scrollWidth), height: Math.max(root.scrollHeight, document.body.scrollHeight) },
    zoom: window.visualViewport ? visualViewport.scale : 1,
    texts,
    targets,
    outside,
  };
}

export function measure(page) {
  return page.evaluate(measureScreen);
}

// The faults a player would meet, one line each; none where the screen
// holds every rule.
export function faults(screen) {
  const found = [];
  const { viewport, scroll } = screen;
  if (scroll.width > viewport.width || scroll.height > viewport.height) {
    found.push(`the page scrolls: ${scroll.width}x${scroll.height} in ${viewport.width}x${viewport.height}`);
  }
  if (Math.abs(screen.zoom - 1) > 0.001) found.push(`the page is zoomed to ${screen.zoom}`);
  for (const text of screen.texts) {
    if (text.pixels < legiblePixels - 0.01) found.push(`"${text.text}" in ${text.where} at ${text.pixels.toFixed(2)} px`);
  }
  for (const target of screen.targets) {
    const { width, height } = target.region;
    if (width < tapSide - 0.5 || height < tapSide - 0.5) {
      found.push(`${target.name} answers a tap in ${width.toFixed(1)}x${height.toFixed(1)}`);
    }
    if (target.missed.length) found.push(`${target.name} misses taps at ${JSON.stringify(target.missed)}`);
  }
  for (const { name, box } of screen.outside) {
    found.push(`${name} out of view at ${Math.round(box.x)},${Math.round(box.y)} ${Math.round(box.width)}x${Math.round(box.height)}`);
  }
  return found;
}

// The figures of a screen: how many controls answer a tap in a square of
// 44, the smallest text, the page's scroll size.
export function figures(screen) {
  const reached = screen.targets.filter((t) => t.region.width >= tapSide - 0.5 && t.region.height >= tapSide - 0.5 && !t.missed.length);
  return {
    taps: `${reached.length} of ${screen.targets.length}`,
    smallestText: Math.min(...screen.texts.map((t) => t.pixels)),
    scroll: `${screen.scroll.width}x${screen.scroll.height} in ${screen.viewport.width}x${screen.viewport.height}`,
    zoom: screen.zoom,
    outOfView: screen.outside.length,
  };
}
