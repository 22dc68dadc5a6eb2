import { Engine } from './engine.js';
import { keepTheGame } from './leaving.js';
import { GameView } from './view.js';

keepTheGame();

const view = new GameView({
  desktop: document.getElementById('desktop'),
  picturesUrl: 'pictures',
  helpUrl: 'help/pomogite.html',
});
const engine = await Engine.load(view);
view.attach(engine, engine.designs(), engine.presentation());
document.getElementById('loading').hidden = true;
// The engine's layout of a window, by its name, for a test or a reader to
// set beside what the page draws.
globalThis.varnagaLayout = (name) => engine.layout(engine.designs().findIndex((d) => d.name === name));
// "?seed=N" plays a game whose dice roll the same way every time.
const asked = new URLSearchParams(location.search).get('seed') ?? '';
const seed = /^\d{1,15}$/.test(asked) ? Number(asked) : -1;
document.getElementById('new-game').addEventListener('click', () => engine.newGame(seed));
engine.newGame(seed);

// The whole site kept for offline play, once the game is up: the worker's
// downloads never compete with the first window.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`Без сети игра не пойдёт: ${error.message}`));
}
