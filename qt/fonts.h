#pragma once

#include <QFont>
#include <QStringList>

#include "core/control.h"

namespace varnaga::qt {

// The design's Windows fonts are drawn with installed fonts that carry
// Cyrillic; sizes are kept in pixels so text keeps its place in the twips grid.
// The substitutes serve whoever still asks for a design family by its name;
// the game's own fonts name the installed family directly, found once.
void InstallFontSubstitutes();
QFont ToQFont(const Font& font);
// The same font in a narrower face of its family, for a text too wide for
// its box at the design's size; the font itself where no such face is
// installed.
QFont NarrowFace(const QFont& font);
// The font of what the design gives no font of its own: menus and message
// boxes. Each window is given it, not only the application, so that a desktop
// theme that sets the application's font once the game runs moves nothing.
QFont InterfaceFont();
int PixelsFromPoints(double points);

}  // namespace varnaga::qt
