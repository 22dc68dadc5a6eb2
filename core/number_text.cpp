#include "core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/decimal_conversion.h"

namespace varnaga {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

bool IsDroppedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the text as if its blanks were not there.
class BlankFreeCursor {
public:
    explicit BlankFreeCursor(std::string_view text) : text_(text) { SkipBlanks(); }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Advance() {
        ++pos_;
        SkipBlanks();
    }

private:
    void SkipBlanks() {
        while (pos_ < text_.size() && IsDroppedBlank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

int DigitValue(char c, int radix) {
    int value = -1;
    if (IsDigit(c)) value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < radix ? value : -1;
}

// What a reading found: the value, and whether the number took the whole
// text (blanks aside) and held at least one digit.
struct Reading {
    double value = 0;
    bool whole = false;
};

Reading ReadRadixWhole(BlankFreeCursor& cursor, int radix) {
    double value = 0;
    bool anyDigit = false;
    for (int digit; (digit = DigitValue(cursor.Peek(), radix)) >= 0; cursor.Advance()) {
        value = value * radix + digit;
        anyDigit = true;
    }
    return {std::isinf(value) ? kLargest : value, anyDigit && cursor.AtEnd()};
}

// Whole numbers of up to 15 digits are exact doubles.
constexpr std::size_t kExactDigits = 15;

constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Gathers the longest leading decimal number. Up to 15 significant digits
// and a small exponent are computed here at once (both factors are exact
// doubles, so one multiplication or division rounds correctly); anything
// longer takes the exact conversion. Digits beyond the first 40 are counted
// into the exponent, so a very long text still reads as its value.
class DecimalCollector {
public:
    void Sign(char c) { negative_ = c == '-'; }
    void MantissaDigit(char c, bool afterPoint) {
        hasDigit_ = true;
        if (c == '0' && significant_ == 0) {
            if (afterPoint) --exponentShift_;
            return;
        }
        if (significant_ < kMaxSignificant) {
            Put(c);
            if (significant_ < kExactDigits) mantissa_ = mantissa_ * 10 + static_cast<std::uint64_t>(c - '0');
            ++significant_;
            if (afterPoint) --exponentShift_;
        } else if (!afterPoint) {
            ++exponentShift_;
        }
    }
    bool HasDigit() const { return hasDigit_; }

    double Value(bool negativeExponent, std::int64_t exponent) {
        if (significant_ == 0) return 0;
        const std::int64_t total = exponentShift_ + (negativeExponent ? -exponent : exponent);
        const std::int64_t exactReach = static_cast<std::int64_t>(kExactPowersOfTen.size()) - 1;
        if (significant_ <= kExactDigits && total >= -exactReach && total <= exactReach) {
            double value = static_cast<double>(mantissa_);
            value = total >= 0 ? value * kExactPowersOfTen[static_cast<std::size_t>(total)]
                               : value / kExactPowersOfTen[static_cast<std::size_t>(-total)];
            return negative_ ? -value : value;
        }
        const double value = NearestDouble(std::string_view(digits_.data(), significant_), total);
        return negative_ ? -value : value;
    }

private:
    static constexpr std::size_t kMaxSignificant = 40;
    void Put(char c) { digits_[significant_] = c; }

    std::array<char, kMaxSignificant> digits_{};
    std::size_t significant_ = 0;
    std::uint64_t mantissa_ = 0;
    std::int64_t exponentShift_ = 0;
    bool negative_ = false;
    bool hasDigit_ = false;
};

Reading ReadDecimal(BlankFreeCursor& cursor) {
    DecimalCollector number;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        number.Sign(cursor.Peek());
        cursor.Advance();
    }
    for (; IsDigit(cursor.Peek()); cursor.Advance()) number.MantissaDigit(cursor.Peek(), false);
    if (cursor.Peek() == '.') {
        cursor.Advance();
        for (; IsDigit(cursor.Peek()); cursor.Advance()) number.MantissaDigit(cursor.Peek(), true);
    }
    if (!number.HasDigit()) return {};

    // A marker without digits after it is not part of the number: "1E" reads
    // as 1 with a letter left over.
    bool whole = cursor.AtEnd();
    bool negativeExponent = false;
    std::int64_t exponent = 0;
    char marker = cursor.Peek();
    if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
        cursor.Advance();
        if (cursor.Peek() == '+' || cursor.Peek() == '-') {
            negativeExponent = cursor.Peek() == '-';
            cursor.Advance();
        }
        // Saturating: an exponent this large already overflows or vanishes.
        constexpr std::int64_t kExponentCap = 100000;
        bool exponentDigit = false;
        for (; IsDigit(cursor.Peek()); cursor.Advance()) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (cursor.Peek() - '0');
            exponentDigit = true;
        }
        whole = exponentDigit && cursor.AtEnd();
    }
    return {number.Value(negativeExponent, exponent), whole};
}

// Nearly every figure of the game is a plain whole number, "-70" or "325":
// read those without the general scan.
bool ReadPlainWhole(std::string_view text, double& value) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > kExactDigits) return false;
    std::int64_t whole = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        whole = whole * 10 + (c - '0');
    }
    value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    return true;
}

Reading Read(std::string_view text) {
    if (double value = 0; ReadPlainWhole(text, value)) return {value, true};
    BlankFreeCursor cursor(text);
    if (cursor.Peek() == '&') {
        cursor.Advance();
        char kind = cursor.Peek();
        if (kind == 'H' || kind == 'h') {
            cursor.Advance();
            return ReadRadixWhole(cursor, 16);
        }
        if (kind == 'O' || kind == 'o') {
            cursor.Advance();
            return ReadRadixWhole(cursor, 8);
        }
        return {};
    }
    return ReadDecimal(cursor);
}

constexpr double kPlainDigitsLimit = 1e15;

}  // namespace

double NumberFromText(std::string_view text) { return Read(text).value; }

std::optional<double> TypedNumber(std::string_view text) {
    const Reading reading = Read(text);
    if (!reading.whole) return std::nullopt;
    return reading.value;
}

namespace {

std::string WholeText(double value) {
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                   static_cast<std::int64_t>(value));
    (void)ec;
    return std::string(buffer.data(), end);
}

// The exponent of the game's figures is spelt with a capital and at least
// two digits: "1E+15", "1.7976931348623157E+308".
std::string ExponentText(int exponent) {
    const int magnitude = std::abs(exponent);
    return std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

std::string ScientificText(bool negative, const DecimalDigits& number) {
    std::string text = negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) text += "." + number.digits.substr(1);
    return text + ExponentText(number.exponent);
}

std::string WithoutTrailingZeros(std::string digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// "%.15g" without the locale, for magnitudes from 1 up: the point after the
// whole digits, or an exponent once rounding reaches 1E15.
std::string SignificantText(double value) {
    DecimalDigits number = RoundedDigits(std::fabs(value), 15);
    number.digits = WithoutTrailingZeros(number.digits);
    if (number.exponent >= 15) return ScientificText(value < 0, number);
    const std::size_t wholeDigits = static_cast<std::size_t>(number.exponent) + 1;
    if (number.digits.size() < wholeDigits) number.digits.resize(wholeDigits, '0');
    std::string text = value < 0 ? "-" : "";
    text += number.digits.substr(0, wholeDigits);
    if (number.digits.size() > wholeDigits) text += "." + number.digits.substr(wholeDigits);
    return text;
}

// 1E15 and above: the fewest digits that read back as exactly this value,
// "1.999999999999998E+15", so the sum of two large hires stays exact.
std::string HugeText(double value) { return ScientificText(value < 0, ShortestDigits(std::fabs(value))); }

// A fraction below 1 in plain digits, "0.00000762939453125": its 15
// significant digits behind "0." and zeros.
std::string SmallFractionText(double value) {
    const DecimalDigits number = RoundedDigits(std::fabs(value), 15);
    // Rounding to 15 digits can carry a value such as 0.9999999999999999 up to 1.
    if (number.exponent >= 0) return SignificantText(value);
    std::string text = value < 0 ? "-0." : "0.";
    text.append(static_cast<std::size_t>(-number.exponent - 1), '0');
    return text + WithoutTrailingZeros(number.digits);
}

}  // namespace

std::string TextFromNumber(double value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) value = value < 0 ? -kLargest : kLargest;
    if (value == 0) return "0";
    if (std::fabs(value) < kPlainDigitsLimit && std::trunc(value) == value) return WholeText(value);
    if (std::fabs(value) < 1) return SmallFractionText(value);
    if (std::fabs(value) < kPlainDigitsLimit) return SignificantText(value);
    return HugeText(value);
}

}  // namespace varnaga
