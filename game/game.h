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
// The windows' rules are bound from above (see whole_game/). After the game
// has ended it takes no more events.
class Game {
public:
    Game(Services services, const WindowDesigns& designs);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads the main window, whose load rule is the start-up.
    void Start();

    void Click(Window& window, std::size_t control);
    void Type(Window& window, std::size_t control, std::string_view text);
    // The player's close box. Closing the main or the name window ends the program.
    void Close(Window& window);
    bool ClosingEndsTheProgram(const Window& window) const;

    // A rule's end of the game: the box, then the program ends. The rule
    // returns at once and runs nothing more.
    void EndGame(const Message& message);
    bool Ended() const { return ended_; }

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
