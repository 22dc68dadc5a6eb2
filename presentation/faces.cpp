#include "presentation/faces.h"

#include <cmath>
#include <cstring>

namespace varnaga::presentation {

namespace {

enum class Family { Sans, Narrow, Serif };

// The slot machine's big number ("Memo") is a bold sans; the signature
// ("Persia") a serif.
bool IsSerifFamily(const char* family) {
    return std::strcmp(family, kSerif) == 0 || std::strcmp(family, "Persia") == 0;
}

Family FamilyOf(Face face) {
    switch (face) {
        case Face::SansRegular:
        case Face::SansBold:
        case Face::SansItalic:
        case Face::SansBoldItalic: return Family::Sans;
        case Face::NarrowRegular:
        case Face::NarrowBold:
        case Face::NarrowItalic:
        case Face::NarrowBoldItalic: return Family::Narrow;
        case Face::SerifRegular:
        case Face::SerifBold: return Family::Serif;
    }
    return Family::Sans;
}

Face InFamily(Family family, bool bold, bool italic) {
    switch (family) {
        case Family::Sans:
            return bold ? (italic ? Face::SansBoldItalic : Face::SansBold) : (italic ? Face::SansItalic : Face::SansRegular);
        case Family::Narrow:
            return bold ? (italic ? Face::NarrowBoldItalic : Face::NarrowBold)
                        : (italic ? Face::NarrowItalic : Face::NarrowRegular);
        // The game sets no serif text in italics.
        case Family::Serif: return bold ? Face::SerifBold : Face::SerifRegular;
    }
    return Face::SansRegular;
}

}  // namespace

bool IsBold(Face face) {
    return face == Face::SansBold || face == Face::SansBoldItalic || face == Face::NarrowBold ||
           face == Face::NarrowBoldItalic || face == Face::SerifBold;
}

bool IsItalic(Face face) {
    return face == Face::SansItalic || face == Face::SansBoldItalic || face == Face::NarrowItalic ||
           face == Face::NarrowBoldItalic;
}

bool IsNarrow(Face face) { return FamilyOf(face) == Family::Narrow; }

Face WithWeight(Face face, bool bold, bool italic) { return InFamily(FamilyOf(face), bold, italic); }

Face FaceOf(const Font& font) {
    return InFamily(IsSerifFamily(font.family) ? Family::Serif : Family::Sans, font.bold, font.italic);
}

std::optional<Face> NarrowerFace(Face face) {
    if (FamilyOf(face) != Family::Sans) return std::nullopt;
    return InFamily(Family::Narrow, IsBold(face), IsItalic(face));
}

const char* FamilyName(Face face) {
    switch (FamilyOf(face)) {
        case Family::Sans: return "Liberation Sans";
        case Family::Narrow: return "Liberation Sans Narrow";
        case Family::Serif: return "Liberation Serif";
    }
    return "Liberation Sans";
}

int PixelsFromPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace varnaga::presentation
