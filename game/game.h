#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/dice.h"
#include "game/announcement.h"
#include "game/front_end.h"
#include "core/game_state.h"
#include "game/message_box.h"
#include "game/windows.h"

namespace varnaga {

// What became of one of the player's events.
struct EventResult {
    // The event reached the rules.
    bool taken = false;
    // Why it did not: the control is hidden or disabled, its window is not
    // on screen, a box is up, the game is over.
    std::string refused;
    // What the event changed, in a few words for a screen reader; empty
    // where nothing the player sees changed, or nobody listens.
    std::string announcement;
};

struct Services {
    Dice& dice;
    MessageBoxes& messages;
    FrontEnd& frontEnd;
};

// A game: its windows, the record over them, the services the rules use, and
// the entry points through which a front end hands it the player's events.
// The windows' rules are bound from above (see whole_game/). While a message
// box is up, and after the game has ended, it takes no events at all: a box
// holds the whole game until the player closes it, whatever the front end
// lets through (an assistive technology pressing a button behind the box).
class Game {
public:
    Game(Services services, const WindowDesigns& designs);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads the main window, whose load rule is the start-up.
    void Start();

    // Whether the player's events reach the rules now.
    bool TakesEvents() const { return !ended_ && !boxes_.Showing(); }

    // The player's events. One for a control the player cannot reach on the
    // screen (hidden, disabled, in a window not shown, behind a box) is
    // refused, whatever the front end let through.
    EventResult Click(Window& window, std::size_t control);
    EventResult Type(Window& window, std::size_t control, std::string_view text);
    // The player's close box. Closing the main or the name window ends the program.
    EventResult Close(Window& window);

    // While a screen reader listens, every event tells what it changed; a
    // player who does not listen spends nothing on it.
    void SetAnnouncing(bool announcing) { announcing_ = announcing; }
    bool ClosingEndsTheProgram(const Window& window) const;

    // A rule's end of the game: the box, then the program ends. The rule
    // returns at once and runs nothing more.
    void EndGame(const Message& message);
    bool Ended() const { return ended_; }

private:
    // The boxes the rules show: the front end's own, known to be up while
    // its Show waits for the player.
    class HeldBoxes final : public MessageBoxes {
    public:
        explicit HeldBoxes(MessageBoxes& shown) : shown_(shown) {}
        void Show(const Message& message) override;
        bool Showing() const { return showing_ > 0; }

    private:
        MessageBoxes& shown_;
        int showing_ = 0;
    };

    HeldBoxes boxes_;

public:
    Windows windows;
    GameState state;
    Dice& dice;
    MessageBoxes& messages;
    FrontEnd& frontEnd;

private:
    void EndProgram();
    std::string WhyRefused(const Window& window, std::size_t control) const;
    // Runs the event and tells what it changed; an event that a rule's own
    // write causes inside another is part of that one.
    template <typename Event>
    EventResult Run(Event event);

    bool ended_ = false;
    bool announcing_ = false;
    int depth_ = 0;
    std::unique_ptr<Announcer> announcer_;
};

}  // namespace varnaga
