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

std::string Game::WhyRefused(const Window& window, std::size_t control) const {
    if (ended_) return "the game is over";
    if (boxes_.Showing()) return "a message box is up";
    if (control >= window.Controls().size()) return std::string(window.Name()) + " has no such control";
    return window.WhyUnreachable(control);
}

template <typename Event>
EventResult Game::Run(Event event) {
    EventResult result{.taken = true};
    const bool announce = depth_ == 0 && announcing_;
    if (announce) {
        if (!announcer_) announcer_ = std::make_unique<Announcer>(windows);
        announcer_->BeforeEvent();
    }
    ++depth_;
    // Down again however the event returns.
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } const inside{depth_};
    event();
    if (announce && !ended_) result.announcement = announcer_->AfterEvent();
    return result;
}

EventResult Game::Click(Window& window, std::size_t control) {
    std::string refused = WhyRefused(window, control);
    if (!refused.empty()) return {.refused = std::move(refused)};
    return Run([&] { window.Click(control); });
}

EventResult Game::Type(Window& window, std::size_t control, std::string_view text) {
    std::string refused = WhyRefused(window, control);
    if (!refused.empty()) return {.refused = std::move(refused)};
    return Run([&] { window.Type(control, text); });
}

EventResult Game::Close(Window& window) {
    if (ended_) return {.refused = "the game is over"};
    if (boxes_.Showing()) return {.refused = "a message box is up"};
    if (window.State() != WindowState::Shown) return {.refused = std::string(window.Name()) + " is not on screen"};
    return Run([&] {
        window.Close();
        if (ClosingEndsTheProgram(window)) EndProgram();
    });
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
