#pragma once

#include "core/window.h"

namespace varnaga {

class Game;

extern const WindowDesign kManagerWindowDesign;

void BindManagerWindow(Game& game);

}  // namespace varnaga
