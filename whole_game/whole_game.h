#pragma once

#include "game/game.h"

namespace varnaga {

// Every window's design, in the order of WindowId.
const WindowDesigns& GameDesigns();

// Варнага whole: every window in the registry and every rule bound. Every
// front end, tool and test starts its game here.
class WholeGame : public Game {
public:
    explicit WholeGame(Services services);
};

}  // namespace varnaga
