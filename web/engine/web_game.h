#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/clock.h"
#include "core/dice.h"
#include "game/announcement.h"
#include "game/front_end.h"
#include "game/message_box.h"
#include "presentation/screen_layout.h"
#include "whole_game/whole_game.h"

namespace varnaga::web {

// The game as the page meets it: the engine with real dice and the clock,
// the page's dialogs for its boxes, and every change of a window or control
// handed to the page's view, which draws it. The page finds windows and
// controls by their places in the registry and in the window's design.
class WebGame final : private MessageBoxes, private FrontEnd, private WindowObserver, private ControlObserver {
public:
    // The dice re-seed from the clock: the time of day, or one fixed time
    // for a game that plays again roll for roll.
    explicit WebGame(std::unique_ptr<Clock> clock = std::make_unique<SystemClock>());
    ~WebGame() override;
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    void Start() { game_.Start(); }
    // The player's events; the engine refuses one the player could not
    // reach on the screen.
    void Click(std::size_t window, std::size_t control);
    void Type(std::size_t window, std::size_t control, std::string_view text);
    void Close(std::size_t window);

    const Game& Engine() const { return game_; }

    // The screen the page has now: every control of a window on it is sent
    // again, placed for it, where that changes how the windows stand.
    void SetScreen(presentation::Screen screen);
    const presentation::ScreenFit& Fit() const { return fit_; }

private:
    Window* WindowAt(std::size_t window);
    // Tells the page what one of the player's events changed.
    static void Announce(const EventResult& result);
    void SendControl(std::size_t window, std::size_t control);
    // A window going on screen is drawn whole from what its controls hold now.
    void SendWindow(std::size_t window);

    void Show(const Message& message) override;
    void EndProgram() override;
    void OpenHelp() override;
    void WindowStateChanged(const Window& window) override;
    void WindowCaptionChanged(const Window& window) override;
    void WindowBroughtToFront(const Window& window) override;
    void ControlChanged(const Control& control) override;

    std::unique_ptr<Clock> clock_;
    RandomDice dice_;
    WholeGame game_;
    std::unordered_map<const Window*, std::size_t> windowIndex_;
    std::unordered_map<const Control*, std::pair<std::size_t, std::size_t>> controlIndex_;
    presentation::ScreenFit fit_;
};

// A clock that always tells the same time of day.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::uint64_t nanoseconds) : nanoseconds_(nanoseconds) {}
    std::uint64_t NanosecondsSinceMidnight() override { return nanoseconds_; }

private:
    std::uint64_t nanoseconds_;
};

}  // namespace varnaga::web
