/*
 * Turns window and control designs from twips into whole logical pixels, with LineEndsOf feeding
 * ControlRect, and HasMenu telling ContentSize whether a menu bar's allowance comes off.
 */
#include "presentation/metrics.h"

#include <algorithm>
#include <cstdlib>

namespace varnaga::presentation {

bool HasMenu(const WindowDesign& design) {
    return std::any_of(design.controls.begin(), design.controls.end(),
                       [](const ControlDesign& c) { return c.kind == ControlKind::MenuItem; });
}

Rect ControlRect(const ControlDesign& d) {
    if (d.kind == ControlKind::Line) {
        const LineEnds ends = LineEndsOf(d);
        // Lines may run either way; the 1 added counts both end pixels, so ends 10 and 14 give 5.
        return {std::min(ends.x1, ends.x2), std::min(ends.y1, ends.y2), std::abs(ends.x2 - ends.x1) + 1,
                std::abs(ends.y2 - ends.y1) + 1};
    }
    return {PixelsFromTwips(d.left), PixelsFromTwips(d.top), PixelsFromTwips(d.width), PixelsFromTwips(d.height)};
}

LineEnds LineEndsOf(const ControlDesign& d) {
    return {PixelsFromTwips(d.left), PixelsFromTwips(d.top), PixelsFromTwips(d.Right()), PixelsFromTwips(d.Bottom())};
}

Size ContentSize(const WindowDesign& design) {
    int width = PixelsFromTwips(design.width) - kFrameAllowance;
    int height = PixelsFromTwips(design.height) - kTitleAllowance - (HasMenu(design) ? kMenuBarAllowance : 0);
    for (const ControlDesign& c : design.controls) {
        // Controls inside a frame are measured from that frame, so only those straight on the
        // content can widen it.
        if (c.parent != nullptr || c.kind == ControlKind::MenuItem || c.StoresOnly()) continue;
        width = std::max(width, PixelsFromTwips(std::max(c.left, c.Right())) + 1);
        height = std::max(height, PixelsFromTwips(std::max(c.top, c.Bottom())) + 1);
    }
    return {width, height};
}

}  // namespace varnaga::presentation
