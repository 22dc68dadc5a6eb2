// The first frame that paints the name window's caption, in milliseconds
// from the start of navigation: each frame's callback looks for the caption
// laid out on the page and notes the frame's time. In the game, also the
// moment the engine has taken the window over from the one the build drew.
(function watch() {
  requestAnimationFrame((time) => {
    const caption = document.querySelector('[data-window="Form2"] .caption');
    if (caption && caption.getClientRects().length) window.captionPainted = time;
    else watch();
  });
})();
new MutationObserver((changes, observer) => {
  if (document.getElementById('first-window') || !document.querySelector('[data-window="Form2"]')) return;
  window.engineTookOver = performance.now();
  observer.disconnect();
}).observe(document.documentElement, { childList: true, subtree: true });
