#pragma once

#include <string_view>

#include "core/dice.h"
#include "game/front_end.h"
#include "core/game_state.h"
#include "game/message_box.h"
#include "game/windows.h"

namespace varnaga {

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

    void Click(Window& window, std::size_t control);
    void Type(Window& window, std::size_t control, std::string_view text);
    // The player's close box. Closing the main or the name window ends the program.
    void Close(Window& window);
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

    bool ended_ = false;
};

}  // namespace varnaga
