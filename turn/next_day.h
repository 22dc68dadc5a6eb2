#pragma once

namespace varnaga {

class Game;

// One turn: the click on the flag of the main window.
void NextDay(Game& game);

void BindNextDay(Game& game);

}  // namespace varnaga
