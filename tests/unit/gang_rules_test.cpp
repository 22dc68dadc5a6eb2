#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "tools/scenario/harness.h"

namespace varnaga {
namespace {

// A game past the name window, with the showdown window at hand.
class GangTest : public testing::Test {
protected:
    GangTest() {
        harness.dice.Queue(0);
        harness.dice.Queue(0);
        game.Start();
        Click(game.windows.Name(), "Command1");
        game.windows.Main()["Command8"].SetEnabled(true);
    }

    void Click(Window& window, std::string_view control) {
        const std::size_t index = window.IndexOf(control);
        ASSERT_EQ(window.WhyUnreachable(index), "") << control;
        game.Click(window, index);
    }

    void Hire(std::string_view quantity) {
        Window& main = game.windows.Main();
        game.Type(main, main.IndexOf("Text4"), quantity);
        Click(main, "Command8");
    }

    // Opens the window afresh, so that it copies the fighters held.
    Window& OpenShowdown() {
        Window& showdown = game.windows.Showdown();
        // Unloaded as the close box would, though a fight leaves it hidden.
        if (showdown.Loaded()) showdown.Close();
        Click(game.windows.Main(), "МенюСтрелка");
        return showdown;
    }

    std::vector<std::string> DiceSince(std::size_t start) const {
        const auto& log = harness.dice.Log();
        return {log.begin() + static_cast<long>(start), log.end()};
    }

    Harness harness;
    Game& game = harness.game;
    GameState& state = game.state;
};

struct RivalFigures {
    const char* button;
    int weakest;
    int stake;
    int ratingOnWin;
    const char* win;
    const char* loss;
};

constexpr std::array<RivalFigures, 5> kRivals{{
    {"Command1", 3, 100, 3, "Вы отобрали 100$", "Вы проиграли битву и должны заплатить Клещу 100$"},
    {"Command2", 8, 200, 8, "Вы отобрали 200$", "Вы проиграли битву и должны заплатить Солнцевам 200$"},
    {"Command3", 12, 300, 10, "Вы отобрали 300$", "Вы проиграли битву и должны заплатить Буравчику 300$"},
    {"Command4", 15, 400, 15, "Вы отобрали 400$", "Вы проиграли битву и должны заплатить Лосю 400$"},
    {"Command5", 18, 500, 20, "Вы отобрали 500$", "Вы проиграли битву и должны заплатить таджикам 500$"},
}};

// Every strength each rival can roll, met by one fighter fewer, as many, and
// one more: only the last wins. The strength is rolled right after a re-seed,
// once, from the rival's own range of five.
TEST_F(GangTest, EveryRivalLosesOnlyToMoreFightersThanItsRolledStrength) {
    for (const RivalFigures& rival : kRivals) {
        for (int strength = rival.weakest; strength < rival.weakest + 5; ++strength) {
            for (int sent : {strength - 1, strength, strength + 1}) {
                SCOPED_TRACE(std::string(rival.button) + " strength " + std::to_string(strength) + " sent " +
                             std::to_string(sent));
                state.Fighters.SetValue(sent + 2);
                state.Money.SetText("1000");
                state.Rating.SetText("50");
                Window& showdown = OpenShowdown();
                Click(showdown, "Command6");
                Click(showdown, "Command6");
                ASSERT_EQ(showdown["Label3"].Text(), std::to_string(sent));

                const std::size_t rolls = harness.dice.Log().size();
                const std::size_t boxes = harness.shown.size();
                harness.dice.Queue(strength);
                Click(showdown, rival.button);

                EXPECT_EQ(DiceSince(rolls), (std::vector<std::string>{"reseed", "roll 5 " + std::to_string(rival.weakest)}));
                ASSERT_EQ(harness.shown.size(), boxes + 1);
                const ShownMessage& box = harness.shown.back();
                const bool won = sent > strength;
                EXPECT_EQ(box.message.text, won ? rival.win : rival.loss);
                EXPECT_EQ(box.message.icon, MessageIcon::None);
                EXPECT_EQ(box.message.title, "Варнага");
                EXPECT_EQ(box.snapshot.at("Form1.Label24"), "1000");
                EXPECT_EQ(state.Money.Value(), won ? 1000 + rival.stake : 1000 - rival.stake);
                EXPECT_EQ(state.Rating.Value(), won ? 50 + rival.ratingOnWin : 50);
                EXPECT_EQ(state.Fighters.Text(), "2");
                EXPECT_EQ(showdown.State(), WindowState::Hidden);
                EXPECT_EQ(showdown["Label3"].Text(), "0");
            }
        }
    }
    EXPECT_TRUE(harness.dice.Misfits().empty());
}

// What a field must always be: a number's own text, which reads back as
// the same text, never an infinity or "nan".
void ExpectNumberText(const std::string& text, const char* field) {
    EXPECT_EQ(TextFromNumber(NumberFromText(text)), text) << field;
    EXPECT_EQ(text.find("inf"), std::string::npos) << field;
    EXPECT_EQ(text.find("nan"), std::string::npos) << field;
}

// The largest quantity hired again and again: the fighters grow into numbers
// written with an exponent, the showdown window copies them, and every
// figure still reads back as its value through a showdown and a decrease.
TEST_F(GangTest, HugeHiresKeepEveryFigureANumber) {
    for (int hire = 0; hire < 200; ++hire) {
        Hire("999999999999999");
        ExpectNumberText(state.Fighters.Text(), "Fighters");
        ExpectNumberText(state.Money.Text(), "Money");
        ExpectNumberText(state.Rating.Text(), "Rating");
    }
    EXPECT_GT(state.Fighters.Value(), 1.9e17);
    EXPECT_TRUE(harness.shown.empty());

    Window& showdown = OpenShowdown();
    EXPECT_EQ(showdown["Label3"].Text(), state.Fighters.Text());
    Click(showdown, "Command6");
    ExpectNumberText(showdown["Label3"].Text(), "count");
    harness.dice.Queue(22);
    Click(showdown, "Command5");
    ASSERT_EQ(harness.shown.size(), 1U);
    EXPECT_EQ(harness.shown[0].message.text, "Вы отобрали 500$");
    ExpectNumberText(state.Fighters.Text(), "Fighters");
    EXPECT_GE(state.Fighters.Value(), 0);
    EXPECT_EQ(showdown["Label3"].Text(), "0");
}

// A quantity of any size is a number, for the one price: beyond what a double
// counts exactly, and beyond the largest double, which it then counts as.
TEST_F(GangTest, QuantitiesOfAnySizeAreTaken) {
    struct Huge {
        std::string quantity;
        const char* fighters;
    };
    const Huge hires[] = {{"1E15", "1.000000000000004E+15"},
                          {"1e308", "1E+308"},
                          {"1e400", "1.7976931348623157E+308"},
                          {std::string(1000, '9'), "1.7976931348623157E+308"},
                          {"&H" + std::string(40, 'F'), "1.461501637330903E+48"}};
    for (const Huge& hire : hires) {
        SCOPED_TRACE(hire.quantity.substr(0, 20));
        state.Fighters.SetText("4");
        state.Money.SetText("325");
        state.Rating.SetText("0");
        Hire(hire.quantity);
        Click(game.windows.Main(), "Text4");
        EXPECT_TRUE(harness.shown.empty());
        EXPECT_EQ(state.Fighters.Text(), hire.fighters);
        EXPECT_EQ(state.Money.Text(), "-175");
        EXPECT_EQ(state.Rating.Text(), "2");
        EXPECT_EQ(state.HireCount.Text(), hire.quantity);
    }
    Hire("-" + std::string(1000, '9'));
    EXPECT_EQ(state.Fighters.Text(), "0");
    EXPECT_EQ(state.Money.Text(), "-175");
    EXPECT_EQ(state.Rating.Text(), "0");
}

}  // namespace
}  // namespace varnaga
