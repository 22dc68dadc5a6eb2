#include "web/engine/browser_calls.h"

#include <emscripten.h>

// Every text crosses to the page as UTF-8.

EM_JS(void, js_control_changed,
      (int window, int control, const char* text, int flags, int fore, int back, const char* spoken,
       const char* layout), {
          Module.view.controlChanged(window, control, {
              text : UTF8ToString(text),
              visible : (flags & 1) != 0,
              enabled : (flags & 2) != 0,
              checked : (flags & 4) != 0,
              fore : fore,
              back : back,
              spoken : UTF8ToString(spoken),
              layout : JSON.parse(UTF8ToString(layout)),
          });
      });

EM_JS(void, js_window_state, (int window, int state), { Module.view.windowState(window, state); });

EM_JS(void, js_window_caption, (int window, const char* caption),
      { Module.view.windowCaption(window, UTF8ToString(caption)); });

EM_JS(void, js_window_to_front, (int window), { Module.view.windowToFront(window); });

// The rule that shows the box waits here, its stack put aside, until the
// page's dialog has been closed.
EM_ASYNC_JS(void, js_show_box, (const char* text, int icon, const char* title),
            { await Module.view.showBox(UTF8ToString(text), icon, UTF8ToString(title)); });

EM_JS(void, js_end_program, (), { Module.view.endProgram(); });

EM_JS(void, js_open_help, (), { Module.view.openHelp(); });

EM_JS(void, js_announce, (const char* text), { Module.view.announce(UTF8ToString(text)); });

EM_JS(void, js_window_summary, (int window, const char* summary),
      { Module.view.windowSummary(window, UTF8ToString(summary)); });

namespace varnaga::web::page {

void ControlChanged(int window, int control, const char* text, int flags, int fore, int back, const char* spoken,
                    const char* layout) {
    js_control_changed(window, control, text, flags, fore, back, spoken, layout);
}
void WindowState(int window, int state) { js_window_state(window, state); }
void WindowCaption(int window, const char* caption) { js_window_caption(window, caption); }
void WindowToFront(int window) { js_window_to_front(window); }
void ShowBox(const char* text, int icon, const char* title) { js_show_box(text, icon, title); }
void EndProgram() { js_end_program(); }
void OpenHelp() { js_open_help(); }
void Announce(const char* text) { js_announce(text); }
void WindowSummary(int window, const char* summary) { js_window_summary(window, summary); }

}  // namespace varnaga::web::page
