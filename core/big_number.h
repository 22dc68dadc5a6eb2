#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varnaga {

// An unsigned whole number wide enough to hold any double exactly, scaled by
// a power of ten as far as the largest and the smallest double reach: the
// figures' exact decimal conversions need no more (about 1,300 bits).
class BigNumber {
public:
    BigNumber() = default;
    explicit BigNumber(std::uint64_t value);
    static BigNumber PowerOfTen(int exponent);

    void MultiplyBy(std::uint32_t factor);
    void MultiplyBy(std::uint64_t factor);
    void MultiplyByPowerOfTen(int exponent);
    void ShiftLeft(int bits);
    void Add(const BigNumber& other);
    // `other` must not be larger than this number.
    void Subtract(const BigNumber& other);
    // For a quotient of 0 to 9: returns it and keeps the remainder.
    int DivideIntoDigit(const BigNumber& divisor);

    friend int Compare(const BigNumber& a, const BigNumber& b);

private:
    static constexpr std::size_t kLimbs = 64;
    void Trim();

    std::array<std::uint32_t, kLimbs> limbs_{};
    std::size_t size_ = 0;  // limbs in use; the top one is never zero
};

// The sum without touching either number.
BigNumber Sum(BigNumber a, const BigNumber& b);

}  // namespace varnaga
