#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnaga {

// The game keeps every figure as the text its label shows. These two helpers
// are the only way between that text and a number.

// Lenient reading: blanks, tabs and line feeds are dropped, "&H"/"&O" start a
// hexadecimal/octal whole number, otherwise the longest leading decimal number
// (sign, digits, full stop, exponent with E or D) is read; no digits give 0.
// A number too large for a double reads as the largest finite double with its
// sign, so a field can never come to hold infinity.
double NumberFromText(std::string_view text);

// A number the player typed, as the rules that take one see it: the value
// when the whole text (blanks aside) is one number as NumberFromText reads
// it, with at least one digit and nothing after it, of any size: a reading
// beyond the largest double is the largest double, as NumberFromText gives.
std::optional<double> TypedNumber(std::string_view text);

// Shortest text that reads back: whole values as plain digits, fractions with
// at most 15 significant digits and a full stop, "0.00000762939453125" below 1.
// Only magnitudes of 1E15 and above are written with an exponent, with as
// many digits as it takes to read back exactly: "1E+15", "1.999999999999998E+15". Infinities are written as the largest finite
// double and NaN as "0": no field ever shows "inf" or "nan".
std::string TextFromNumber(double value);

}  // namespace varnaga
