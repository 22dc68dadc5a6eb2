#include "leisure/leisure_window.h"

#include <array>
#include <string>

#include "game/fonts.h"
#include "game/game.h"
#include "leisure/casino_messages.h"
#include "leisure/pastime_tables.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr ControlDesign PastimeButton(std::size_t index, int top) {
    return {.name = kPastimeTable[index].button, .kind = CommandButton, .caption = kPastimeCaptionTable[0].captions[index],
            .left = 2640, .top = top, .width = 3615, .height = 735, .font = Bold(9.75)};
}

constexpr std::array kControls{
    PastimeButton(0, 240),
    PastimeButton(1, 1080),
    PastimeButton(2, 1920),
    PastimeButton(3, 2760),
    ControlDesign{.name = "Frame2", .kind = Frame, .caption = "Казино Лас Вегаса", .left = 0, .top = 0, .width = 2535,
                  .height = 975, .font = Regular(9.75)},
    ControlDesign{.name = "Command1", .kind = CommandButton, .caption = "Рулетка", .left = 120, .top = 240, .width = 2295,
                  .height = 255, .parent = "Frame2"},
    ControlDesign{.name = "Command2", .kind = CommandButton, .caption = "Однорукий Джо", .left = 120, .top = 600, .width = 2295,
                  .height = 255, .parent = "Frame2"},
    ControlDesign{.name = "Image1", .kind = Picture, .left = 0, .top = 1320, .width = 2580, .height = 1845, .picture = "leisure",
                  .stretch = true, .spoken = "Ночной бар"},
};

// The offers follow the rank only here: a window kept loaded while the rank
// changes shows the old offers, and the buttons still charge their own prices.
void LoadLeisure(Game& game) {
    Window& leisure = game.windows.Leisure();
    for (const PastimeCaptions& row : kPastimeCaptionTable) {
        if (!game.state.Rank.Is(row.rank)) continue;
        for (std::size_t i = 0; i < kPastimeTable.size(); ++i) leisure[kPastimeTable[i].button].SetText(row.captions[i]);
    }
}

// Never refused: the turn judges the money.
void Spend(Game& game, const Pastime& pastime) {
    GameState& state = game.state;
    state.Money.Add(-pastime.cost);
    state.Mood.Add(pastime.moodGain);
    if (state.Mood.Value() > kMoodCap) state.Mood.SetValue(kMoodCap);
    state.Rating.Add(pastime.ratingGain);
}

// The casino is shown before the money is looked at, so its own load rule may
// already have turned the player away; the doors here refuse him once more.
void EnterCasino(Game& game, Window& casino) {
    casino.Show();
    game.windows.Leisure().Hide();
    if (game.state.Money.Value() <= 0) {
        game.messages.Show({std::string(kNoEntryWithoutMoney)});
        casino.Hide();
    }
}

// On a narrow screen: the picture, the casino's games, then each pastime.
constexpr NarrowCell kNarrow[] = {
    {"Image1", 12},
    {"Frame2", 12}, {"Command1", 6}, {"Command2", 6},
    {"Command4", 12}, {"Command5", 12}, {"Command6", 12}, {"Command7", 12},
};

}  // namespace

const WindowDesign kLeisureWindowDesign{
    .name = "Form6", .caption = "Развлечься", .width = 6270, .height = 3675, .controls = kControls, .narrow = kNarrow};

void BindLeisureWindow(Game& game) {
    Window& leisure = game.windows.Leisure();
    leisure.SetLoadRule([&game] { LoadLeisure(game); });
    for (const Pastime& pastime : kPastimeTable) {
        leisure.SetClickRule(pastime.button, [&game, &pastime] { Spend(game, pastime); });
    }
    Window& roulette = game.windows.Roulette();
    Window& slots = game.windows.Slots();
    leisure.SetClickRule("Command1", [&game, &roulette] { EnterCasino(game, roulette); });
    leisure.SetClickRule("Command2", [&game, &slots] { EnterCasino(game, slots); });
}

}  // namespace varnaga
