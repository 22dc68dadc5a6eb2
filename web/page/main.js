import { Engine } from './engine.js';
import { GameView } from './view.js';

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
