#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/window.h"
#include "presentation/metrics.h"
#include "presentation/text_layout.h"

namespace varnaga::presentation {

// The screen the game is played on, in logical pixels, and whether it is
// pointed at with a finger.
struct Screen {
    int width = 0;
    int height = 0;
    bool touch = false;
    friend constexpr bool operator==(Screen, Screen) = default;
};

// How the windows stand on a screen:
// - as designed, side by side as on a desktop: a mouse, and room for them;
// - scaled: as designed, one at a time, made larger as a whole until every
//   text is legible and every control answers a tap within a square of
//   kTapTarget (a tablet);
// - narrow: one at a time, each window's controls laid out anew for the
//   screen in the cells of its narrow design, in sizes a thumb can use (a
//   phone, or wherever the design does not fit).
enum class Arrangement { Designed, Scaled, Narrow };

struct ScreenFit {
    Arrangement arrangement = Arrangement::Designed;
    double scale = 1;
    // What a window shown alone has for its menu bar and content, below
    // its title bar.
    Size room;
    friend bool operator==(const ScreenFit&, const ScreenFit&) = default;
};

// A window shown alone has a title bar this high, with its close box and
// its way back to the main window each a square as high.
inline constexpr int kTouchTitleBar = kTapTarget;
// A scaled window keeps this far from the screen's edges.
inline constexpr int kScaledMargin = 8;
// A window is never scaled larger than this.
inline constexpr double kScaledMost = 2;

// One arrangement for every window, so that they all look alike: as
// designed where a mouse has room; scaled where every window's design
// reaches the legible size and the taps' squares at the scale that fits
// the largest of them; else narrow.
ScreenFit FitFor(std::span<Window* const> windows, Screen screen);

// A control as a screen places it.
struct Placement {
    // In its parent (the content, its frame, or for a menu bar item the bar).
    Rect box;
    Rect inContent;
    LineEnds ends;
    // Where its text is laid out anew: the size of the box and of the text
    // before fitting. None where the design's stands.
    bool laidAnew = false;
    TextRoom room;
    // The square (or more) where it answers a tap, in the content, or for a
    // menu bar item in the bar; empty where the control takes no tap.
    Rect tap;
};

struct ScreenLayout {
    Size content;
    int menuBarHeight = 0;
    // An item of an opened menu: its height, and its text's size.
    int menuItemHeight = 0;
    // Every control by its index, menu items and controls not drawn
    // included (those with an empty box).
    std::vector<Placement> controls;
};

// The window's controls placed for the screen: the design's places as they
// are, or its narrow cells laid out in the room. The same for the whole
// run, whatever the controls show: a text is fitted into its place.
const ScreenLayout& LayOutFor(const Window& window, const ScreenFit& fit);

// Whether a tap on the control does anything of the game's: a button, an
// option, a text box, a menu item, or a picture or label with a rule.
bool TakesTaps(const Window& window, std::size_t index);

// The window's narrow layout in a room of that size, its taps as its boxes.
ScreenLayout NarrowLayout(const Window& window, Size room);

// The window laid out on the screen as text, one line a control (its box
// in the content and, where it is larger, its tap's square), for a reader
// and a test to see.
std::string Described(const Window& window, const ScreenFit& fit);

// The squares where the window's controls answer a tap when it is drawn at
// `scale`: each control's box grown to kTapTarget on screen, clear of every
// other's; false where the design leaves no room for them.
bool GrowTaps(const Window& window, double scale, ScreenLayout& layout);

}  // namespace varnaga::presentation
