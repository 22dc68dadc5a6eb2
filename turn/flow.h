#pragma once

namespace varnaga {

class Game;

// A phase of the turn either lets the turn go on or has ended the game, after
// which nothing more of the turn may run.
enum class Flow { Continue, GameOver };

using TurnPhase = Flow (*)(Game& game);

}  // namespace varnaga
