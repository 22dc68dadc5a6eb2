#pragma once

#include <functional>

#include "game/windows.h"

namespace varnaga::qt {

// While the player reads the name window, the fonts, pictures and letters of
// the main window and of every window its menu opens are made ready, one
// control each time the program is idle, so that a window's first opening
// does not wait for them. It begins once the name window has been painted,
// so the start-up pays nothing for it.
void PrepareWindowsWhileIdle(const Windows& windows);

// Runs the work once the first window has been painted: what the start-up
// can do without is put off until the player sees the game.
void AfterFirstFrame(std::function<void()> work);

}  // namespace varnaga::qt
