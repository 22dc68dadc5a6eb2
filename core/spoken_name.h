#pragma once

#include <string>

namespace varnaga {

class Control;
class Window;
struct ControlDesign;

// The name a screen reader gives the control, in the game's language: its
// caption where it has one ("Нанять"), and for a figure the words beside it
// with what it shows ("Деньги: 325"). A picture or a text box is named by
// its phrase or its caption control alone; what is typed is its value.
std::string SpokenName(const Window& window, const Control& control);

// A label that shows a figure of the game, named by its caption or a phrase:
// the keyboard stops at it, read-only, in every front end.
bool IsFigure(const ControlDesign& design);

// Says nothing of its own to a screen reader: a decoration, or a caption
// ("Деньги:") that its figure speaks with its value.
bool IsSilent(const Window& window, const ControlDesign& design);

}  // namespace varnaga
