#pragma once

#include <span>
#include <string_view>

namespace varnaga::presentation {

// The faces both editions draw with. The order is the table's.
enum class Face {
    SansRegular,
    SansBold,
    SansItalic,
    SansBoldItalic,
    NarrowRegular,
    NarrowBold,
    NarrowItalic,
    NarrowBoldItalic,
    SerifRegular,
    SerifBold,
};

struct KernPair {
    char32_t first;
    char32_t second;
    short value;
};

// One face's measures in its own units: what the game needs to know where
// a text ends, read from the font files (tools/face-metrics.py).
struct FaceMetrics {
    const char* file;
    int unitsPerEm;
    int ascent;
    int descent;
    int lineGap;
    int averageWidth;
    std::span<const char32_t> letters;  // ascending
    std::span<const short> advances;    // by letter; -1 where the face lacks it
    std::span<const short> depths;      // by letter: how far it reaches below the baseline
    std::span<const short> extents;     // by letter: where its ink ends on the right
    std::span<const KernPair> kerning;  // ascending by pair
};

extern const FaceMetrics kFaceMetrics[10];

inline const FaceMetrics& MetricsOf(Face face) { return kFaceMetrics[static_cast<int>(face)]; }

// The width of a line of text at a pixel size, kerned as the faces kern it.
// A letter the face lacks is as wide as the face's average letter.
double LineWidth(Face face, double pixels, std::u32string_view text);

// How far the last letter's ink runs past the end of the line, counted to
// the pixel it reaches: a line breaks before a word that runs into the
// room's edge by so much.
double Overhang(Face face, double pixels, std::u32string_view text);

// How far the text's letters reach below the baseline, in pixels ("325"
// not at all, "р" some).
double Depth(Face face, double pixels, std::u32string_view text);

}  // namespace varnaga::presentation
