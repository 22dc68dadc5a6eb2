#include "core/decimal_conversion.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/big_number.h"

namespace varnaga {

namespace {

constexpr int kMantissaBits = 52;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kMantissaBits;
constexpr int kExponentBias = 1075;  // the bias of 1023 and the 52 fraction bits

std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double DoubleOf(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A positive double as the exact whole number MANTISSA x 2^EXPONENT.
struct BinaryValue {
    std::uint64_t mantissa;
    int exponent;
    bool narrowBelow;  // a power of two: the next double down is half as far as the next one up
};

BinaryValue Decompose(std::uint64_t bits) {
    const std::uint64_t fraction = bits & (kHiddenBit - 1);
    const int biased = static_cast<int>(bits >> kMantissaBits);
    if (biased == 0) return {fraction, 1 - kExponentBias, false};
    return {fraction | kHiddenBit, biased - kExponentBias, fraction == 0 && biased > 1};
}

// Compares DIGITS x 10^EXPONENT with doubles: both sides are made whole
// numbers of the same scale once, and each double only shifts one of them.
// Numbers far apart are told by their lengths alone, which also keeps the
// whole numbers compared within some 1,300 bits.
class DecimalComparer {
public:
    DecimalComparer(std::string_view digits, int exponent)
        : log2Below_((exponent + static_cast<int>(digits.size()) - 1) * kLog2Of10),
          log2Above_((exponent + static_cast<int>(digits.size())) * kLog2Of10) {
        for (char c : digits) {
            decimal_.MultiplyBy(std::uint32_t{10});
            decimal_.Add(BigNumber(static_cast<std::uint64_t>(c - '0')));
        }
        if (exponent >= 0) decimal_.MultiplyByPowerOfTen(exponent);
        else binaryScale_ = BigNumber::PowerOfTen(-exponent);
    }

    // The sign of DIGITS x 10^EXPONENT - MANTISSA x 2^BINARY_EXPONENT.
    int CompareWith(std::uint64_t mantissa, int binaryExponent) const {
        // 2^(length - 1) <= the double < 2^length, and 2^log2Below_ <= the decimal < 2^log2Above_;
        // half a bit of margin covers the rounding of the logarithms.
        const int length = static_cast<int>(std::bit_width(mantissa)) + binaryExponent;
        if (log2Above_ < length - 1.5) return -1;
        if (log2Below_ > length + 0.5) return 1;
        BigNumber decimal = decimal_;
        BigNumber binary = binaryScale_;
        binary.MultiplyBy(mantissa);
        if (binaryExponent >= 0) binary.ShiftLeft(binaryExponent);
        else decimal.ShiftLeft(-binaryExponent);
        return Compare(decimal, binary);
    }

private:
    static constexpr double kLog2Of10 = 3.321928094887362;
    double log2Below_;
    double log2Above_;
    BigNumber decimal_;
    BigNumber binaryScale_{1};
};

}  // namespace

double NearestDouble(std::string_view digits, std::int64_t exponent) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const std::int64_t magnitude = exponent + static_cast<std::int64_t>(digits.size());
    // At least 1E309, or below 1E-325 (half the smallest double is about 2.5E-324).
    if (magnitude > 309) return kLargest;
    if (magnitude < -324) return 0;
    const DecimalComparer decimal(digits, static_cast<int>(exponent));

    // The largest double not above the decimal, found among the bit patterns,
    // which are in the same order as the positive doubles they stand for.
    std::uint64_t below = 0;
    std::uint64_t above = BitsOf(kLargest);
    auto notAbove = [&](std::uint64_t bits) {
        const BinaryValue value = Decompose(bits);
        return decimal.CompareWith(value.mantissa, value.exponent) >= 0;
    };
    if (notAbove(above)) return kLargest;
    while (above - below > 1) {
        const std::uint64_t middle = below + (above - below) / 2;
        (notAbove(middle) ? below : above) = middle;
    }

    // Halfway between the two neighbours is (2m+1) x 2^(e-1), whichever of
    // them is a power of two.
    const BinaryValue low = Decompose(below);
    const int side = decimal.CompareWith(2 * low.mantissa + 1, low.exponent - 1);
    const bool up = side > 0 || (side == 0 && low.mantissa % 2 == 1);
    return DoubleOf(up ? above : below);
}

namespace {

// The value as NUMERATOR / DENOMINATOR x 10^exponent with the quotient in [1, 10).
struct ScaledValue {
    BigNumber numerator;
    BigNumber denominator;
    int exponent;
};

ScaledValue Scale(double value) {
    const BinaryValue binary = Decompose(BitsOf(value));
    ScaledValue scaled{BigNumber(binary.mantissa), BigNumber(1), static_cast<int>(std::floor(std::log10(value)))};
    if (binary.exponent >= 0) scaled.numerator.ShiftLeft(binary.exponent);
    else scaled.denominator.ShiftLeft(-binary.exponent);
    if (scaled.exponent >= 0) scaled.denominator.MultiplyByPowerOfTen(scaled.exponent);
    else scaled.numerator.MultiplyByPowerOfTen(-scaled.exponent);

    // The logarithm may miss by one next to a power of ten.
    for (;;) {
        BigNumber tenfold = scaled.denominator;
        tenfold.MultiplyBy(std::uint32_t{10});
        if (Compare(scaled.numerator, tenfold) < 0) break;
        scaled.denominator = tenfold;
        ++scaled.exponent;
    }
    while (Compare(scaled.numerator, scaled.denominator) < 0) {
        scaled.numerator.MultiplyBy(std::uint32_t{10});
        --scaled.exponent;
    }
    return scaled;
}

// Adds one to the last digit, carrying: "1.999" becomes "2.000", "9.99" "1.00E+1".
void RoundUp(DecimalDigits& number) {
    std::size_t i = number.digits.size();
    while (i > 0 && number.digits[i - 1] == '9') number.digits[--i] = '0';
    if (i > 0) {
        ++number.digits[i - 1];
        return;
    }
    number.digits.front() = '1';
    ++number.exponent;
}

}  // namespace

DecimalDigits RoundedDigits(double value, int count) {
    ScaledValue scaled = Scale(value);
    DecimalDigits number{{}, scaled.exponent};
    for (int i = 0; i < count; ++i) {
        if (i > 0) scaled.numerator.MultiplyBy(std::uint32_t{10});
        number.digits += static_cast<char>('0' + scaled.numerator.DivideIntoDigit(scaled.denominator));
    }
    // What is left, against half a unit of the last digit.
    BigNumber twice = scaled.numerator;
    twice.ShiftLeft(1);
    const int side = Compare(twice, scaled.denominator);
    if (side > 0 || (side == 0 && (number.digits.back() - '0') % 2 == 1)) RoundUp(number);
    return number;
}

// The shortest digits, one at a time: each next digit is final as soon as
// stopping there (or one above it) lands between the halfway points to the
// neighbouring doubles. A halfway point itself reads back as this value when
// its mantissa is even.
DecimalDigits ShortestDigits(double value) {
    const BinaryValue binary = Decompose(BitsOf(value));
    const bool boundsReadBack = binary.mantissa % 2 == 0;
    // value = remainder / scale; the halfway points lie gapUp above and gapDown below.
    const int unit = binary.narrowBelow ? 2 : 1;
    BigNumber remainder(binary.mantissa);
    remainder.ShiftLeft(unit);
    BigNumber scale(std::uint64_t{1} << unit);
    BigNumber gapUp(static_cast<std::uint64_t>(unit));
    BigNumber gapDown(1);
    if (binary.exponent >= 0) {
        remainder.ShiftLeft(binary.exponent);
        gapUp.ShiftLeft(binary.exponent);
        gapDown.ShiftLeft(binary.exponent);
    } else {
        scale.ShiftLeft(-binary.exponent);
    }

    // Scale so that the upper halfway point lies just below 1 (at 1 when it
    // does not read back), then every digit is found with the one after it.
    int exponent = static_cast<int>(std::ceil(std::log10(value)));
    auto multiplyAll = [&](int power) {
        remainder.MultiplyByPowerOfTen(power);
        gapUp.MultiplyByPowerOfTen(power);
        gapDown.MultiplyByPowerOfTen(power);
    };
    if (exponent >= 0) scale.MultiplyByPowerOfTen(exponent);
    else multiplyAll(-exponent);
    auto reachesOne = [&](const BigNumber& top, const BigNumber& one) {
        const int side = Compare(top, one);
        return boundsReadBack ? side >= 0 : side > 0;
    };
    while (reachesOne(Sum(remainder, gapUp), scale)) {
        scale.MultiplyBy(std::uint32_t{10});
        ++exponent;
    }
    for (;;) {
        BigNumber tenfold = Sum(remainder, gapUp);
        tenfold.MultiplyBy(std::uint32_t{10});
        if (reachesOne(tenfold, scale)) break;
        multiplyAll(1);
        --exponent;
    }

    DecimalDigits number{{}, exponent - 1};
    for (;;) {
        multiplyAll(1);
        int digit = remainder.DivideIntoDigit(scale);
        const int belowSide = Compare(remainder, gapDown);
        const bool stopHere = boundsReadBack ? belowSide <= 0 : belowSide < 0;
        const bool stopAbove = reachesOne(Sum(remainder, gapUp), scale);
        if (!stopHere && !stopAbove) {
            number.digits += static_cast<char>('0' + digit);
            continue;
        }
        if (stopHere && stopAbove) {
            BigNumber twice = remainder;
            twice.ShiftLeft(1);
            const int side = Compare(twice, scale);
            if (side > 0 || (side == 0 && digit % 2 == 1)) ++digit;
        } else if (stopAbove) {
            ++digit;
        }
        number.digits += static_cast<char>('0' + digit);
        return number;
    }
}

}  // namespace varnaga
