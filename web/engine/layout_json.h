#pragma once

#include <cstddef>
#include <string>

#include "core/window.h"

namespace varnaga::web {

// How the control is drawn now, as the presentation layer lays it out: its
// text's face, size and lines, its access key, and for a menu bar item its
// place on the bar.
std::string ControlLayoutJson(const Window& window, std::size_t control);

// What every window shares: the colours, the keys, the menu bar's measures.
std::string PresentationJson();

}  // namespace varnaga::web
