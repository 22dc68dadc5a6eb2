#pragma once

#include <string>

namespace varnaga {
class Game;
}

namespace varnaga::presentation {

// Every window's design as JSON, in the order of the registry, for the page
// to lay the windows out from: sizes and places in twips, fonts, colours as
// 0xRRGGBB, and for each control whether a click on it runs a rule, whether
// it is a figure the keyboard stops at, and whether a screen reader passes
// it by (a decoration, or the caption a figure is read with).
std::string DesignsJson(const Game& game);

}  // namespace varnaga::presentation
