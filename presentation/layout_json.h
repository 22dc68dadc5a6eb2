#pragma once

#include <cstddef>
#include <string>

#include "core/window.h"
#include "presentation/screen_layout.h"

namespace varnaga::presentation {

// How the control is drawn now on the screen, as the presentation layer
// lays it out: its box in its parent, its text's face, size and lines, its
// access key, and for a menu bar item its place on the bar.
std::string ControlLayoutJson(const Window& window, std::size_t control, const ScreenFit& fit = {});

// The window as it is laid out now on the screen: its arrangement and scale,
// its content's size, its menu bar, every control it draws, placed in its
// content, with its text, and where a control answers a tap in more than
// its box.
std::string WindowLayoutJson(const Window& window, const ScreenFit& fit = {});

// How the windows stand on the screen, and the measures of a window shown
// alone: its title bar, its close box and its way back.
std::string ScreenFitJson(const ScreenFit& fit);

// What every window shares: the colours, the keys, the menu bar's measures.
std::string PresentationJson();

}  // namespace varnaga::presentation
