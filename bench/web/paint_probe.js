// The first frame that lays out the name window's caption, and the first
// that paints it, in milliseconds from the start of navigation: each frame's
// callback looks for the caption laid out on the page, and for its face,
// without which a browser lays the text out but paints nothing of it. In
// the game, also the moment the engine has taken the window over from the
// one the build drew.
(function watch() {
  requestAnimationFrame((time) => {
    const caption = document.querySelector('[data-window="Form2"] .caption');
    if (caption && caption.getClientRects().length) {
      window.captionLaidOut ??= time;
      const style = getComputedStyle(caption);
      if (document.fonts.check(`${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`, caption.textContent)) {
        window.captionPainted = time;
        return;
      }
    }
    watch();
  });
})();
new MutationObserver((changes, observer) => {
  if (document.getElementById('first-window') || !document.querySelector('[data-window="Form2"]')) return;
  window.engineTookOver = performance.now();
  observer.disconnect();
}).observe(document.documentElement, { childList: true, subtree: true });
