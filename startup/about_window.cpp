#include "startup/about_window.h"

#include <array>

#include "game/fonts.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr Font kSmallPrint = Regular(8.25);

constexpr std::array kControls{
    ControlDesign{.name = "Image1", .kind = Picture, .left = 120, .top = 120, .width = 3210, .height = 2160, .picture = "about_title",
                  .stretch = true, .spoken = "Заставка игры", .decoration = true},
    ControlDesign{.name = "Label1", .kind = Label, .caption = "Компьютерная версия фильма", .left = 3600, .top = 240, .width = 2175,
                  .height = 615, .font = Bold(12), .fore = kBlue, .alignment = Alignment::Centre},
    ControlDesign{.name = "Label2", .kind = Label, .caption = "ВАРНАГА", .left = 3480, .top = 1080, .width = 2415, .height = 495,
                  .font = Bold(24), .fore = kRed},
    ControlDesign{.name = "Label3", .kind = Label, .caption = "Версия 1.1", .left = 3840, .top = 1800, .width = 1455, .height = 375,
                  .font = Bold(12), .fore = kRed},
    ControlDesign{.name = "Label4", .kind = Label, .caption = "Условия использования", .left = 120, .top = 2400, .width = 5595,
                  .height = 255, .font = Bold(8.25)},
    ControlDesign{.name = "Label5", .kind = Label,
                  .caption = "Игра распространяется бесплатно. Её можно копировать и дарить друзьям без изменений и без "
                             "платы. Игра поставляется как есть: играя, вы сами отвечаете за потраченное время и "
                             "настроение.",
                  .left = 120, .top = 2700, .width = 5595, .height = 855, .font = kSmallPrint},
    ControlDesign{.name = "Label6", .kind = Label, .caption = "Об ошибках", .left = 120, .top = 3660, .width = 5595, .height = 255,
                  .font = Bold(8.25)},
    ControlDesign{.name = "Label7", .kind = Label,
                  .caption = "Нашли ошибку? Запишите, что вы делали, какое было число в игре и что показало окно, и "
                             "отправьте описание тем, от кого вы получили игру: оно дойдёт до разработчиков.",
                  .left = 120, .top = 3960, .width = 5595, .height = 735, .font = kSmallPrint},
};

// On a narrow screen: the picture and the title, then the terms.
constexpr NarrowCell kNarrow[] = {
    {"Image1", 12}, {"Label1", 12}, {"Label2", 7}, {"Label3", 5},
    {"Label4", 12}, {"Label5", 12}, {"Label6", 12}, {"Label7", 12},
};

}  // namespace

const WindowDesign kAboutWindowDesign{
    .name = "Form13", .caption = "О программе", .width = 5955, .height = 5460, .controls = kControls, .narrow = kNarrow};

}  // namespace varnaga
