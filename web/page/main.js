import { Engine } from './engine.js';
import { GameView } from './view.js';

const view = new GameView({
  desktop: document.getElementById('desktop'),
  picturesUrl: 'pictures',
  helpUrl: 'help/pomogite.html',
});
const engine = await Engine.load(view);
view.attach(engine, engine.designs());
document.getElementById('loading').hidden = true;
document.getElementById('new-game').addEventListener('click', () => engine.newGame());
engine.newGame();
