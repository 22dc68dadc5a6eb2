#pragma once

#include <string>

namespace varnaga {
class Game;
}

namespace varnaga::web {

// Every window's design as JSON, in the order of the registry, for the page
// to lay the windows out from: sizes and places in twips, fonts, colours as
// 0xRRGGBB, and for each control whether a click on it runs a rule.
std::string DesignsJson(const Game& game);

}  // namespace varnaga::web
