#pragma once

#include <QFont>

#include "core/control.h"

namespace varnaga::qt {

// The design's Windows fonts are drawn in the faces the engine measures
// text with; whoever still asks for a design family by its name gets them too.
void InstallFontSubstitutes();
QFont ToQFont(const Font& font);
// The font of what the design gives no font of its own: menus and message
// boxes. Each window is given it, not only the application, so that a desktop
// theme that sets the application's font once the game runs moves nothing.
QFont InterfaceFont();

}  // namespace varnaga::qt
