// A game lives only in this page: leaving the page loses it. So no swipe
// or pull moves the page or the browser's history (on a phone a sideways
// swipe is Back, a pull down reloads), double-tap zooms nothing, and
// leaving the page while a game is under way asks first.
export function keepTheGame() {
  for (const element of [document.documentElement, document.body]) element.style.overscrollBehavior = 'none';
  document.body.style.touchAction = 'manipulation';
  window.addEventListener('beforeunload', (event) => {
    if (!underWay()) return;
    event.preventDefault();
    // Older engines ask only when the event carries a text.
    event.returnValue = '';
  });
}

// The main window is on screen from "Играть" until the game is over.
function underWay() {
  const main = document.querySelector('[data-window="Form1"]');
  return main !== null && !main.hidden && document.getElementById('game-over').hidden;
}
