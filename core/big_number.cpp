#include "core/big_number.h"

namespace varnaga {

BigNumber::BigNumber(std::uint64_t value) {
    for (; value != 0; value >>= 32) limbs_[size_++] = static_cast<std::uint32_t>(value);
}

BigNumber BigNumber::PowerOfTen(int exponent) {
    BigNumber power(1);
    power.MultiplyByPowerOfTen(exponent);
    return power;
}

void BigNumber::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    Trim();
}

void BigNumber::MultiplyBy(std::uint64_t factor) {
    BigNumber high = *this;
    high.MultiplyBy(static_cast<std::uint32_t>(factor >> 32));
    high.ShiftLeft(32);
    MultiplyBy(static_cast<std::uint32_t>(factor));
    Add(high);
}

void BigNumber::MultiplyByPowerOfTen(int exponent) {
    constexpr std::uint32_t kBillion = 1000000000;
    constexpr std::array<std::uint32_t, 9> kSmallPowers{1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                                        100000000};
    for (; exponent >= 9; exponent -= 9) MultiplyBy(kBillion);
    MultiplyBy(kSmallPowers[static_cast<std::size_t>(exponent)]);
}

void BigNumber::ShiftLeft(int bits) {
    if (size_ == 0) return;
    const std::size_t limbShift = static_cast<std::size_t>(bits) / 32;
    const int bitShift = bits % 32;
    std::size_t newSize = size_ + limbShift + 1;
    for (std::size_t i = newSize; i-- > 0;) {
        std::uint32_t value = 0;
        if (i >= limbShift) {
            const std::size_t source = i - limbShift;
            if (source < size_) value = limbs_[source] << bitShift;
            if (bitShift != 0 && source >= 1 && source - 1 < size_) value |= limbs_[source - 1] >> (32 - bitShift);
        }
        limbs_[i] = value;
    }
    size_ = newSize;
    Trim();
}

void BigNumber::Add(const BigNumber& other) {
    std::uint64_t carry = 0;
    const std::size_t longest = size_ > other.size_ ? size_ : other.size_;
    for (std::size_t i = 0; i < longest; ++i) {
        const std::uint64_t sum = std::uint64_t{i < size_ ? limbs_[i] : 0u} +
                                  (i < other.size_ ? other.limbs_[i] : 0u) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    size_ = longest;
    if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
}

void BigNumber::Subtract(const BigNumber& other) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        const std::uint64_t subtrahend = std::uint64_t{i < other.size_ ? other.limbs_[i] : 0u} + borrow;
        borrow = limbs_[i] < subtrahend ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
    }
    Trim();
}

int BigNumber::DivideIntoDigit(const BigNumber& divisor) {
    int digit = 0;
    for (; Compare(*this, divisor) >= 0; ++digit) Subtract(divisor);
    return digit;
}

void BigNumber::Trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

int Compare(const BigNumber& a, const BigNumber& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (std::size_t i = a.size_; i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

BigNumber Sum(BigNumber a, const BigNumber& b) {
    a.Add(b);
    return a;
}

}  // namespace varnaga
