#pragma once

#include "game/windows.h"

namespace varnaga::qt {

// While the player reads the name window, every window's fonts and pictures
// and the icon of a box's button are made ready, one each time the program is
// idle, so that neither a window's first opening nor the first box waits for
// them. It begins once the name window is on screen, so the start-up pays
// nothing for it.
void PrepareWindowsWhileIdle(const Windows& windows);

}  // namespace varnaga::qt
