// The entry points the page calls. Click, Close and Start may show a box and
// wait for it, so the page calls them asynchronously and sends nothing else
// until they return.

#include <cstdint>
#include <memory>
#include <string>

#include <emscripten.h>

#include "web/engine/design_json.h"
#include "web/engine/layout_json.h"
#include "web/engine/web_game.h"

namespace {

std::unique_ptr<varnaga::web::WebGame> game;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* varnaga_designs() {
    static const std::string designs = varnaga::web::DesignsJson(varnaga::web::WebGame().Engine());
    return designs.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* varnaga_presentation() {
    static const std::string presentation = varnaga::web::PresentationJson();
    return presentation.c_str();
}

// A fresh game: every window unloaded, then the start-up runs. A seed of 0
// or more fixes the dice's clock, so the game plays again roll for roll.
EMSCRIPTEN_KEEPALIVE void varnaga_new_game(double seed) {
    game.reset();
    game = seed < 0 ? std::make_unique<varnaga::web::WebGame>()
                    : std::make_unique<varnaga::web::WebGame>(
                          std::make_unique<varnaga::web::FixedClock>(static_cast<std::uint64_t>(seed)));
    game->Start();
}

EMSCRIPTEN_KEEPALIVE void varnaga_click(int window, int control) {
    if (game) game->Click(static_cast<std::size_t>(window), static_cast<std::size_t>(control));
}

EMSCRIPTEN_KEEPALIVE void varnaga_type(int window, int control, const char* text) {
    if (game) game->Type(static_cast<std::size_t>(window), static_cast<std::size_t>(control), text);
}

EMSCRIPTEN_KEEPALIVE void varnaga_close(int window) {
    if (game) game->Close(static_cast<std::size_t>(window));
}

}
