#pragma once

#include <cstddef>
#include <string>

#include "core/window.h"

namespace varnaga::presentation {

// How the control is drawn now, as the presentation layer lays it out: its
// text's face, size and lines, its access key, and for a menu bar item its
// place on the bar.
std::string ControlLayoutJson(const Window& window, std::size_t control);

// The window as it is laid out now: its content's size, its menu bar, and
// every control it draws, placed in its content, with its text.
std::string WindowLayoutJson(const Window& window);

// What every window shares: the colours, the keys, the menu bar's measures.
std::string PresentationJson();

}  // namespace varnaga::presentation
