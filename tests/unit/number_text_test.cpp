#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/number_text.h"

namespace varnaga {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

struct Reading {
    const char* text;
    double value;
};

class NumberFromTextTest : public testing::TestWithParam<Reading> {};

TEST_P(NumberFromTextTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(NumberFromText(GetParam().text), GetParam().value) << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Readings, NumberFromTextTest,
    testing::Values(Reading{"", 0}, Reading{"abc", 0}, Reading{"12abc", 12}, Reading{"1 5", 15}, Reading{"1,5", 1},
                    Reading{"-7", -7}, Reading{"3.5", 3.5}, Reading{"&HFF", 255}, Reading{"&hff", 255},
                    Reading{"&O17", 15}, Reading{"&o78", 7}, Reading{"&H", 0}, Reading{"&X12", 0},
                    Reading{"  \t\n 42", 42}, Reading{"4\t2\n", 42}, Reading{"+8", 8}, Reading{"--5", 0},
                    Reading{"-", 0}, Reading{".", 0}, Reading{".5", 0.5}, Reading{"5.", 5}, Reading{"-0.5", -0.5},
                    Reading{"1E3", 1000}, Reading{"1e+3", 1000}, Reading{"2.5D-1", 0.25}, Reading{"1d2", 100},
                    Reading{"1E", 1}, Reading{"1E+", 1}, Reading{"1.2.3", 1.2}, Reading{"12\r3", 12},
                    Reading{"325", 325}, Reading{"0.1", 0.1}, Reading{"123.456", 123.456}, Reading{"-2.5e3", -2500},
                    Reading{"9007199254740993", 9007199254740992.0}, Reading{"1.7976931348623157e308", 1.7976931348623157e308},
                    Reading{"123456789012345.6", 123456789012345.6}, Reading{"0.000001234", 0.000001234}, Reading{"322.5", 322.5}, Reading{"0001", 1}, Reading{"1e-400", 0},
                    Reading{"0.000000000000000000000000000000000000000000000001", 1e-48},
                    Reading{"1234567890123456789012345678901234567890123456789", 1.234567890123456789e48}));

TEST(NumberFromTextTest, NumbersBeyondADoubleSaturateInsteadOfBecomingInfinite) {
    constexpr double largest = std::numeric_limits<double>::max();
    const std::string manyHexDigits = "&H" + std::string(300, 'F');
    const std::string manyDigits(400, '9');
    const char* const texts[] = {"1e400", "1E99999999999999999999", manyHexDigits.c_str(), manyDigits.c_str()};
    for (const char* text : texts) {
        EXPECT_EQ(NumberFromText(text), largest) << text;
        EXPECT_EQ(NumberFromText(std::string("-") + text), text[0] == '&' ? 0 : -largest) << text;
    }
}

struct Writing {
    double value;
    const char* text;
};

class TextFromNumberTest : public testing::TestWithParam<Writing> {};

TEST_P(TextFromNumberTest, WritesTheShortestText) {
    EXPECT_EQ(TextFromNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Writings, TextFromNumberTest,
    testing::Values(Writing{325, "325"}, Writing{-70, "-70"}, Writing{0, "0"}, Writing{-0.0, "0"},
                    Writing{1000, "1000"}, Writing{2.5, "2.5"}, Writing{-0.5, "-0.5"}, Writing{0.1 + 0.2, "0.3"},
                    Writing{322.5, "322.5"}, Writing{292.5, "292.5"}, Writing{999999999999999, "999999999999999"},
                    Writing{-999999999999999, "-999999999999999"}, Writing{1e15, "1E+15"}, Writing{-1e15, "-1E+15"},
                    Writing{1.5e20, "1.5E+20"}, Writing{1.0 / 3, "0.333333333333333"}, Writing{1e-20, "0.00000000000000000001"},
                    Writing{2 + std::ldexp(1.0, -17) - 2, "0.00000762939453125"}, Writing{-4.5e-7, "-0.00000045"},
                    Writing{0.9999999999999999, "1"}, Writing{-0.99999999999999999, "-1"},
                    Writing{0.123456789012345678, "0.123456789012346"}, Writing{999999999999999.5, "1E+15"},
                    Writing{1.5, "1.5"}, Writing{1999999999999998, "1.999999999999998E+15"},
                    Writing{-2.999999999999997e15, "-2.999999999999997E+15"}));

// From 1E15 on a figure takes the digits it needs to stay exactly itself, so
// one fighter more or less still shows.
TEST(TextFromNumberTest, HugeFiguresReadBackExactly) {
    for (double value : {1e15, 1e15 + 1, 2.999999999999996e15, 9007199254740993.0, -123456789012345678.0, 1e300,
                         std::numeric_limits<double>::max()}) {
        EXPECT_EQ(NumberFromText(TextFromNumber(value)), value) << TextFromNumber(value);
    }
}

// Below 1E15 nothing is written with an exponent, however small the fraction.
TEST(TextFromNumberTest, OnlyHugeMagnitudesTakeAnExponent) {
    for (double value : {1e-5, -3.25e-9, 1e-300, std::numeric_limits<double>::denorm_min(), 123.000001, 0.5e-15}) {
        const std::string text = TextFromNumber(value);
        EXPECT_EQ(text.find('E'), std::string::npos) << text;
        EXPECT_EQ(text.rfind(value < 0 ? "-0." : "0.", 0) == 0, std::fabs(value) < 1) << text;
    }
}

TEST(TextFromNumberTest, NeverWritesInfinityOrNan) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double value : {inf, -inf, std::nan("")}) {
        std::string text = TextFromNumber(value);
        EXPECT_EQ(text.find_first_of("infa"), std::string::npos) << text;
        EXPECT_TRUE(std::isfinite(NumberFromText(text))) << text;
    }
    EXPECT_EQ(TextFromNumber(std::nan("")), "0");
    EXPECT_EQ(NumberFromText(TextFromNumber(inf)), NumberFromText(TextFromNumber(std::numeric_limits<double>::max())));
}

// What is written must read back as the same value to 15 significant digits,
// at every magnitude, so a figure survives any number of turns.
TEST(TextFromNumberTest, ReadsBackToFifteenDigits) {
    const double values[] = {1,       -1,       0.5,     2.5,      1.0 / 3,  -2.0 / 3, 123456.789, 1e15,
                             1e15 + 2, 123456789012345678.0, 9.87654321e100, -4.5e-7, 1e-300,
                             std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double value : values) {
        std::string text = TextFromNumber(value);
        double back = NumberFromText(text);
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << text;
        EXPECT_EQ(TextFromNumber(back), text) << "writing is stable after one round";
    }
}

TEST(TextFromNumberTest, FractionalStakesCarryThroughLaterChanges) {
    double money = NumberFromText("325");
    money -= NumberFromText("2.5");
    EXPECT_EQ(TextFromNumber(money), "322.5");
    EXPECT_EQ(TextFromNumber(NumberFromText(TextFromNumber(money)) - 30), "292.5");
}

struct Typed {
    const char* text;
    std::optional<double> value;
};

class TypedNumberTest : public testing::TestWithParam<Typed> {};

// A typed quantity or stake counts only when the whole text is one number.
TEST_P(TypedNumberTest, TakesOnlyAWholeNumberText) {
    EXPECT_EQ(TypedNumber(GetParam().text), GetParam().value) << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumberTest,
    testing::Values(Typed{"3", 3}, Typed{"-5", -5}, Typed{"0", 0}, Typed{" 1 2 ", 12}, Typed{"2.5", 2.5},
                    Typed{"+8", 8}, Typed{".5", 0.5}, Typed{"5.", 5}, Typed{"1e3", 1000}, Typed{"2.5D-1", 0.25},
                    Typed{"&HFF", 255}, Typed{"&o17", 15}, Typed{"", std::nullopt}, Typed{"   ", std::nullopt},
                    Typed{"abc", std::nullopt}, Typed{"25abc", std::nullopt}, Typed{"1,5", std::nullopt},
                    Typed{"1E", std::nullopt}, Typed{"1e+", std::nullopt}, Typed{"-", std::nullopt},
                    Typed{".", std::nullopt}, Typed{"&H", std::nullopt}, Typed{"&HFG", std::nullopt},
                    Typed{"&X1", std::nullopt}, Typed{"1.2.3", std::nullopt}, Typed{"12\r", std::nullopt},
                    Typed{"nan", std::nullopt}, Typed{"inf", std::nullopt}, Typed{"-inf", std::nullopt},
                    Typed{"999999999999999", 999999999999999}, Typed{"-999999999999999", -999999999999999},
                    Typed{"1e15", 1e15}, Typed{"-1e15", -1e15}, Typed{"1000000000000000", 1e15},
                    Typed{"1e308", 1e308}, Typed{"1e309", kLargest}, Typed{"-1e309", -kLargest},
                    Typed{"&HFFFFFFFFFFFFFFFFFFFF", 1208925819614629174706175.0},
                    Typed{"&O7777777777777777777777", 73786976294838206463.0}, Typed{"1e-400", 0}));

TEST(TypedNumberTest, AThousandDigitsReadAsTheLargestDoubleAndAThousandZerosAsZero) {
    EXPECT_EQ(TypedNumber(std::string(1000, '9')), kLargest);
    EXPECT_EQ(TypedNumber("-" + std::string(1000, '9')), -kLargest);
    EXPECT_EQ(TypedNumber(std::string(1000, '0') + "7"), 7);
    EXPECT_EQ(TypedNumber("0." + std::string(1000, '0') + "1"), 0);
    EXPECT_EQ(TypedNumber(std::string(1000, '7') + "x"), std::nullopt);
}

}  // namespace
}  // namespace varnaga
