/*
 * Turns the engine's UTF-8 bytes into letters, one code point each, and back, and tells where a
 * letter falls in UTF-16. Letters walks the bytes by the length Decoded reports, which is at least
 * one, so the walk ends on malformed text too. Nothing is kept between calls.
 */
#include "presentation/utf.h"

namespace varnaga::presentation {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The letter that starts at `at` and how many bytes it takes.
std::pair<char32_t, std::size_t> Decoded(std::string_view text, std::size_t at) {
    // Through unsigned char, since a plain char may be signed and a byte of 0x80 or more would
    // then compare as negative.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return {kReplacement, 1};
    // The shift leaves the lead's own bits: five of a two-byte letter, four of three, three of
    // four. Bytes D0 B3 give 0x10, then 0x10 << 6 | 0x33, which is U+0433.
    char32_t letter = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        // Only the lead is given up, so the byte that broke the sequence is read again as a
        // possible start.
        if ((next & 0xC0) != 0x80) return {kReplacement, 1};
        letter = (letter << 6) | (next & 0x3F);
    }
    // Two-byte letters need no such check: their lead starts at 0xC2, so the least they spell is
    // 0x80.
    const bool overlong = (length == 3 && letter < 0x800) || (length == 4 && letter < 0x10000);
    if (overlong || letter > 0x10FFFF || (letter >= 0xD800 && letter < 0xE000)) return {kReplacement, 1};
    return {letter, length};
}

}  // namespace

std::u32string Letters(std::string_view text) {
    std::u32string letters;
    letters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [letter, length] = Decoded(text, at);
        letters += letter;
        at += length;
    }
    return letters;
}

std::string Utf8(std::u32string_view letters) {
    std::string text;
    text.reserve(letters.size() * 2);
    for (char32_t c : letters) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::size_t Utf16Offset(std::u32string_view letters, std::size_t index) {
    std::size_t offset = 0;
    // Letters above U+FFFF take a surrogate pair. An index past the end gives the length of the
    // whole.
    for (std::size_t i = 0; i < index && i < letters.size(); ++i) offset += letters[i] >= 0x10000 ? 2 : 1;
    return offset;
}

}  // namespace varnaga::presentation
