#pragma once

#include <string>
#include <string_view>

#include "core/control.h"
#include "core/window.h"
#include "game/message_box.h"

namespace varnaga {

// The words a script and its trace use for what the game shows:
// "shown", "information", "255,0,0".
std::string_view StateWord(WindowState state);
// Empty for a box without an icon, as a script writes none.
std::string_view IconWord(MessageIcon icon);
std::string RgbText(Rgb colour);

}  // namespace varnaga
