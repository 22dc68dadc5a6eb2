#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "core/clock.h"
#include "core/dice.h"
#include "game/front_end.h"
#include "game/message_box.h"
#include "whole_game/whole_game.h"

class QApplication;
class QWidget;

namespace varnaga::qt {

class HelpWindow;
class SpokenChanges;
class WindowView;

// The look every window shares: a fixed light palette (the design's colours
// stay readable on a dark desktop), the game's icon at the two sizes drawn
// pixel by pixel, and its fonts.
void ConfigureApplication(QApplication& app);
// The icon's larger sizes too, once the first window is on screen.
void OfferLargeIconSizes(QApplication& app);

// The game as the player meets it: the engine with real dice and the clock,
// modal Qt message boxes, and a view for each window, made when the window
// is first shown.
class QtGame final : private MessageBoxes, private FrontEnd {
public:
    // How the program ends once the game is over and every window is hidden:
    // leaving the event loop, unless a test wants to watch instead.
    using ProgramEnd = std::function<void()>;
    // The dice re-seed from the clock: the time of day, unless a test wants
    // a game it can play again roll for roll.
    explicit QtGame(ProgramEnd endProgram = &QtGame::LeaveEventLoop,
                    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>());
    ~QtGame() override;

    void Start() { game_.Start(); }
    Game& Engine() { return game_; }
    // The window's view, or none while it has never been on screen.
    WindowView* ViewOf(const Window& window);
    HelpWindow* Help() { return help_.get(); }
    // What the player's last event changed, as a screen reader was told it.
    const SpokenChanges& Spoken() const { return *spoken_; }

private:
    class Slot;

    static void LeaveEventLoop();
    QWidget* BoxOwner();

    void Show(const Message& message) override;
    void EndProgram() override;
    void OpenHelp() override;

    ProgramEnd endProgram_;
    std::unique_ptr<Clock> clock_;
    RandomDice dice_;
    WholeGame game_;
    std::unique_ptr<SpokenChanges> spoken_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::unique_ptr<HelpWindow> help_;
};

}  // namespace varnaga::qt
