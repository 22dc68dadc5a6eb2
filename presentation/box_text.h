#pragma once

#include <string>
#include <string_view>

namespace varnaga::presentation {

// A box's text as it is shown. A box names the stake as the player typed it,
// and a paste can make that a megabyte: laid out whole, the box would take
// seconds, so past a few screenfuls it shows the beginning and "…". A run of
// letters with no blank longer than a line may break anywhere after its
// first forty (a zero-width space marks each place), so the box keeps its width.
std::string BoxText(std::string_view text);

}  // namespace varnaga::presentation
