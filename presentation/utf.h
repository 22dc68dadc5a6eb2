#pragma once

#include <string>
#include <string_view>

namespace varnaga::presentation {

// The engine's texts are UTF-8; the layout counts letters. A byte that is
// not UTF-8 stands for itself, as the replacement character.
std::u32string Letters(std::string_view text);
std::string Utf8(std::u32string_view letters);
// Where the letter at `index` starts in UTF-16, which both toolkits count in.
std::size_t Utf16Offset(std::u32string_view letters, std::size_t index);

}  // namespace varnaga::presentation
