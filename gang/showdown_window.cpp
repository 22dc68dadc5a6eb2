#include "gang/showdown_window.h"

#include <array>

#include "game/fonts.h"
#include "game/game.h"
#include "gang/rival_table.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr ControlDesign RivalButton(const Rival& rival, int top) {
    return ControlDesign{.name = rival.button, .kind = CommandButton, .caption = rival.caption, .left = 3720, .top = top,
                         .width = 2415, .height = 495};
}

constexpr std::array kControls{
    ControlDesign{.name = "Label1", .kind = Label, .caption = "Сколько бойцов вы отправляете на стрелку?", .left = 120, .top = 240,
                  .width = 2655, .height = 495, .font = Bold(8.25), .alignment = Alignment::Centre},
    ControlDesign{.name = "Label3", .kind = Label, .caption = "0", .left = 360, .top = 840, .width = 735, .height = 255,
                  .font = Bold(12), .alignment = Alignment::Right, .captionedBy = "Label1"},
    ControlDesign{.name = "Label2", .kind = Label, .caption = "людей", .left = 1200, .top = 840, .width = 615, .height = 255,
                  .font = Bold(8.25)},
    ControlDesign{.name = "Command6", .kind = CommandButton, .caption = "уменьшить", .left = 1920, .top = 840, .width = 1455,
                  .height = 255},
    ControlDesign{.name = "Image1", .kind = Picture, .left = 240, .top = 1320, .width = 3300, .height = 2550, .picture = "showdown", .spoken = "Две банды ночью"},
    RivalButton(kRivalTable[0], 240),
    RivalButton(kRivalTable[1], 960),
    RivalButton(kRivalTable[2], 1680),
    RivalButton(kRivalTable[3], 2400),
    RivalButton(kRivalTable[4], 3120),
};

constexpr const char* kDecreaseButton = "Command6";

// The fighters to send: a figure of this window alone, copied from the
// player's fighters only when the window is loaded.
Field Count(Game& game) { return Field(game.windows.Showdown(), "Label3"); }

// Disabled until the window is next loaded.
void DisableButtons(Game& game) {
    Window& window = game.windows.Showdown();
    window[kDecreaseButton].SetEnabled(false);
    for (const Rival& rival : kRivalTable) window[rival.button].SetEnabled(false);
}

void LoadShowdownWindow(Game& game) {
    Count(game).SetText(game.state.Fighters.Text());
    if (game.state.Fighters.Value() == 0) DisableButtons(game);
}

void Decrease(Game& game) {
    Field count = Count(game);
    count.Add(-1);
    if (count.Value() <= 0) DisableButtons(game);
}

// The fighters sent are gone whatever the outcome; money and rating move
// only once the player has closed the box.
void Fight(Game& game, const Rival& rival) {
    GameState& state = game.state;
    Field count = Count(game);
    const double sent = count.Value();
    state.Fighters.Add(-sent);
    game.dice.Reseed();
    const int strength = game.dice.RollInt(kRivalStrengthSpread, rival.strengthBase);
    count.SetText("0");
    if (WinsShowdown(sent, strength)) {
        game.messages.Show(Message{.text = std::string(rival.winMessage)});
        state.Money.Add(rival.stake);
        state.Rating.Add(rival.ratingOnWin);
    } else {
        game.messages.Show(Message{.text = std::string(rival.lossMessage)});
        state.Money.Add(-rival.stake);
    }
    game.windows.Showdown().Hide();
}

// On a narrow screen: how many go, then whom they meet, the picture last.
constexpr NarrowCell kNarrow[] = {
    {"Label1", 12},
    {"Label3", 3}, {"Label2", 4}, {"Command6", 5},
    {"Command1", 6}, {"Command2", 6}, {"Command3", 6}, {"Command4", 6}, {"Command5", 12},
    {"Image1", 12},
};

}  // namespace

const WindowDesign kShowdownWindowDesign{
    .name = "Form11", .caption = "Стрелка", .width = 6375, .height = 4020, .controls = kControls, .narrow = kNarrow};

void BindShowdownWindow(Game& game) {
    Window& window = game.windows.Showdown();
    window.SetLoadRule([&game] { LoadShowdownWindow(game); });
    window.SetClickRule(kDecreaseButton, [&game] { Decrease(game); });
    for (const Rival& rival : kRivalTable) {
        window.SetClickRule(rival.button, [&game, &rival] { Fight(game, rival); });
    }
}

}  // namespace varnaga
