#include "game/game.h"

namespace varnaga {

Game::Game(Services services, const WindowDesigns& designs)
    : boxes_(services.messages),
      windows(designs),
      state(windows.Main(), windows.Manager(), windows.Name()),
      dice(services.dice),
      messages(boxes_),
      frontEnd(services.frontEnd) {}

void Game::Start() { windows.Main().Touch(); }

void Game::HeldBoxes::Show(const Message& message) {
    // Down again however Show returns.
    struct Up {
        int& showing;
        ~Up() { --showing; }
    };
    ++showing_;
    const Up up{showing_};
    shown_.Show(message);
}

void Game::Click(Window& window, std::size_t control) {
    if (TakesEvents()) window.Click(control);
}

void Game::Type(Window& window, std::size_t control, std::string_view text) {
    if (TakesEvents()) window.Type(control, text);
}

void Game::Close(Window& window) {
    if (!TakesEvents()) return;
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
