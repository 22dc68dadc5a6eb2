#pragma once

namespace varnaga {

class Game;

// Fighters are for hire once the player owns a car or a dwelling.
void UpdateHireButton(Game& game);

}  // namespace varnaga
