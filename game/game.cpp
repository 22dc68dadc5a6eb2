#include "game/game.h"

namespace varnaga {

Game::Game(Services services, const WindowDesigns& designs)
    : windows(designs),
      state(windows.Main(), windows.Manager(), windows.Name()),
      dice(services.dice),
      messages(services.messages),
      frontEnd(services.frontEnd) {}

void Game::Start() { windows.Main().Touch(); }

void Game::Click(Window& window, std::size_t control) {
    if (!ended_) window.Click(control);
}

void Game::Type(Window& window, std::size_t control, std::string_view text) {
    if (!ended_) window.Type(control, text);
}

void Game::Close(Window& window) {
    if (ended_) return;
    window.Close();
    if (ClosingEndsTheProgram(window)) EndProgram();
}

bool Game::ClosingEndsTheProgram(const Window& window) const {
    return &window == &windows.Main() || &window == &windows.Name();
}

void Game::EndGame(const Message& message) {
    messages.Show(message);
    EndProgram();
}

void Game::EndProgram() {
    ended_ = true;
    frontEnd.EndProgram();
}

}  // namespace varnaga
