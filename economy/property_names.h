#pragma once

namespace varnaga {

class Game;

// Every turn names the car and the dwelling again from the levels held.
void RefreshPropertyNames(Game& game);

}  // namespace varnaga
