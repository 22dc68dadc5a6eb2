#include "startup/name_window.h"

#include <array>
#include <string>

#include "game/fonts.h"
#include "game/game.h"

namespace varnaga {

namespace {

using namespace fonts;
using enum ControlKind;

constexpr std::array kControls{
    ControlDesign{.name = "Label1", .kind = Label, .caption = "Введите ваше имя", .left = 120, .top = 360, .width = 1815, .height = 255,
                  .font = Regular(9.75)},
    ControlDesign{.name = "Text1", .kind = TextBox, .left = 2040, .top = 255, .width = 1455, .height = 360, .font = Bold(9.75),
                  .back = kWhite, .captionedBy = "Label1"},
    ControlDesign{.name = "Command1", .kind = CommandButton, .caption = "Играть", .left = 3600, .top = 240, .width = 1095,
                  .height = 375, .pointer = PointerShape::Cross},
};

constexpr const char* kCaptionPrefix = "Варнага - ";
constexpr const char* kNoName = "Анонимный варнагир";

void Play(Game& game) {
    Window& main = game.windows.Main();
    main.Show();
    game.windows.Name().Hide();
    const std::string& name = game.state.PlayerName.Text();
    main.SetCaption(kCaptionPrefix + name);
    if (name.empty()) main.SetCaption(std::string(kCaptionPrefix) + kNoName);
}

// On a narrow screen: the question above the name and the button.
constexpr NarrowCell kNarrow[] = {{"Label1", 12}, {"Text1", 8}, {"Command1", 4}};

}  // namespace

const WindowDesign kNameWindowDesign{
    .name = "Form2", .caption = "Варнага", .width = 4830, .height = 990, .controls = kControls, .narrow = kNarrow};

void BindNameWindow(Game& game) {
    game.windows.Name().SetClickRule("Command1", [&game] { Play(game); });
}

}  // namespace varnaga
