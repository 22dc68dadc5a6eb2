#pragma once

#include "game/windows.h"

namespace varnaga::qt {

// While the player reads the name window, every window's fonts, pictures and
// letters are made ready, one control each time the program is idle, so that
// a window's first opening does not wait for them. It begins once the name
// window has been painted, so the start-up pays nothing for it.
void PrepareWindowsWhileIdle(const Windows& windows);

}  // namespace varnaga::qt
