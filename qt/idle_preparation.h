#pragma once

#include "game/windows.h"

namespace varnaga::qt {

// While the player reads the name window, every window's fonts and pictures
// are made ready, one control each time the program is idle, so that no
// window's first opening waits for them. It begins once the name window is
// on screen, so the start-up pays nothing for it.
void PrepareWindowsWhileIdle(const Windows& windows);

}  // namespace varnaga::qt
