#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnaga {

// Exact conversions between decimal digits and doubles, the same on every
// compiler and C++ library: correctly rounded, ties to the even neighbour.

// The double nearest to DIGITS x 10^EXPONENT, where DIGITS is a whole number
// without leading zeros. Beyond the largest double it gives the largest double.
double NearestDouble(std::string_view digits, std::int64_t exponent);

// A positive value as DIGITS[0].DIGITS[1]... x 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// COUNT significant digits of a positive finite value, rounded ("%.*e").
DecimalDigits RoundedDigits(double value, int count);

// The fewest digits that read back as exactly this positive finite value;
// of two such, the one nearer the value.
DecimalDigits ShortestDigits(double value);

}  // namespace varnaga
