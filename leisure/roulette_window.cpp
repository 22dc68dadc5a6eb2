#include "leisure/roulette_window.h"

#include <array>
#include <string>

#include "core/number_text.h"
#include "game/fonts.h"
#include "game/game.h"
#include "leisure/casino_messages.h"
#include "leisure/roulette_bets.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr Rgb kDarkBlue{0, 0, 192};
constexpr Rgb kLightYellow{255, 255, 128};
constexpr Rgb kLightCyan{128, 255, 255};
constexpr Rgb kLightGreen{128, 255, 128};

constexpr ControlDesign BetButton(const char* name, const char* caption, int left, int top, Rgb colour) {
    return {.name = name, .kind = CommandButton, .caption = caption, .left = left, .top = top, .width = 1095, .height = 375,
            .font = Bold(8.25), .back = colour, .graphical = true};
}

// In reading order, which is also the order of the Tab key.
constexpr std::array kControls{
    ControlDesign{.name = "Label1", .kind = Label, .caption = "Выбирите условия игры", .left = 240, .top = 240, .width = 2175,
                  .height = 255, .font = {.points = 8.25, .bold = true, .underline = true}, .fore = kDarkBlue},
    ControlDesign{.name = "Command6", .kind = CommandButton, .caption = "Цвет =>", .left = 120, .top = 600, .width = 1215,
                  .height = 375},
    BetButton("Command1", "Красная", 1440, 600, kRed),
    BetButton("Command2", "Черная", 2640, 600, kLightYellow),
    ControlDesign{.name = "Command5", .kind = CommandButton, .caption = "Чет/нечет =>", .left = 120, .top = 1080, .width = 1215,
                  .height = 375},
    BetButton("Command3", "Чётная", 1440, 1080, kLightCyan),
    BetButton("Command4", "Нечетная", 2640, 1080, kLightGreen),
    ControlDesign{.name = "Label8", .kind = Label, .caption = "СТАВКА", .left = 720, .top = 1560, .width = 1095, .height = 255,
                  .font = Bold(12)},
    ControlDesign{.name = "Command10", .kind = CommandButton, .caption = "<", .left = 360, .top = 1920, .width = 375, .height = 255,
                  .spoken = "Уменьшить ставку"},
    ControlDesign{.name = "Label10", .kind = Label, .caption = "1", .left = 840, .top = 1920, .width = 615, .height = 255,
                  .font = Regular(12), .alignment = Alignment::Centre, .captionedBy = "Label8"},
    ControlDesign{.name = "Command11", .kind = CommandButton, .caption = ">", .left = 1560, .top = 1920, .width = 375, .height = 255,
                  .spoken = "Увеличить ставку"},
    ControlDesign{.name = "Label9", .kind = Label, .caption = "$", .left = 2040, .top = 1920, .width = 135, .height = 255,
                  .font = Bold(12)},
    ControlDesign{.name = "Command9", .kind = CommandButton, .caption = "Ставим", .left = 240, .top = 2400, .width = 2175,
                  .height = 855},
    ControlDesign{.name = "Label7", .kind = Label, .left = 240, .top = 3600, .width = 2295, .height = 615, .font = Bold(24),
                  .back = kLightGrey, .alignment = Alignment::Centre, .spoken = "Выпало:"},
    ControlDesign{.name = "Image1", .kind = Picture, .left = 3840, .top = 0, .width = 3000, .height = 4530, .picture = "roulette", .spoken = "Колесо рулетки"},
};

constexpr const char* kStakeLabel = "Label10";
constexpr const char* kStakeDown = "Command10";
constexpr const char* kPlayedTooLong = "!!Зайгрался!!";

// The bets and the bet-type buttons: every load locks them until "Ставим".
constexpr std::array kLockedAtLoad{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"};

// Each unlocking button only ever enables; nothing but a load locks again.
struct Unlock {
    const char* button;
    std::array<const char*, 2> unlocks;
};
constexpr std::array kUnlockTable{
    Unlock{"Command9", {"Command5", "Command6"}},
    Unlock{"Command6", {"Command1", "Command2"}},
    Unlock{"Command5", {"Command3", "Command4"}},
};

void LoadRoulette(Game& game) {
    Window& roulette = game.windows.Roulette();
    for (const char* button : kLockedAtLoad) roulette[button].SetEnabled(false);
    if (game.state.Money.Value() <= 0) {
        game.messages.Show({std::string(kNoEntryWithoutMoney)});
        roulette.Hide();
        // Hiding the slot machine loads it, if it is not loaded yet.
        Window& slots = game.windows.Slots();
        slots.Touch();
        slots.Hide();
    }
}

void LowerStake(Game& game) {
    Window& roulette = game.windows.Roulette();
    Field stake(roulette, kStakeLabel);
    stake.Add(-1);
    // Only the "0" stops it: the button stays off until the next load.
    if (stake.Is("0")) roulette[kStakeDown].SetEnabled(false);
}

void RaiseStake(Game& game) {
    Window& roulette = game.windows.Roulette();
    Field stake(roulette, kStakeLabel);
    stake.Add(1);
    if (stake.Is("0")) roulette[kStakeDown].SetEnabled(false);
    // The only check of the stake against the money: a bet makes none.
    if (stake.Value() > game.state.Money.Value()) stake.SetText(game.state.Money.Text());
}

void PlaceBet(Game& game, const RouletteBet& bet) {
    Window& roulette = game.windows.Roulette();
    Field& money = game.state.Money;
    game.dice.Reseed();
    const int roll = game.dice.RollInt(kRouletteRolls, 0);
    const std::string_view result = bet.resultByRoll.at(static_cast<std::size_t>(roll));
    Control& wheel = roulette["Label7"];
    wheel.SetText(result);
    wheel.SetFore(bet.resultFore);
    wheel.SetBack(bet.resultBack);
    const std::string stakeText = roulette[kStakeLabel].Text();
    const double stake = NumberFromText(stakeText);
    if (result == bet.winningResult) {
        if (bet.credit == Credit::BeforeMessage) money.Add(stake);
        game.messages.Show({WinMessage(stakeText)});
        if (bet.credit == Credit::AfterMessage) money.Add(stake);
    } else {
        money.Add(-stake);
    }
    // Exactly nothing left is still a game; a debt sends the player away.
    if (money.Value() < 0) {
        game.messages.Show({kPlayedTooLong});
        roulette.Hide();
    }
}

// On a narrow screen: the bets in their rows, the stake between its
// arrows, the spin and its outcome, the wheel last.
constexpr NarrowCell kNarrow[] = {
    {"Label1", 12},
    {"Command6", 4}, {"Command1", 4}, {"Command2", 4},
    {"Command5", 4}, {"Command3", 4}, {"Command4", 4},
    {"Label8", 4}, {"Command10", 2}, {"Label10", 3}, {"Command11", 2}, {"Label9", 1},
    {"Command9", 12},
    {"Label7", 12},
    {"Image1", 12},
};

}  // namespace

const WindowDesign kRouletteWindowDesign{
    .name = "Form9", .caption = "Рулетка", .width = 6840, .height = 4560, .controls = kControls, .narrow = kNarrow};

void BindRouletteWindow(Game& game) {
    Window& roulette = game.windows.Roulette();
    roulette.SetLoadRule([&game] { LoadRoulette(game); });
    roulette.SetClickRule(kStakeDown, [&game] { LowerStake(game); });
    roulette.SetClickRule("Command11", [&game] { RaiseStake(game); });
    for (const Unlock& unlock : kUnlockTable) {
        roulette.SetClickRule(unlock.button, [&roulette, &unlock] {
            for (const char* button : unlock.unlocks) roulette[button].SetEnabled(true);
        });
    }
    for (const RouletteBet& bet : kRouletteBetTable) {
        roulette.SetClickRule(bet.button, [&game, &bet] { PlaceBet(game, bet); });
    }
}

}  // namespace varnaga
