// The entry points the page calls. Click, Close and Start may show a box and
// wait for it, so the page calls them asynchronously and sends nothing else
// until they return.

#include <cstdint>
#include <memory>
#include <string>

#include <emscripten.h>

#include "presentation/designs_json.h"
#include "presentation/layout_json.h"
#include "web/engine/web_game.h"

namespace {

std::unique_ptr<varnaga::web::WebGame> game;
varnaga::presentation::Screen screen{1100, 760, false};

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* varnaga_designs() {
    static const std::string designs = varnaga::presentation::DesignsJson(varnaga::web::WebGame().Engine());
    return designs.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* varnaga_presentation() {
    static const std::string presentation = varnaga::presentation::PresentationJson();
    return presentation.c_str();
}

// A fresh game: every window unloaded, then the start-up runs. A seed of 0
// or more fixes the dice's clock, so the game plays again roll for roll.
EMSCRIPTEN_KEEPALIVE void varnaga_new_game(double seed) {
    game.reset();
    game = seed < 0 ? std::make_unique<varnaga::web::WebGame>()
                    : std::make_unique<varnaga::web::WebGame>(
                          std::make_unique<varnaga::web::FixedClock>(static_cast<std::uint64_t>(seed)));
    game->SetScreen(screen);
    game->Start();
}

// The page's room, in CSS pixels, and whether it is played with a finger:
// how the windows stand on it.
EMSCRIPTEN_KEEPALIVE const char* varnaga_set_screen(int width, int height, int touch) {
    static std::string fit;
    screen = {width, height, touch != 0};
    if (game) {
        game->SetScreen(screen);
        fit = varnaga::presentation::ScreenFitJson(game->Fit());
    } else {
        static const varnaga::web::WebGame windows;
        fit = varnaga::presentation::ScreenFitJson(varnaga::presentation::FitFor(windows.Engine().windows.All(), screen));
    }
    return fit.c_str();
}

EMSCRIPTEN_KEEPALIVE void varnaga_click(int window, int control) {
    if (game) game->Click(static_cast<std::size_t>(window), static_cast<std::size_t>(control));
}

EMSCRIPTEN_KEEPALIVE void varnaga_type(int window, int control, const char* text) {
    if (game) game->Type(static_cast<std::size_t>(window), static_cast<std::size_t>(control), text);
}

// A window as the engine lays it out now, for a test that compares the page
// with it.
EMSCRIPTEN_KEEPALIVE const char* varnaga_layout(int window) {
    static std::string layout;
    if (!game) return "null";
    const auto windows = game->Engine().windows.All();
    if (window < 0 || static_cast<std::size_t>(window) >= windows.size()) return "null";
    layout = varnaga::presentation::WindowLayoutJson(*windows[static_cast<std::size_t>(window)], game->Fit());
    return layout.c_str();
}

EMSCRIPTEN_KEEPALIVE void varnaga_close(int window) {
    if (game) game->Close(static_cast<std::size_t>(window));
}

}
