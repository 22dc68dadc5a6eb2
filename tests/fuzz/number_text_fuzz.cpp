// Any bytes as the text of a figure, and any eight of them as a number: the
// readings never fail, never give infinity or NaN, and what TextFromNumber
// writes reads back to 15 significant digits and writes the same again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool IsWrittenCharacter(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'E' || c == '+'; }

void CheckWriting(double value) {
    const std::string text = varnaga::TextFromNumber(value);
    Require(!text.empty());
    for (char c : text) Require(IsWrittenCharacter(c));
    if (!std::isfinite(value)) return;
    // Below 1E15 a figure is written in plain digits.
    Require((text.find('E') == std::string::npos) == (std::fabs(value) < 1e15) || text == "1E+15" || text == "-1E+15");

    const double back = varnaga::NumberFromText(text);
    Require(std::isfinite(back));
    // Half a unit in the 15th significant digit, and the rounding of the read.
    const double magnitude = std::fabs(value);
    const double ulp = std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    const double tolerance = 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) - 14) * (1 + 1e-9) + 2 * ulp;
    Require(std::fabs(back - value) <= tolerance);
    Require(varnaga::TextFromNumber(back) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double read = varnaga::NumberFromText(text);
    Require(std::isfinite(read));
    CheckWriting(read);

    if (auto typed = varnaga::TypedNumber(text)) {
        Require(std::isfinite(*typed));
        Require(*typed == read);
    }

    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        CheckWriting(raw);
    }
    return 0;
}
