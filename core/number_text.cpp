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

double ReadRadixWhole(BlankFreeCursor& cursor, int radix) {
    double value = 0;
    for (int digit; (digit = DigitValue(cursor.Peek(), radix)) >= 0; cursor.Advance()) {
        value = value * radix + digit;
    }
    return std::isinf(value) ? kLargest : value;
}

// Copies the longest leading decimal number into a buffer that from_chars
// understands. Digits beyond the buffer are counted into the exponent, so a
// very long text still reads as its value to double precision.
class DecimalCollector {
public:
    void Sign(char c) {
        if (c == '-') Put(c);
    }
    void MantissaDigit(char c, bool afterPoint) {
        hasDigit_ = true;
        if (c == '0' && significant_ == 0) {
            if (afterPoint) --exponentShift_;
            return;
        }
        if (significant_ < kMaxSignificant) {
            Put(c);
            ++significant_;
            if (afterPoint) --exponentShift_;
        } else if (!afterPoint) {
            ++exponentShift_;
        }
    }
    bool HasDigit() const { return hasDigit_; }

    double Value(bool negativeExponent, std::int64_t exponent) {
        if (significant_ == 0) return 0;
        std::int64_t total = exponentShift_ + (negativeExponent ? -exponent : exponent);
        Put('e');
        auto [end, ec] = std::to_chars(buffer_.data() + length_, buffer_.data() + buffer_.size(), total);
        (void)ec;
        double value = 0;
        auto result = std::from_chars(buffer_.data(), end, value);
        if (result.ec == std::errc::result_out_of_range) {
            bool negative = buffer_[0] == '-';
            bool tooSmall = total < 0;
            if (tooSmall) return negative ? -0.0 : 0.0;
            return negative ? -kLargest : kLargest;
        }
        return value;
    }

private:
    static constexpr int kMaxSignificant = 40;
    void Put(char c) { buffer_[length_++] = c; }

    std::array<char, 80> buffer_{};
    std::size_t length_ = 0;
    int significant_ = 0;
    std::int64_t exponentShift_ = 0;
    bool hasDigit_ = false;
};

double ReadDecimal(BlankFreeCursor& cursor) {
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
    if (!number.HasDigit()) return 0;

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
        for (; IsDigit(cursor.Peek()); cursor.Advance()) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (cursor.Peek() - '0');
        }
    }
    return number.Value(negativeExponent, exponent);
}

}  // namespace

double NumberFromText(std::string_view text) {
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
        return 0;
    }
    return ReadDecimal(cursor);
}

namespace {

constexpr double kPlainDigitsLimit = 1e15;

std::string WholeText(double value) {
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                   static_cast<std::int64_t>(value));
    (void)ec;
    return std::string(buffer.data(), end);
}

// "%.15g" without the locale, with the exponent spelt "E+15".
std::string SignificantText(double value) {
    std::array<char, 40> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, 15);
    (void)ec;
    std::string text(buffer.data(), end);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace

std::string TextFromNumber(double value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) value = value < 0 ? -kLargest : kLargest;
    if (value == 0) return "0";
    if (std::fabs(value) < kPlainDigitsLimit && std::trunc(value) == value) return WholeText(value);
    return SignificantText(value);
}

}  // namespace varnaga
