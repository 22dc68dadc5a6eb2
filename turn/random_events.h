#pragma once

namespace varnaga {

class Game;

// The events of the 5th, 15th and 25th: a number from 1 to 21 is drawn on
// every turn; on an event day it brings its event, or an empty box for the
// four numbers that have none.
void RunRandomEvents(Game& game);

}  // namespace varnaga
