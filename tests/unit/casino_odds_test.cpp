#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/dice.h"
#include "whole_game/whole_game.h"
#include "leisure/roulette_bets.h"
#include "tests/unit/stepping_clock.h"
#include "tools/scenario/harness.h"

namespace varnaga {
namespace {

class Silent final : public MessageBoxes, public FrontEnd {
public:
    void Show(const Message&) override {}
    void EndProgram() override {}
    void OpenHelp() override {}
};

// The casino as it is played, with the game's own dice, its boxes closed at once.
class CasinoOddsTest : public testing::Test {
protected:
    CasinoOddsTest() {
        game.Start();
        game.state.Money.SetText("1000000000");
    }

    void Click(Window& window, const char* control) { game.Click(window, window.IndexOf(control)); }

    // Whether a spin of a stake of 1 raised the money.
    bool Won(Window& window, const char* button) {
        const double before = game.state.Money.Value();
        Click(window, button);
        return game.state.Money.Value() > before;
    }

    // Five standard deviations of a count of wins either side of its mean:
    // loose enough never to fail by chance, tight enough to see a wrong rule.
    static void ExpectAbout(int wins, int spins, double chance, const std::string& what) {
        const double mean = spins * chance;
        const double spread = 5 * std::sqrt(spins * chance * (1 - chance));
        EXPECT_NEAR(wins, mean, spread) << what << ": " << wins << " wins in " << spins;
    }

    SteppingClock clock;
    RandomDice dice{clock};
    Silent silent;
    WholeGame game{Services{.dice = dice, .messages = silent, .frontEnd = silent}};
};

TEST_F(CasinoOddsTest, EachRouletteBetWinsOneSpinInThree) {
    Window& roulette = game.windows.Roulette();
    roulette.Show();
    for (const char* unlock : {"Command9", "Command6", "Command5"}) Click(roulette, unlock);
    constexpr int kSpins = 30000;
    for (const RouletteBet& bet : kRouletteBetTable) {
        const std::string button(bet.button);
        int wins = 0;
        for (int i = 0; i < kSpins; ++i) wins += Won(roulette, button.c_str()) ? 1 : 0;
        ExpectAbout(wins, kSpins, 1.0 / 3, button);
    }
    ASSERT_EQ(roulette.State(), WindowState::Shown);
}

TEST_F(CasinoOddsTest, TheSlotMachineWinsTwoSpinsInSevenAndShowsEveryNumberAlike) {
    Window& slots = game.windows.Slots();
    slots.Show();
    game.Type(slots, slots.IndexOf("Text1"), "1");
    constexpr int kSpins = 35000;
    std::array<int, 7> shown{};
    int wins = 0;
    for (int i = 0; i < kSpins; ++i) {
        wins += Won(slots, "Command1") ? 1 : 0;
        const std::string& number = slots["Label1"].Text();
        ASSERT_EQ(number.size(), 1u) << number;
        ASSERT_TRUE(number[0] >= '0' && number[0] <= '6') << number;
        ++shown.at(static_cast<std::size_t>(number[0] - '0'));
    }
    ExpectAbout(wins, kSpins, 2.0 / 7, "wins");
    for (std::size_t n = 0; n < shown.size(); ++n) ExpectAbout(shown[n], kSpins, 1.0 / 7, "number " + std::to_string(n));
}

// Every spin draws from a freshly seeded source, right before its one roll.
TEST(CasinoDiceTest, EverySpinReseedsAndRollsOnce) {
    Harness harness;
    Game& game = harness.game;
    game.Start();
    Window& roulette = game.windows.Roulette();
    roulette.Show();
    for (const char* unlock : {"Command9", "Command6", "Command5"}) game.Click(roulette, roulette.IndexOf(unlock));
    Window& slots = game.windows.Slots();
    slots.Show();
    game.Type(slots, slots.IndexOf("Text1"), "1");
    struct Spin {
        Window& window;
        const char* button;
        const char* roll;
    };
    for (const Spin& spin : {Spin{roulette, "Command1", "roll 3 0"}, Spin{roulette, "Command2", "roll 3 0"},
                             Spin{roulette, "Command3", "roll 3 0"}, Spin{roulette, "Command4", "roll 3 0"},
                             Spin{slots, "Command1", "roll 7 0"}}) {
        const auto before = harness.dice.Log().size();
        game.Click(spin.window, spin.window.IndexOf(spin.button));
        const std::vector<std::string> log(harness.dice.Log().begin() + static_cast<long>(before), harness.dice.Log().end());
        EXPECT_EQ(log, (std::vector<std::string>{"reseed", spin.roll})) << spin.window.Name() << "." << spin.button;
    }
}

}  // namespace
}  // namespace varnaga
