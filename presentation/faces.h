#pragma once

#include <optional>

#include "core/control.h"
#include "presentation/face_metrics.h"

namespace varnaga::presentation {

// The design's Windows fonts are drawn in the Liberation faces, their metric
// twins, which carry Cyrillic: every edition draws the same letters in the
// same places. Sizes are whole pixels, so text keeps its place in the twips grid.
Face FaceOf(const Font& font);
Face WithWeight(Face face, bool bold, bool italic);
// The same face a step narrower, for a text too wide for its box at the
// design's size; none where the family has no narrower face.
std::optional<Face> NarrowerFace(Face face);

bool IsBold(Face face);
bool IsItalic(Face face);
bool IsNarrow(Face face);
// The family's name as the font files give it ("Liberation Sans Narrow").
const char* FamilyName(Face face);

int PixelsFromPoints(double points);

// What the design gives no font of its own is set in this one: menus,
// message boxes, title bars.
inline constexpr Font kInterfaceFont{};

}  // namespace varnaga::presentation
