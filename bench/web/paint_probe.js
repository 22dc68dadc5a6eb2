// The first frame that paints the name window's caption, in milliseconds
// from the start of navigation: each frame's callback looks for the caption
// laid out on the page and notes the frame's time.
(function watch() {
  requestAnimationFrame((time) => {
    const caption = document.querySelector('[data-window="Form2"] .caption');
    if (caption && caption.getClientRects().length) window.captionPainted = time;
    else watch();
  });
})();
