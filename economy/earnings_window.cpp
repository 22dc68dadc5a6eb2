#include "economy/earnings_window.h"

#include <array>
#include <cstddef>

#include "economy/earning_schemes.h"
#include "game/fonts.h"
#include "game/game.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr const char* kFrame = "Frame1";

// Every option starts enabled in the design; the load rule shuts them all.
constexpr ControlDesign SchemeOption(const EarningScheme& scheme, int left, int top, int width) {
    return ControlDesign{.name = scheme.option.data(), .kind = OptionButton, .caption = scheme.caption.data(), .left = left,
                         .top = top, .width = width, .height = 375, .parent = kFrame};
}

constexpr std::array kControls{
    ControlDesign{.name = "Command1", .kind = CommandButton, .caption = "Искать", .left = 120, .top = 2760, .width = 735,
                  .height = 375},
    ControlDesign{.name = kFrame, .kind = Frame, .caption = "Предложения заработка", .left = 120, .top = 240, .width = 4455,
                  .height = 2415},
    ControlDesign{.name = "Label1", .kind = Label, .caption = "Рэкет:", .left = 480, .top = 240, .width = 735, .height = 255,
                  .parent = kFrame, .font = Bold(8.25)},
    ControlDesign{.name = "Label2", .kind = Label, .caption = "Мафия", .left = 3120, .top = 240, .width = 615, .height = 255,
                  .parent = kFrame, .font = Bold(8.25)},
    SchemeOption(kEarningSchemeTable[0], 240, 840, 1335),
    SchemeOption(kEarningSchemeTable[1], 240, 1680, 1335),
    SchemeOption(kEarningSchemeTable[2], 2520, 480, 1695),
    SchemeOption(kEarningSchemeTable[3], 2520, 960, 1575),
    SchemeOption(kEarningSchemeTable[4], 2520, 1440, 1575),
    SchemeOption(kEarningSchemeTable[5], 2520, 1920, 1695),
};

void LoadEarningsWindow(Game& game) {
    Window& window = game.windows.Earnings();
    for (const EarningScheme& scheme : kEarningSchemeTable) window[scheme.option].SetEnabled(false);
}

// Only enables, so options of a rank since lost stay open; then shuts the
// scheme held, so that it is never offered twice in a row.
void Search(Game& game) {
    Window& window = game.windows.Earnings();
    GameState& state = game.state;
    std::size_t offered = 0;
    for (std::size_t i = 0; i < kEarningSchemeTable.size(); ++i) {
        if (state.Rank.Is(kEarningSchemeTable[i].lowestRank)) offered = i + 1;
    }
    for (std::size_t i = 0; i < offered; ++i) window[kEarningSchemeTable[i].option].SetEnabled(true);
    for (const EarningScheme& scheme : kEarningSchemeTable) {
        if (state.IncomeSource.Is(scheme.storedName)) window[scheme.option].SetEnabled(false);
    }
}

// Nothing is paid now: the turn pays the income held on payday.
void Choose(Game& game, const EarningScheme& chosen) {
    Window& window = game.windows.Earnings();
    GameState& state = game.state;
    state.IncomeSource.SetText(chosen.storedName);
    state.Income.SetValue(chosen.income);
    state.Rating.Add(chosen.ratingBonus);
    for (const EarningScheme& scheme : kEarningSchemeTable) {
        if (&scheme != &chosen) window[scheme.option].SetEnabled(false);
    }
    window.Hide();
}

// On a narrow screen: each kind of scheme under its heading, two a row.
constexpr NarrowCell kNarrow[] = {
    {kFrame, 12},
    {"Label1", 12}, {"Option1", 6}, {"Option2", 6},
    {"Label2", 12}, {"Option3", 6}, {"Option4", 6}, {"Option5", 6}, {"Option6", 6},
    {"Command1", 12},
};

}  // namespace

const WindowDesign kEarningsWindowDesign{
    .name = "Form3", .caption = "Заработок", .width = 4680, .height = 3225, .controls = kControls, .narrow = kNarrow};

void BindEarningsWindow(Game& game) {
    Window& window = game.windows.Earnings();
    window.SetLoadRule([&game] { LoadEarningsWindow(game); });
    window.SetClickRule("Command1", [&game] { Search(game); });
    for (const EarningScheme& scheme : kEarningSchemeTable) {
        window.SetClickRule(scheme.option, [&game, &scheme] { Choose(game, scheme); });
    }
}

}  // namespace varnaga
