#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/scenario/harness.h"

namespace varnaga {
namespace {

using namespace std::string_literals;

const std::string kMillionDigits(1000000, '7');
const std::string kMegabyte(1 << 20, 'x');

// What each box does with a text: the hire's fighters and money from 0 and
// 1000 (nothing for a refused quantity), and the money after a losing spin
// with 1000 (nothing for a refused stake).
struct Hostile {
    std::string text;
    std::optional<std::string> fighters;
    std::optional<std::string> moneyAfterHire;
    std::optional<std::string> moneyAfterLosingSpin;
};

const Hostile kHostile[] = {
    {"", {}, {}, {}},
    {"   ", {}, {}, {}},
    {"1,5", {}, {}, {}},
    {"nan", {}, {}, {}},
    {"inf", {}, {}, {}},
    {kMegabyte, {}, {}, {}},
    {"\0"s, {}, {}, {}},
    {"1\0002"s, {}, {}, {}},
    {"5\x01", {}, {}, {}},
    {"<b>5</b>", {}, {}, {}},
    {"\u202E123", {}, {}, {}},
    {"12\u200F", {}, {}, {}},
    {"2.5", "2.5", "500", "997.5"},
    {" 1 2 ", "12", "500", "988"},
    {"&HFF", "255", "500", "745"},
    {"1e14", "100000000000000", "500", "-99999999999000"},
    // Figures of any size are taken, written with an exponent from 1E15 on;
    // a reading beyond the largest double is the largest double.
    {"1e15", "1E+15", "500", "-999999999999000"},
    {"&H" + std::string(40, 'F'), "1.461501637330903E+48", "500", "-1.461501637330903E+48"},
    {"&O" + std::string(60, '7'), "1.532495540865889E+54", "500", "-1.532495540865889E+54"},
    {"1e309", "1.7976931348623157E+308", "500", "-1.7976931348623157E+308"},
    {kMillionDigits, "1.7976931348623157E+308", "500", "-1.7976931348623157E+308"},
    // A negative quantity clears the gang and costs nothing; a negative stake
    // is answered, and a losing number gives back what it took.
    {"-0.5", "0", "1000", "1000"},
    // Booked and given back in doubles: the thousand is lost beside the largest double.
    {"-1e309", "0", "1000", "0"},
};

class HostileInputTest : public testing::TestWithParam<Hostile> {
protected:
    HostileInputTest() { harness.game.Start(); }

    void Click(Window& window, const char* control) { harness.game.Click(window, window.IndexOf(control)); }
    void Type(Window& window, const char* control, const std::string& text) {
        harness.game.Type(window, window.IndexOf(control), text);
    }
    void Play() { Click(harness.game.windows.Name(), "Command1"); }

    Harness harness;
    GameState& state = harness.game.state;
    Windows& windows = harness.game.windows;
};

// The name is taken whole, exactly as typed, whatever it holds.
TEST_P(HostileInputTest, TheNameIsTakenWholeAsTyped) {
    const std::string& text = GetParam().text;
    Type(windows.Name(), "Text1", text);
    Play();
    EXPECT_EQ(windows.Main().Caption(), text.empty() ? "Варнага - Анонимный варнагир" : "Варнага - " + text);
    EXPECT_TRUE(harness.shown.empty());
}

TEST_P(HostileInputTest, AHireQuantityIsANumberOrRefused) {
    const Hostile& hostile = GetParam();
    Play();
    state.Money.SetText("1000");
    windows.Main()["Command8"].SetEnabled(true);
    Type(windows.Main(), "Text4", hostile.text);
    Click(windows.Main(), "Command8");
    if (!hostile.fighters) {
        ASSERT_EQ(harness.shown.size(), 1u);
        EXPECT_EQ(harness.shown[0].message.text, "Введите количество");
        EXPECT_EQ(harness.shown[0].message.title, "Сообщение");
    } else {
        EXPECT_TRUE(harness.shown.empty());
    }
    EXPECT_EQ(state.Fighters.Text(), hostile.fighters.value_or("0"));
    EXPECT_EQ(state.Money.Text(), hostile.moneyAfterHire.value_or("1000"));
    // The box keeps what was typed.
    EXPECT_EQ(state.HireCount.Text(), hostile.text);
}

TEST_P(HostileInputTest, ASlotStakeIsANumberOrRefused) {
    const Hostile& hostile = GetParam();
    Play();
    state.Money.SetText("1000");
    Click(windows.Main(), "МенюРазвлечься");
    Click(windows.Leisure(), "Command2");
    Type(windows.Slots(), "Text1", hostile.text);
    harness.dice.Queue(0);
    harness.shown.clear();
    Click(windows.Slots(), "Command1");
    EXPECT_EQ(windows.Slots().Peek("Label1")->Text(), "0");
    const bool negative = hostile.moneyAfterLosingSpin && hostile.text.starts_with('-');
    if (!hostile.moneyAfterLosingSpin || negative) {
        ASSERT_EQ(harness.shown.size(), 1u);
        EXPECT_EQ(harness.shown[0].message.text, "Введите реальные деньги");
    } else {
        EXPECT_TRUE(harness.shown.empty());
    }
    EXPECT_EQ(state.Money.Text(), hostile.moneyAfterLosingSpin.value_or("1000"));
    EXPECT_EQ(windows.Slots().Peek("Text1")->Text(), hostile.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileInputTest, testing::ValuesIn(kHostile));

}  // namespace
}  // namespace varnaga
