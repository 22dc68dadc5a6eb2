#pragma once

#include "core/window.h"

namespace varnaga {

class Game;

extern const WindowDesign kNameWindowDesign;

// "Играть": the main window takes the name and the game begins.
void BindNameWindow(Game& game);

}  // namespace varnaga
