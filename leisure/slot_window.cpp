#include "leisure/slot_window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "game/fonts.h"
#include "game/game.h"
#include "leisure/casino_messages.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kLightRed{255, 128, 128};

constexpr std::array kControls{
    ControlDesign{.name = "Label2", .kind = Label, .caption = "Введите вашу ставку:", .left = 360, .top = 240, .width = 2295,
                  .height = 255, .font = SerifBold(9.75)},
    ControlDesign{.name = "Text1", .kind = TextBox, .left = 840, .top = 600, .width = 1215, .height = 285, .back = kWhite, .captionedBy = "Label2",
                  .numeric = true},
    ControlDesign{.name = "Command1", .kind = CommandButton, .caption = "!!!ЗАПУСТИТЬ!!!", .left = 120, .top = 1320, .width = 2535,
                  .height = 1455},
    ControlDesign{.name = "Label1", .kind = Label, .left = 3120, .top = 2640, .width = 1935, .height = 1575,
                  .font = {.family = "Memo", .points = 72, .bold = true}, .fore = kYellow, .back = kLightRed,
                  .alignment = Alignment::Centre, .spoken = "Выпало число:"},
    ControlDesign{.name = "Label3", .kind = Label, .caption = "Выйгравшие числа: 1 и 6", .left = 120, .top = 3240, .width = 2775,
                  .height = 375, .font = Bold(9.75), .fore = kBlue},
    ControlDesign{.name = "Image1", .kind = Picture, .left = 2760, .top = 0, .width = 3300, .height = 2550,
                  .picture = "slot_machine", .spoken = "Однорукий бандит"},
};

// The wheel shows 0 to 6; two of its seven numbers pay.
constexpr int kWheelNumbers = 7;
constexpr std::array kWinningNumbers{1, 6};

constexpr const char* kNotRealMoney = "Введите реальные деньги";

void Spin(Game& game) {
    Window& slots = game.windows.Slots();
    Field& money = game.state.Money;
    game.dice.Reseed();
    const int number = game.dice.RollInt(kWheelNumbers, 0);
    // The wheel has turned before the stake is looked at, whatever was typed.
    slots["Label1"].SetText(TextFromNumber(number));
    const std::string typed = slots["Text1"].Text();
    const std::optional<double> stake = TypedNumber(typed);
    if (!stake) {
        game.messages.Show({kNotRealMoney});
        return;
    }
    // A negative stake is scolded and booked, and the spin still goes on:
    // a losing number gives back what it took, a winning one takes it again.
    if (*stake < 0) {
        game.messages.Show({kNotRealMoney});
        money.Add(*stake);
    }
    const bool won = std::find(kWinningNumbers.begin(), kWinningNumbers.end(), number) != kWinningNumbers.end();
    if (won) game.messages.Show({WinMessage(typed)});
    money.Add(won ? *stake : -*stake);
}

// On a narrow screen: the stake, the lever, the numbers, the machine with
// its win beside it.
constexpr NarrowCell kNarrow[] = {
    {"Label2", 7}, {"Text1", 5},
    {"Command1", 12},
    {"Label3", 12},
    {"Image1", 7}, {"Label1", 5},
};

}  // namespace

const WindowDesign kSlotWindowDesign{
    .name = "Form10", .caption = "Однорукий Джо", .width = 6075, .height = 4275, .controls = kControls, .narrow = kNarrow};

void BindSlotWindow(Game& game) {
    game.windows.Slots().SetClickRule("Command1", [&game] { Spin(game); });
}

}  // namespace varnaga
