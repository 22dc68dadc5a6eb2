#include "economy/property_window.h"

#include <array>
#include <cstddef>
#include <span>

#include "economy/property_tables.h"
#include "game/game.h"

namespace varnaga {

namespace {

using enum ControlKind;

constexpr const char* kCarFrame = "Frame2";
constexpr const char* kDwellingFrame = "Frame3";

// The six buttons of a frame stand one under another, the dearest last and
// taller for its longer caption.
constexpr std::array<int, 6> kButtonTops{240, 720, 1200, 1680, 2160, 2640};
constexpr std::array<int, 6> kButtonHeights{375, 375, 375, 375, 375, 495};

constexpr int kControlCount = 4 + kCarTable.size() + kDwellingTable.size();

// Frames come before what they hold, the outer frame first, so that the
// view has each frame to put its controls in.
constexpr std::array<ControlDesign, kControlCount> kControls = [] {
    std::array<ControlDesign, kControlCount> controls{
        ControlDesign{.name = "Frame1", .kind = Frame, .left = 120, .top = 0, .width = 6735, .height = 3615, .spoken = "Имущество на продажу"},
        ControlDesign{.name = "Image1", .kind = Picture, .left = 120, .top = 120, .width = 2550, .height = 3480,
                      .parent = "Frame1", .picture = "property", .spoken = "Дом с машиной"},
        ControlDesign{.name = kCarFrame, .kind = Frame, .caption = "Автомобили:", .left = 2880, .top = 120, .width = 1935,
                      .height = 3255, .parent = "Frame1"},
        ControlDesign{.name = kDwellingFrame, .kind = Frame, .caption = "Места обитания:", .left = 4920, .top = 120,
                      .width = 1815, .height = 3255, .parent = "Frame1"},
    };
    std::size_t next = 4;
    auto addButtons = [&](std::span<const PropertyItem> table, const char* frame, int width) {
        for (std::size_t row = 0; row < table.size(); ++row) {
            controls[next++] = ControlDesign{.name = table[row].button.data(), .kind = CommandButton,
                                             .caption = table[row].caption.data(), .left = 120, .top = kButtonTops[row],
                                             .width = width, .height = kButtonHeights[row], .parent = frame,
                                             .enabled = false};
        }
    };
    addButtons(kCarTable, kCarFrame, 1695);
    addButtons(kDwellingTable, kDwellingFrame, 1575);
    return controls;
}();

// What a purchase of one kind writes: the car or the dwelling.
struct Holding {
    std::span<const PropertyItem> table;
    Field GameState::*name;
    Field GameState::*level;
};

constexpr std::array kHoldings{
    Holding{kCarTable, &GameState::CarName, &GameState::CarLevel},
    Holding{kDwellingTable, &GameState::HomeName, &GameState::HomeLevel},
};

// Decided once, from the money held now: the buttons keep this state while
// the window stays loaded, however the money changes.
void LoadPropertyWindow(Game& game) {
    Window& window = game.windows.Property();
    const double money = game.state.Money.Value();
    for (const Holding& holding : kHoldings) {
        for (const PropertyItem& item : holding.table) {
            if (money >= item.price) window[item.button].SetEnabled(true);
        }
    }
}

// A purchase is never refused and replaces whatever was held, a dearer item
// included: the turn judges the money.
void Buy(Game& game, const Holding& holding, const PropertyItem& item) {
    GameState& state = game.state;
    (state.*holding.name).SetText(item.nameOnPurchase);
    state.Money.Add(-item.price);
    (state.*holding.level).SetText(item.level);
    state.Rating.Add(item.ratingGain);
    game.windows.Property().Hide();
}

// On a narrow screen: the picture, and under it the two frames of
// purchases side by side.
constexpr NarrowCell kNarrow[] = {
    {"Frame1", 0},
    {"Image1", 12},
    {kCarFrame, 6}, {"Command5", 12}, {"Command6", 12}, {"Command7", 12}, {"Command8", 12}, {"Command9", 12},
    {"Command10", 12},
    {kDwellingFrame, 6}, {"Command11", 12}, {"Command12", 12}, {"Command13", 12}, {"Command14", 12},
    {"Command15", 12}, {"Command16", 12},
};

}  // namespace

const WindowDesign kPropertyWindowDesign{
    .name = "Form4", .caption = "Имущество", .width = 6900, .height = 3720, .back = kLightGrey, .controls = kControls, .narrow = kNarrow};

void BindPropertyWindow(Game& game) {
    Window& window = game.windows.Property();
    window.SetLoadRule([&game] { LoadPropertyWindow(game); });
    for (const Holding& holding : kHoldings) {
        for (const PropertyItem& item : holding.table) {
            window.SetClickRule(item.button, [&game, &holding, &item] { Buy(game, holding, item); });
        }
    }
}

}  // namespace varnaga
