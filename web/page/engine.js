// The engine in WebAssembly. A click, a close or a new game may show a box
// and wait in it; while it waits, the engine takes no other event (the box
// blocks the page meanwhile).
import createModule from './varnaga_engine.mjs';

// The engine's code is compiled while it arrives, from the one request the
// page made for it as it started (first_window.js; a preload would be a
// second request in WebKit), or else from one made now.
const compiling = WebAssembly.compileStreaming(globalThis.varnagaEngineCode ?? fetch(new URL('varnaga_engine.wasm', import.meta.url)));
// A failure is the engine's to report when the page loads it, not before.
compiling.catch(() => {});

export class Engine {
  static async load(view) {
    const module = await new Promise((resolve, reject) => {
      compiling.catch(reject);
      createModule({
        view,
        instantiateWasm(imports, receive) {
          compiling
            .then((code) => WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code)))
            .catch(reject);
          return {};
        },
      }).then(resolve, reject);
    });
    return new Engine(module, view);
  }

  constructor(module, view) {
    this.module = module;
    this.view = view;
    this.busy = false;
  }

  designs() {
    return JSON.parse(this.module.UTF8ToString(this.module._varnaga_designs()));
  }

  // A window as the engine lays it out now.
  layout(window) {
    return JSON.parse(this.module.UTF8ToString(this.module._varnaga_layout(window)));
  }

  // The page's room and its pointer: how the windows stand on the screen.
  setScreen(width, height, touch) {
    return JSON.parse(this.module.UTF8ToString(this.module._varnaga_set_screen(width, height, touch ? 1 : 0)));
  }

  // What every window shares: its colours, its keys.
  presentation() {
    return JSON.parse(this.module.UTF8ToString(this.module._varnaga_presentation()));
  }

  // A call that shows no box returns at once; one that does hands back a
  // promise that settles when the box is closed and the rule has finished.
  run(name, types, args) {
    if (this.busy) return Promise.resolve();
    this.busy = true;
    let waiting;
    try {
      waiting = this.module.ccall(name, null, types, args);
    } catch (error) {
      this.busy = false;
      throw error;
    }
    const done = () => {
      this.busy = false;
      this.view.afterEvent();
    };
    if (waiting instanceof Promise) return waiting.finally(done);
    done();
    return Promise.resolve();
  }

  // seed: a whole number for a game that plays again roll for roll, or none.
  newGame(seed = -1) {
    this.view.reset();
    return this.run('varnaga_new_game', ['number'], [seed]);
  }

  click(window, control) {
    return this.run('varnaga_click', ['number', 'number'], [window, control]);
  }

  close(window) {
    return this.run('varnaga_close', ['number'], [window]);
  }

  // Typing shows no box. A paste of any length goes whole onto the heap.
  type(window, control, text) {
    if (this.busy) {
      this.view.reshow(window, control);
      return;
    }
    const m = this.module;
    const size = m.lengthBytesUTF8(text) + 1;
    const pointer = m._malloc(size);
    try {
      m.stringToUTF8(text, pointer, size);
      m._varnaga_type(window, control, pointer);
    } finally {
      m._free(pointer);
    }
    this.view.afterEvent();
  }
}
