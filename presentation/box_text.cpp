#include "presentation/box_text.h"

#include "presentation/utf.h"

namespace varnaga::presentation {

namespace {

constexpr std::size_t kLongest = 1000;
constexpr std::size_t kLongestRun = 40;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kEllipsis = 0x2026;

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x3000; }

}  // namespace

std::string BoxText(std::string_view text) {
    std::u32string whole = Letters(text);
    const bool cut = whole.size() > kLongest;
    if (cut) whole.resize(kLongest);
    std::u32string shown;
    shown.reserve(whole.size() + whole.size() / kLongestRun + 1);
    std::size_t run = 0;
    for (char32_t c : whole) {
        run = IsBlank(c) ? 0 : run + 1;
        if (run > kLongestRun) {
            shown += kZeroWidthSpace;
            run = 1;
        }
        shown += c;
    }
    if (cut) shown += kEllipsis;
    return Utf8(shown);
}

}  // namespace varnaga::presentation
