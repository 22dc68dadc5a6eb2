#pragma once

#include "core/window.h"

namespace varnaga::presentation {

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// What the desktop the game was drawn on added around a window's content:
// the design's outer sizes include them.
inline constexpr int kFrameAllowance = 8;
inline constexpr int kTitleAllowance = 30;
inline constexpr int kMenuBarAllowance = 20;

// The menu bar as it is drawn: its items one after another from the left,
// each its caption with room on either side.
inline constexpr int kMenuBarHeight = 18;
inline constexpr int kMenuBarFirstItem = 6;
inline constexpr int kMenuBarItemGap = 6;
inline constexpr int kMenuBarItemPadding = 4;

// A button's caption keeps clear of its edge; an option's starts after its mark.
inline constexpr int kButtonCaptionInset = 1;
inline constexpr int kOptionCaptionLeft = 20;
inline constexpr int kOptionMarkSide = 14;
// A frame's caption sits on its top edge, this far from its left.
inline constexpr int kFrameCaptionLeft = 8;
// A label's text keeps this far from each edge it grows towards, so that
// "число" never touches the day beside it, nor "100" its "%".
inline constexpr int kLabelGap = 1;

// What a finger and an eye need of a phone or a tablet: a control answers a
// tap within a square this big, and no text is smaller.
inline constexpr int kTapTarget = 44;
inline constexpr int kLegiblePixels = 12;

// Twips to logical pixels: 15 twips to a pixel at 96 dpi.
constexpr int PixelsFromTwips(int twips) { return twips / 15; }

bool HasMenu(const WindowDesign& design);

// The control's box in its parent (the window's content or its frame).
Rect ControlRect(const ControlDesign& design);

// A line runs from (x1, y1) to (x2, y2) of its parent.
struct LineEnds {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};
LineEnds LineEndsOf(const ControlDesign& design);

// The window's content in logical pixels: the design's outer size less the
// frame, the title bar and the menu bar, but never smaller than its
// controls need.
Size ContentSize(const WindowDesign& design);

}  // namespace varnaga::presentation
