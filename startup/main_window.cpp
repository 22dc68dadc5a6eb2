#include "startup/main_window.h"

#include <array>

#include "campaign/manager_names.h"
#include "economy/property_tables.h"
#include "game/fonts.h"
#include "game/game.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr Rgb kLightOrange{255, 192, 128};
constexpr Rgb kDarkBlue{0, 0, 192};
constexpr Rgb kTitleBarText = kWhite;

constexpr std::array kControls{
    ControlDesign{.name = "Label21", .kind = Label, .caption = "0", .left = 240, .top = 240, .width = 375, .height = 375,
                  .font = {.points = 13.5, .bold = true, .italic = true}, .fore = kBlue, .back = kLightOrange, .spoken = "Дней до следующего хода:"},
    ControlDesign{.name = "Frame1", .kind = Frame, .caption = "Дата", .left = 720, .top = 0, .width = 2415, .height = 735},
    ControlDesign{.name = "Label3", .kind = Label, .caption = "число", .left = 120, .top = 360, .width = 495, .height = 255, .parent = "Frame1"},
    ControlDesign{.name = "Label1", .kind = Label, .caption = "2", .left = 600, .top = 360, .width = 255, .height = 255, .parent = "Frame1",
                  .font = Bold(8.25), .captionedBy = "Label3"},
    ControlDesign{.name = "Label11", .kind = Label, .caption = "месяц", .left = 840, .top = 360, .width = 495, .height = 255, .parent = "Frame1"},
    ControlDesign{.name = "Label2", .kind = Label, .caption = "1", .left = 1440, .top = 360, .width = 255, .height = 255, .parent = "Frame1",
                  .font = Bold(8.25), .captionedBy = "Label11"},
    ControlDesign{.name = "Label30", .kind = Label, .caption = "1989", .left = 1800, .top = 360, .width = 495, .height = 255, .parent = "Frame1",
                  .font = Bold(8.25), .spoken = "год"},
    ControlDesign{.name = "Image1", .kind = Picture, .left = 3360, .top = 120, .width = 1020, .height = 750, .picture = "flag", .spoken = "Следующий день"},
    // The pointer from the bubble to the flag: a line up and a line across.
    ControlDesign{.name = "Line1", .kind = Line, .left = 4440, .top = 600, .width = 240, .height = -240, .spoken = "Указатель на флаг"},
    ControlDesign{.name = "Line2", .kind = Line, .left = 4440, .top = 600, .width = 240, .height = 0, .spoken = "Указатель на флаг"},
    ControlDesign{.name = "Shape1", .kind = RoundedRectangle, .left = 4680, .top = 120, .width = 1215, .height = 615, .back = kLightGrey, .spoken = "Подсказка у флага"},
    // The bubble's words are the flag's own name: heard with the flag.
    ControlDesign{.name = "Label4", .kind = Label, .caption = "Следующий день", .left = 4800, .top = 240, .width = 975, .height = 375,
                  .back = kLightGrey, .alignment = Alignment::Centre, .decoration = true},
    ControlDesign{.name = "OLE1", .kind = Picture, .left = 6000, .top = 240, .width = 615, .height = 615, .picture = "help_document", .spoken = "Справка по игре"},
    ControlDesign{.name = "Label48", .kind = Label, .caption = "Настроение:", .left = 0, .top = 960, .width = 975, .height = 255,
                  .font = Underlined(8.25)},
    ControlDesign{.name = "Label46", .kind = Label, .caption = "100", .left = 120, .top = 1200, .width = 495, .height = 375,
                  .font = Bold(12), .back = kTitleBarText, .alignment = Alignment::Centre, .captionedBy = "Label48"},
    ControlDesign{.name = "Label47", .kind = Label, .caption = "%", .left = 600, .top = 1200, .width = 255, .height = 375,
                  .font = Bold(12), .back = kTitleBarText},
    ControlDesign{.name = "Image2", .kind = Picture, .left = 240, .top = 1680, .width = 375, .height = 375, .picture = "mood_grin", .spoken = "Настроение: отличное"},
    ControlDesign{.name = "Image3", .kind = Picture, .left = 240, .top = 2160, .width = 375, .height = 375, .visible = false,
                  .picture = "mood_smile", .spoken = "Настроение: хорошее"},
    ControlDesign{.name = "Image4", .kind = Picture, .left = 240, .top = 2640, .width = 375, .height = 375, .visible = false,
                  .picture = "mood_muted", .spoken = "Настроение: так себе"},
    ControlDesign{.name = "Image5", .kind = Picture, .left = 240, .top = 3120, .width = 375, .height = 375, .visible = false,
                  .picture = "mood_angry", .spoken = "Настроение: плохое"},
    ControlDesign{.name = "Label5", .kind = Label, .caption = "Ваш рейтинг:", .left = 960, .top = 960, .width = 1815, .height = 375,
                  .font = Bold(12)},
    ControlDesign{.name = "Label6", .kind = Label, .caption = "0", .left = 3000, .top = 960, .width = 615, .height = 255, .font = Bold(12), .captionedBy = "Label5"},
    ControlDesign{.name = "Label23", .kind = Label, .caption = "Деньги:", .left = 4320, .top = 1080, .width = 1215, .height = 255,
                  .font = SerifBold(13.5)},
    // Narrower than the 1575 it was drawn with, which ran past the window's
    // right edge; the figure is left-aligned, so what shows is the same.
    ControlDesign{.name = "Label24", .kind = Label, .caption = "325", .left = 5520, .top = 1080, .width = 1230, .height = 255,
                  .font = Bold(12), .captionedBy = "Label23"},
    ControlDesign{.name = "Label9", .kind = Label, .caption = "Работа:", .left = 960, .top = 1440, .width = 1095, .height = 255,
                  .font = Bold(12)},
    ControlDesign{.name = "Label10", .kind = Label, .caption = "Рэкетир", .left = 2160, .top = 1440, .width = 1695, .height = 255,
                  .font = Bold(12), .fore = kBlue, .captionedBy = "Label9"},
    ControlDesign{.name = "Label7", .kind = Label, .caption = "Звание:", .left = 960, .top = 1800, .width = 1095, .height = 255,
                  .font = Bold(12)},
    ControlDesign{.name = "Label8", .kind = Label, .caption = "Рядовой боец", .left = 2160, .top = 1800, .width = 1695, .height = 255,
                  .font = Bold(9.75), .fore = kRed, .captionedBy = "Label7"},
    ControlDesign{.name = "Label22", .kind = Label, .caption = "У Вас бойцов:", .left = 1080, .top = 2400, .width = 1455, .height = 255,
                  .font = SerifBold(9.75)},
    ControlDesign{.name = "Label25", .kind = Label, .caption = "0", .left = 2760, .top = 2400, .width = 735, .height = 255,
                  .font = Bold(9.75), .captionedBy = "Label22"},
    ControlDesign{.name = "Command8", .kind = CommandButton, .caption = "Нанять", .left = 3960, .top = 2400, .width = 975, .height = 375,
                  .enabled = false},
    ControlDesign{.name = "Text4", .kind = TextBox, .caption = "0", .left = 5040, .top = 2400, .width = 1095, .height = 375,
                  .back = kWhite, .spoken = "Сколько бойцов нанять", .numeric = true},
    ControlDesign{.name = "Label26", .kind = Label, .caption = "Ваш заработок:", .left = 960, .top = 3000, .width = 2055, .height = 375,
                  .font = Bold(12)},
    ControlDesign{.name = "Label27", .kind = Label, .caption = "Никакой", .left = 3120, .top = 3000, .width = 2535, .height = 255,
                  .font = Bold(9.75), .fore = kGreen, .captionedBy = "Label26"},
    ControlDesign{.name = "Label28", .kind = Label, .caption = "0", .left = 5760, .top = 3000, .width = 615, .height = 255,
                  .font = Bold(12), .alignment = Alignment::Right, .spoken = "Доход в месяц:"},
    ControlDesign{.name = "Label29", .kind = Label, .caption = "$", .left = 6480, .top = 3000, .width = 135, .height = 255,
                  .font = Bold(12)},
    ControlDesign{.name = "Label33", .kind = Label, .caption = "Автомобиль:", .left = 360, .top = 3600, .width = 1335, .height = 255,
                  .font = Underlined(9.75)},
    ControlDesign{.name = "Label36", .kind = Label, .left = 360, .top = 3960, .width = 2415, .height = 495, .font = Regular(9.75), .captionedBy = "Label33"},
    ControlDesign{.name = "Label35", .kind = Label, .caption = "Место обитания:", .left = 4200, .top = 3600, .width = 1695, .height = 255,
                  .font = Underlined(9.75)},
    ControlDesign{.name = "Label37", .kind = Label, .left = 4200, .top = 3960, .width = 2415, .height = 495, .font = Regular(9.75), .captionedBy = "Label35"},
    ControlDesign{.name = "Label51", .kind = Label, .caption = "Процент доверия:", .left = 120, .top = 4680, .width = 2055, .height = 255,
                  .font = Bold(9.75), .fore = kRed, .visible = false},
    ControlDesign{.name = "Label52", .kind = Label, .caption = "0", .left = 2280, .top = 4680, .width = 495, .height = 255,
                  .font = Bold(12), .fore = kDarkBlue, .visible = false, .captionedBy = "Label51"},
    ControlDesign{.name = "Label53", .kind = Label, .caption = "%", .left = 2880, .top = 4680, .width = 255, .height = 255,
                  .font = Bold(12), .visible = false},
    ControlDesign{.name = "Label60", .kind = Label, .caption = "Легальное оружие", .left = 3720, .top = 4680, .width = 1575, .height = 255,
                  .font = {.family = kSerif, .points = 8.25, .bold = true, .underline = true}, .fore = kGreen, .visible = false},
    ControlDesign{.name = "Image6", .kind = Picture, .left = 5880, .top = 4560, .width = 885, .height = 810, .picture = "emblem",
                  .stretch = true, .spoken = "Герб", .decoration = true},
    ControlDesign{.name = "Label15", .kind = Label, .left = 6600, .top = 0, .width = 255, .height = 135, .visible = false, .enabled = false, .spoken = "Уровень автомобиля"},
    ControlDesign{.name = "Label20", .kind = Label, .left = 6960, .top = 120, .width = 255, .height = 135, .visible = false, .enabled = false, .spoken = "Уровень жилья"},

    ControlDesign{.name = "МенюИмущество", .kind = MenuItem, .caption = "&Имущество"},
    ControlDesign{.name = "МенюРабота", .kind = MenuItem, .caption = "&Работа"},
    ControlDesign{.name = "МенюРазвлечься", .kind = MenuItem, .caption = "Р&азвлечься"},
    ControlDesign{.name = "МенюСтрелка", .kind = MenuItem, .caption = "&Стрелка"},
    ControlDesign{.name = "МенюМенеджер", .kind = MenuItem, .caption = "М&енеджер"},
    ControlDesign{.name = "МенюПомощь", .kind = MenuItem, .caption = "?"},
    ControlDesign{.name = "МенюСправка", .kind = MenuItem, .caption = "&Справка", .parent = "МенюПомощь", .shortcut = "F1"},
    ControlDesign{.name = "МенюОпрограмме", .kind = MenuItem, .caption = "О &программе", .parent = "МенюПомощь", .shortcut = "F5"},
};

// On a narrow screen: the day and the flag first, the mood with its face,
// then each figure beside its caption, the hire box in one row.
constexpr NarrowCell kNarrow[] = {
    {"Label21", 2}, {"Frame1", 10},
    {"Image1 Line1 Line2 Shape1 Label4", 9}, {"OLE1", 3},
    {"Label48", 5}, {"Label46", 2}, {"Label47", 1}, {"Image2|Image3|Image4|Image5", 4},
    {"Label5", 7}, {"Label6", 5},
    {"Label23", 5}, {"Label24", 7},
    {"Label9", 5}, {"Label10", 7},
    {"Label7", 5}, {"Label8", 7},
    {"Label22", 5}, {"Label25", 2}, {"Command8", 3}, {"Text4", 2},
    {"Label26", 6}, {"Label27", 6},
    {"Label28", 11}, {"Label29", 1},
    {"Label33", 6}, {"Label35", 6},
    {"Label36", 6}, {"Label37", 6},
    {"Label51", 5}, {"Label52", 2}, {"Label53", 1}, {"Image6", 4},
    {"Label60", 12},
};

}  // namespace

const WindowDesign kMainWindowDesign{
    .name = "Form1", .caption = "", .width = 6870, .height = 5460, .controls = kControls, .narrow = kNarrow};

namespace {

void StartUp(Game& game) {
    Windows& windows = game.windows;
    GameState& state = game.state;
    windows.Name().Show();
    game.dice.Reseed();
    int index = game.dice.RollInt(static_cast<int>(kManagerNameTable.size()), 0);
    // Writing the name loads the manager window first, whose own load rule
    // draws a name of its own; this roll is written over it.
    state.ManagerName.SetText(kManagerNameTable.at(static_cast<std::size_t>(index)));
    state.CarName.SetText(kNoCarName);
    state.HomeName.SetText(kNoHomeName);
}

}  // namespace

void BindMainWindow(Game& game) {
    Windows& windows = game.windows;
    Window& main = windows.Main();
    main.SetLoadRule([&game] { StartUp(game); });

    struct MenuTarget {
        const char* item;
        Window& (Windows::*window)();
    };
    const std::array targets{
        MenuTarget{"МенюИмущество", &Windows::Property},  MenuTarget{"МенюРабота", &Windows::Earnings},
        MenuTarget{"МенюРазвлечься", &Windows::Leisure}, MenuTarget{"МенюСтрелка", &Windows::Showdown},
        MenuTarget{"МенюМенеджер", &Windows::Manager},    MenuTarget{"МенюОпрограмме", &Windows::About},
    };
    for (const MenuTarget& target : targets) {
        Window& shown = (windows.*target.window)();
        main.SetClickRule(target.item, [&shown] { shown.Show(); });
    }
    main.SetClickRule("МенюСправка", [&game] { game.frontEnd.OpenHelp(); });
}

}  // namespace varnaga
