#pragma once

#include "core/control.h"

namespace varnaga::presentation {

// The colours of the desktop scheme the game was drawn for, in every
// edition: a dark desktop theme or a browser's own colours change none.
struct Palette {
    Rgb face;             // windows, buttons, menus
    Rgb light;            // the lit edge of a raised face
    Rgb shadow;           // its shaded edge, a frame's etched line
    Rgb dark;             // its outer dark edge
    Rgb text;             // what the design gives no colour of its own
    Rgb base;             // a text box
    Rgb highlight;        // a chosen menu item, selected text, the active title bar
    Rgb highlightedText;
    Rgb disabledText;     // greyed text, whatever colour it had
    Rgb inactiveTitle;    // a title bar of a window not active
    Rgb inactiveTitleText;
    Rgb link;             // the help page's links
    Rgb visitedLink;
};

inline constexpr Palette kPalette{
    .face = kWindowFace,
    .light = kWhite,
    .shadow = {128, 128, 128},
    .dark = {64, 64, 64},
    .text = kBlack,
    .base = kWhite,
    .highlight = {0, 0, 128},
    .highlightedText = kWhite,
    .disabledText = {128, 128, 128},
    // Dark enough that its caption reads as well as the active one's.
    .inactiveTitle = {104, 104, 104},
    .inactiveTitleText = kWhite,
    .link = {0, 0, 255},
    .visitedLink = {128, 0, 128},
};

}  // namespace varnaga::presentation
