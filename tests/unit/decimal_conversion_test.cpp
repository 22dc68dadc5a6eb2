// The game's own decimal conversions against the C++ library's
// std::to_chars/std::from_chars, digit for digit: the browser build has no
// floating-point charconv and must write and read every figure the same.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/decimal_conversion.h"

namespace varnaga {
namespace {

double FromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The library's scientific text, "1.5e+20", as digits and exponent.
DecimalDigits LibraryDigits(const char* begin, const char* end) {
    const std::string text(begin, end);
    const std::size_t marker = text.find('e');
    DecimalDigits number;
    for (char c : text.substr(0, marker)) {
        if (c != '.') number.digits += c;
    }
    number.exponent = std::stoi(text.substr(marker + 1));
    return number;
}

DecimalDigits LibraryShortest(double value) {
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    EXPECT_EQ(ec, std::errc());
    return LibraryDigits(buffer, end);
}

DecimalDigits LibraryRounded(double value, int count) {
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, count - 1);
    EXPECT_EQ(ec, std::errc());
    return LibraryDigits(buffer, end);
}

// from_chars leaves the value alone out of range: the game reads those as
// the largest double or zero.
double LibraryNearest(const std::string& digits, std::int64_t exponent) {
    const std::string text = digits + "e" + std::to_string(exponent);
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) return exponent < 0 ? 0 : std::numeric_limits<double>::max();
    return value;
}

void ExpectSameWriting(double value) {
    const DecimalDigits shortest = ShortestDigits(value);
    const DecimalDigits libraryShortest = LibraryShortest(value);
    EXPECT_EQ(shortest.digits, libraryShortest.digits) << "shortest of " << std::hexfloat << value;
    EXPECT_EQ(shortest.exponent, libraryShortest.exponent) << "shortest of " << std::hexfloat << value;
    for (int count : {1, 15, 17}) {
        const DecimalDigits rounded = RoundedDigits(value, count);
        const DecimalDigits libraryRounded = LibraryRounded(value, count);
        EXPECT_EQ(rounded.digits, libraryRounded.digits) << count << " digits of " << std::hexfloat << value;
        EXPECT_EQ(rounded.exponent, libraryRounded.exponent) << count << " digits of " << std::hexfloat << value;
    }
}

void ExpectSameReading(const std::string& digits, std::int64_t exponent) {
    EXPECT_EQ(NearestDouble(digits, exponent), LibraryNearest(digits, exponent)) << digits << "e" << exponent;
}

// The doubles where conversions go wrong: the ends of the range, powers of
// two (a narrower gap below) and of ten, the edge of plain digits, and the
// neighbours of each.
std::vector<double> EdgeValues() {
    std::vector<double> values{std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max(), 0.9999999999999999, 999999999999999.9,
                               1e15, 5e-324, 1.5, 0.5, 9.5, 2.5e-5, 0.3};
    for (int power = -1074; power <= 1023; power += 7) values.push_back(std::ldexp(1.0, power));
    for (int power = -323; power <= 308; power += 3) values.push_back(std::pow(10.0, power));
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(std::nextafter(values[i], 0.0));
        values.push_back(std::nextafter(values[i], std::numeric_limits<double>::infinity()));
    }
    std::erase_if(values, [](double v) { return !(v > 0) || std::isinf(v); });
    return values;
}

TEST(DecimalConversionTest, WritesEdgeValuesAsTheLibraryDoes) {
    for (double value : EdgeValues()) ExpectSameWriting(value);
}

TEST(DecimalConversionTest, WritesRandomDoublesAsTheLibraryDoes) {
    std::mt19937_64 bits(20261222);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::fabs(FromBits(bits()));
        if (std::isfinite(value) && value > 0) ExpectSameWriting(value);
    }
}

// Halfway between two neighbouring doubles, written out exactly: the reading
// must round to the even one, as the library does.
TEST(DecimalConversionTest, ReadsHalfwayPointsToTheEvenNeighbour) {
    __extension__ typedef unsigned __int128 Wide;
    auto digitsOf = [](Wide n) {
        std::string text;
        for (; n != 0; n /= 10) text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        return text;
    };
    std::mt19937_64 bits(7);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t mantissa = (bits() >> 11) | (std::uint64_t{1} << 52);
        const int exponent = static_cast<int>(bits() % 100) - 30;  // mantissa x 2^exponent
        const Wide odd = 2 * Wide{mantissa} + 1;                    // halfway: odd x 2^(exponent - 1)
        if (exponent - 1 >= 0) {
            if (exponent - 1 <= 70) ExpectSameReading(digitsOf(odd << (exponent - 1)), 0);
        } else {
            Wide scaled = odd;
            for (int k = 0; k < 1 - exponent; ++k) scaled *= 5;  // 2^-k = 5^k x 10^-k
            if (1 - exponent <= 30) ExpectSameReading(digitsOf(scaled), exponent - 1);
        }
    }
}

TEST(DecimalConversionTest, ReadsLongAndExtremeDecimalsAsTheLibraryDoes) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 5000; ++i) {
        std::string digits(1 + random() % 40, '0');
        for (char& c : digits) c = static_cast<char>('0' + random() % 10);
        digits.front() = static_cast<char>('1' + random() % 9);
        const std::int64_t exponent = static_cast<std::int64_t>(random() % 800) - 400;
        ExpectSameReading(digits, exponent);
    }
    for (double value : EdgeValues()) {
        for (int count : {15, 17}) {
            const DecimalDigits near = RoundedDigits(value, count);
            ExpectSameReading(near.digits, near.exponent - count + 1);
        }
    }
    ExpectSameReading("17976931348623158", 292);
    ExpectSameReading("17976931348623159", 292);
    ExpectSameReading("24703282292062328", -340);
    ExpectSameReading("24703282292062327", -340);
    ExpectSameReading("1", 309);
    ExpectSameReading("1", -325);
}

}  // namespace
}  // namespace varnaga
