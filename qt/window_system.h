#pragma once

class QWidget;

namespace varnaga::qt {

// Under Wayland the compositor places, raises and sizes windows: a program
// may only ask, and a fixed size is no excuse for ignoring a configured
// state (maximised, full screen).
bool UnderWayland();

// Minimised, as the widget or its window knows it.
bool Minimised(const QWidget* window);

// Shows a window on top of the others, wherever it was: a minimised window
// comes back first. Where the window system may refuse a program's raise
// (Wayland: Weston has no activation at all, and mutter ignores one asked
// for after a mouse click), a window not already in front is mapped anew,
// which every compositor shows on top.
void BringToFront(QWidget* window);
// The same for a window known to have been minimised, which a compositor
// does not report.
void BringToFront(QWidget* window, bool minimised);

}  // namespace varnaga::qt
