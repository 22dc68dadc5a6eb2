// The first window is in the page before the engine has arrived: the build
// drew it there (write_first_window.mjs), so that it shows at once. The
// engine's code and modules are asked for, read and run only once the
// window has been drawn: nothing stands between the page and its first
// frame. Until the engine takes the window over (view.js), what the player
// does in it is kept: a field keeps what is typed in it, and each click, and
// a press not yet let go, is noted on the window, to be made once the engine
// is there. Opened as a file, the page can load no engine: it says how to
// play instead.

// Every module of the page, asked for together rather than each as the one
// before it names it.
const modules = [
  'main.js', 'engine.js', 'varnaga_engine.mjs', 'leaving.js', 'view.js', 'announce.js', 'help_panel.js',
  'keys.js', 'message_box.js', 'panel.js', 'text.js', 'window_view.js', 'controls.js', 'menu.js',
];

const first = document.getElementById('first-window');
if (location.protocol === 'file:') {
  first?.remove();
  const notice = document.getElementById('loading');
  notice.textContent =
    'Игру нужно открыть через веб-сервер, а не как файл. В папке игры выполните команду ' +
    '«node serve.mjs .» и откройте в браузере адрес, который она покажет.';
  notice.hidden = false;
} else {
  if (first) {
    // What was clicked: a control by its name, or the close box.
    const clicked = (target) => {
      const control = target.closest('[data-control]');
      if (control) return { control: control.dataset.control };
      return target.closest('.close-box') ? { close: true } : null;
    };
    first.clicksBeforeEngine = [];
    first.addEventListener('click', (event) => {
      const what = clicked(event.target);
      if (what) first.clicksBeforeEngine.push(what);
    });
    // A press the engine's window may see let go.
    first.pressedBeforeEngine = null;
    first.addEventListener('pointerdown', (event) => {
      first.pressedBeforeEngine = clicked(event.target);
    });
    for (const end of ['pointerup', 'pointercancel']) {
      document.addEventListener(end, () => {
        first.pressedBeforeEngine = null;
      });
    }
  }
  const start = () => {
    // engine.js compiles it as it arrives, beside the modules.
    globalThis.varnagaEngineCode = fetch('varnaga_engine.wasm');
    for (const module of modules) {
      const link = document.createElement('link');
      link.rel = 'modulepreload';
      link.href = module;
      document.head.append(link);
    }
    import('./main.js');
  };
  // A frame's callbacks run before it is drawn: the task after them comes
  // once it has been.
  const drawn = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
  // A browser may lay a text out before its face is in, and paint it once
  // the face has come: then the window is drawn again first.
  const inItsFaces = () => {
    const loading = [...document.fonts].filter((face) => face.status === 'loading');
    return loading.length && Promise.all(loading.map((face) => face.loaded.catch(() => {}))).then(drawn);
  };
  // The engine starts once the window is drawn, in its faces. A page opened
  // out of sight draws nothing until it is shown, and starts at once.
  if (document.visibilityState === 'hidden') start();
  else drawn().then(inItsFaces).then(start);
}
