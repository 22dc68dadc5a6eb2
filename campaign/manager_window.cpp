#include "campaign/manager_window.h"

#include <array>

#include "campaign/campaign_actions.h"
#include "campaign/manager_names.h"
#include "campaign/weapons.h"
#include "turn/status_ladder.h"
#include "game/fonts.h"
#include "game/game.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr Rgb kMagenta{255, 0, 255};
constexpr const char* kPersia = "Persia";

constexpr Font kTaxFont = Bold(9.75);

// The campaign buttons stand in a column on the right, hidden until a load
// at the top rank shows them.
constexpr ControlDesign CampaignButton(const CampaignAction& action, int top) {
    return ControlDesign{.name = action.button, .kind = CommandButton, .caption = action.caption, .left = 3360, .top = top,
                         .width = 3615, .height = 375, .visible = false};
}

constexpr std::array kControls{
    ControlDesign{.name = "Label1", .kind = Label, .caption = "Вашего менеджера зовут:", .left = 360, .top = 120, .width = 2655,
                  .height = 255, .font = SerifBold(9.75)},
    ControlDesign{.name = "Label2", .kind = Label, .left = 0, .top = 480, .width = 3255, .height = 255,
                  .font = {.points = 9.75, .bold = true, .underline = true}, .fore = kRed, .alignment = Alignment::Centre, .captionedBy = "Label1"},
    ControlDesign{.name = "Label3", .kind = Label, .caption = "Вы ему в месяц платите:", .left = 3480, .top = 120, .width = 2655,
                  .height = 255, .font = SerifBold(9.75)},
    ControlDesign{.name = "Label4", .kind = Label, .caption = "20", .left = 6120, .top = 120, .width = 495, .height = 255,
                  .font = {.family = kPersia, .points = 12.75, .bold = true}, .alignment = Alignment::Right, .captionedBy = "Label3"},
    ControlDesign{.name = "Label5", .kind = Label, .caption = "$", .left = 6720, .top = 120, .width = 255, .height = 375,
                  .font = {.family = kPersia, .points = 15, .bold = true}},
    ControlDesign{.name = "Label6", .kind = Label, .caption = "Налоги:", .left = 960, .top = 960, .width = 1095, .height = 375,
                  .font = Bold(12)},
    ControlDesign{.name = "Label7", .kind = Label, .caption = "подоходный", .left = 840, .top = 1320, .width = 1335, .height = 255,
                  .font = kTaxFont, .fore = kBlue},
    ControlDesign{.name = "Label9", .kind = Label, .caption = "дань Братве", .left = 840, .top = 1680, .width = 1455, .height = 255,
                  .font = kTaxFont, .fore = kBlue},
    ControlDesign{.name = "Label20", .kind = Label, .caption = "Заплатить за легализацию оружия $500 (в месяц)", .left = 240,
                  .top = 2280, .width = 2535, .height = 495, .font = {.points = 8.25, .bold = true, .underline = true},
                  .fore = kMagenta, .alignment = Alignment::Centre},
    // "Yes" answers the line above it.
    ControlDesign{.name = "Command1", .kind = CommandButton, .caption = "Yes", .left = 240, .top = 3000, .width = 2535, .height = 615,
                  .captionedBy = "Label20"},
    ControlDesign{.name = "Command7", .kind = CommandButton, .caption = "Перестать", .left = 240, .top = 3840, .width = 2535,
                  .height = 615},
    CampaignButton(kCampaignActions[0], 480),
    CampaignButton(kCampaignActions[1], 960),
    CampaignButton(kCampaignActions[2], 1440),
    CampaignButton(kCampaignActions[3], 1920),
    CampaignButton(kCampaignActions[4], 2400),
    ControlDesign{.name = "Image1", .kind = Picture, .left = 3840, .top = 2880, .width = 1920, .height = 1920,
                  .picture = "manager_portrait", .spoken = "Групповой портрет"},
};

void LoadManagerWindow(Game& game) {
    game.dice.Reseed();
    int index = game.dice.RollInt(static_cast<int>(kManagerNameTable.size()), 0);
    game.state.ManagerName.SetText(kManagerNameTable.at(static_cast<std::size_t>(index)));
    if (game.state.Rank.Is(kTopRank)) {
        for (const CampaignAction& action : kCampaignActions) game.windows.Manager()[action.button].SetVisible(true);
    }
}

// On a narrow screen: the manager and his fee, the taxes, the weapon's
// licence, the campaign, his portrait last.
constexpr NarrowCell kNarrow[] = {
    {"Label1", 12}, {"Label2", 12},
    {"Label3", 8}, {"Label4", 3}, {"Label5", 1},
    {"Label6", 4}, {"Label7", 4}, {"Label9", 4},
    {"Label20", 12}, {"Command1", 6}, {"Command7", 6},
    {"Command2", 12}, {"Command3", 12}, {"Command4", 12}, {"Command5", 12}, {"Command6", 12},
    {"Image1", 12},
};

}  // namespace

const WindowDesign kManagerWindowDesign{
    .name = "Form8", .caption = "Менеджер", .width = 7005, .height = 4845, .controls = kControls, .narrow = kNarrow};

void BindManagerWindow(Game& game) {
    Window& manager = game.windows.Manager();
    manager.SetLoadRule([&game] { LoadManagerWindow(game); });
    manager.SetClickRule("Command1", [&game] { LegaliseWeapons(game); });
    manager.SetClickRule("Command7", [&game] { StopLegalWeapons(game); });
    for (const CampaignAction& action : kCampaignActions) {
        manager.SetClickRule(action.button, [&game, &action] { BuyCampaignAction(game, action); });
    }
}

}  // namespace varnaga
