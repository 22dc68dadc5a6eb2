#pragma once

#include "core/window.h"

namespace varnaga {

class Game;

extern const WindowDesign kMainWindowDesign;

// The start-up (the main window's load rule) and the menu bar.
void BindMainWindow(Game& game);

}  // namespace varnaga
