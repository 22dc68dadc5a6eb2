#include "core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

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
// and a small exponent are computed exactly here (both factors are exact
// doubles, so one multiplication or division rounds correctly); anything
// longer goes to from_chars. Digits beyond the buffer are counted into the
// exponent, so a very long text still reads as its value.
class DecimalCollector {
public:
    void Sign(char c) {
        if (c == '-') {
            negative_ = true;
            Put(c);
        }
    }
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
        return ValueFromText(total);
    }

private:
    static constexpr std::size_t kMaxSignificant = 40;
    void Put(char c) { buffer_[length_++] = c; }

    double ValueFromText(std::int64_t total) {
        Put('e');
        auto [end, ec] = std::to_chars(buffer_.data() + length_, buffer_.data() + buffer_.size(), total);
        (void)ec;
        double value = 0;
        auto result = std::from_chars(buffer_.data(), end, value);
        if (result.ec == std::errc::result_out_of_range) {
            if (total < 0) return negative_ ? -0.0 : 0.0;
            return negative_ ? -kLargest : kLargest;
        }
        return value;
    }

    std::array<char, 80> buffer_{};
    std::size_t length_ = 0;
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

// The exponent of the game's figures is spelt with a capital: "1E+15".
std::string WithCapitalExponent(const char* begin, const char* end) {
    std::string text(begin, end);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

// "%.15g" without the locale.
std::string SignificantText(double value) {
    std::array<char, 40> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, 15);
    (void)ec;
    return WithCapitalExponent(buffer.data(), end);
}

// 1E15 and above: the fewest digits that read back as exactly this value,
// "1.999999999999998E+15", so the sum of two large hires stays exact.
std::string HugeText(double value) {
    std::array<char, 40> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    (void)ec;
    return WithCapitalExponent(buffer.data(), end);
}

// A fraction below 1 in plain digits, "0.00000762939453125": the 15
// significant digits of its scientific form, moved behind "0." and zeros.
std::string SmallFractionText(double value) {
    std::array<char, 40> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::scientific, 14);
    (void)ec;
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t marker = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + marker + 1 + (scientific[marker + 1] == '+'), end, exponent);
    // Rounding to 15 digits can carry a value such as 0.9999999999999999 up to 1.
    if (exponent >= 0) return SignificantText(value);

    std::string digits;
    for (char c : scientific.substr(0, marker)) {
        if (IsDigit(c)) digits += c;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = value < 0 ? "-0." : "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    return text + digits;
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
