#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/control.h"
#include "presentation/faces.h"
#include "presentation/metrics.h"

namespace varnaga::presentation {

// One line of a text as it is drawn: its letters, where it starts and where
// its baseline runs, in pixels from the control's corner.
struct TextLine {
    std::string text;
    double x = 0;
    double top = 0;
    double baseline = 0;
    double width = 0;
    // The line ends where a blank was: read on, the text has a space there.
    bool blankAfter = false;
};

// A text laid out: the face and size it is drawn in after fitting, and its
// lines. Every edition draws each line where it is told and breaks nothing
// itself, so the same text breaks the same way in all of them.
struct TextBlock {
    Face face = Face::SansRegular;
    int pixels = 11;
    bool underline = false;
    // The design's face would not fit: a narrower face, or a smaller size.
    bool narrowed = false;
    bool shrunk = false;
    double ascent = 0;
    double descent = 0;
    int linePitch = 0;
    std::vector<TextLine> lines;
    // The whole text as shown, its lines unbroken: a caption without its
    // access key's mark.
    std::string shown;
    // The underlined access key: its line, and where it is in that line in
    // UTF-16 units; a line of -1 where the caption has none.
    int accessKeyLine = -1;
    std::size_t accessKeyColumn = 0;
    // Where that letter is drawn on its line, from the line's start.
    double accessKeyX = 0;
};

enum class Wrap { Lines, Words };
enum class VerticalAlignment { Top, Centre };

// How a text is set in its room (a box inside the control).
struct TextSetting {
    Font font{};
    Rect room{};
    Alignment alignment = Alignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Wrap wrap = Wrap::Lines;
    // Narrowed or shrunk until the whole text fits the room, never below
    // the smallest size.
    bool fit = false;
    int smallestPixels = 6;
    // A text hanging from the top may reach a pixel or two lower than its
    // room: what must fit below the last baseline is its letters' own depth
    // ("325" has none, "р" some), not the whole descent of the face.
    bool depthAllowance = false;
};

// `text` is shown as it is; `accessKey` is the place of the underlined
// letter in it, counted in letters, or npos.
TextBlock LayOutText(const TextSetting& setting, std::u32string_view text,
                     std::size_t accessKey = std::u32string_view::npos);

// The width of a line set on one line, in whole pixels as the desktop
// rounds it.
int OneLineWidth(const Font& font, std::u32string_view text);

// Where a screen lays a control out anew: the size of its box and of its
// text before fitting, which fitting takes no smaller than legible.
struct TextRoom {
    Size box;
    int pixels = 0;
    friend constexpr bool operator==(TextRoom, TextRoom) = default;
};

// How a control of the design shows `text`, its caption or text as the
// model holds it: a label wraps at words and shrinks to fit; a button's or
// an option's caption stays on one line where it fits, else breaks at words
// (a price with its dash) and shrinks; a frame's caption is one line on its
// edge. In the design's box and font, or in a room a screen gave it. Kept
// for the run, as the same texts come back every day.
TextBlock ControlText(const ControlDesign& design, std::string_view text, const TextRoom* room = nullptr);

// The caption as a button or an option breaks it: a dash between blanks
// never starts a line, and a price stays with its dash, so that "… Веры -
// $150" leaves the dash alone at neither end of a line. Only the blanks
// around the dash change, to ones that do not break, and a price's dash to
// one that does not either, drawn alike. Each letter keeps its place.
std::u32string PricesKeptWhole(std::u32string_view caption);

}  // namespace varnaga::presentation
