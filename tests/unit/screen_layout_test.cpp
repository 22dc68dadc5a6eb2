#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/screen_layout.h"
#include "presentation/text_layout.h"
#include "presentation/window_layout.h"
#include "tools/scenario/harness.h"

namespace varnaga::presentation {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() && inner.Bottom() <= outer.Bottom();
}

std::string Named(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}

// Names the narrow design puts in one place, one shown at a time.
bool ShareAPlace(const WindowDesign& design, std::string_view a, std::string_view b) {
    for (const NarrowCell& cell : design.narrow) {
        const std::string_view names = cell.controls;
        if (names.find('|') == std::string_view::npos) continue;
        const auto has = [names](std::string_view name) {
            for (std::size_t at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
                const bool starts = at == 0 || names[at - 1] == '|';
                const bool ends = at + name.size() == names.size() || names[at + name.size()] == '|';
                if (starts && ends) return true;
            }
            return false;
        };
        if (has(a) && has(b)) return true;
    }
    return false;
}

struct NarrowScreen {
    const char* name;
    Size room;
};

// The room below the title bar of a phone held upright and on its side,
// of the same phone upright with its browser's bars, and of a narrow
// browser window on a desktop.
const NarrowScreen kNarrowScreens[] = {
    {"phone upright", {360, 640 - kTouchTitleBar}},
    {"phone on its side", {640, 360 - kTouchTitleBar}},
    {"phone upright under its browser's bars", {360, 560 - kTouchTitleBar}},
    {"narrow desktop window", {420, 700 - kTouchTitleBar}},
};

class NarrowLayoutTest : public testing::TestWithParam<NarrowScreen> {
protected:
    Harness harness;
};

TEST_P(NarrowLayoutTest, EveryWindowFitsItsRoomWithEveryControlPlacedApartTappableAndLegible) {
    const Size room = GetParam().room;
    for (Window* window : harness.game.windows.All()) {
        const WindowDesign& design = window->Design();
        SCOPED_TRACE(design.name);
        const ScreenLayout layout = NarrowLayout(*window, room);
        EXPECT_EQ(layout.content.width, room.width);
        EXPECT_LE(layout.menuBarHeight + layout.content.height, room.height) << "the window scrolls";
        const Rect content{0, 0, layout.content.width, layout.content.height};
        const auto controls = window->Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlDesign& d = controls[i].Design();
            const Placement& p = layout.controls[i];
            if (d.kind == ControlKind::MenuItem) {
                if (d.parent != nullptr) continue;
                const Rect bar{0, 0, room.width, layout.menuBarHeight};
                EXPECT_TRUE(Inside(p.box, bar)) << d.name << " at " << Named(p.box);
                EXPECT_GE(p.box.width, kTapTarget) << d.name;
                EXPECT_EQ(p.box.height, kTapTarget) << d.name;
                continue;
            }
            if (!IsDrawn(d)) continue;
            EXPECT_TRUE(p.inContent.width > 0 && p.inContent.height > 0) << d.name << " is not placed";
            EXPECT_TRUE(Inside(p.inContent, content)) << d.name << " at " << Named(p.inContent);
            if (d.parent != nullptr) {
                const Placement& frame = layout.controls[window->IndexOf(d.parent)];
                EXPECT_TRUE(Inside(p.inContent, frame.inContent)) << d.name << " sticks out of " << d.parent;
            }
            if (TakesTaps(*window, i)) {
                EXPECT_EQ(p.tap, p.inContent) << d.name;
                EXPECT_GE(p.tap.width, kTapTarget) << d.name;
                EXPECT_GE(p.tap.height, kTapTarget) << d.name;
            }
            // Its design's caption fits its place at a legible size.
            if (p.laidAnew && d.caption[0] != '\0' && d.kind != ControlKind::Frame) {
                const TextBlock text = ControlText(d, d.caption, &p.room);
                EXPECT_GE(text.pixels, kLegiblePixels) << d.name;
                for (const TextLine& line : text.lines) {
                    EXPECT_LE(line.x + line.width, p.inContent.width + 0.5) << d.name << ": " << line.text;
                    EXPECT_GE(line.x, -0.5) << d.name << ": " << line.text;
                }
                EXPECT_LE(static_cast<int>(text.lines.size()) * text.linePitch, p.inContent.height + text.linePitch / 4)
                    << d.name << " has " << text.lines.size() << " lines in " << p.inContent.height;
            }
            // Apart from every other control beside it, but for those drawn
            // over one another in the design and those sharing a place.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const ControlDesign& other = controls[j].Design();
                if (!IsDrawn(other) || other.kind == ControlKind::MenuItem) continue;
                const bool siblings = std::string_view(d.parent ? d.parent : "") == (other.parent ? other.parent : "");
                if (!siblings) continue;
                if (Overlap(ControlRect(d), ControlRect(other)) || ShareAPlace(design, d.name, other.name)) continue;
                EXPECT_FALSE(Overlap(p.inContent, layout.controls[j].inContent))
                    << d.name << " at " << Named(p.inContent) << " runs into " << other.name << " at "
                    << Named(layout.controls[j].inContent);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NarrowLayoutTest, testing::ValuesIn(kNarrowScreens),
                         [](const testing::TestParamInfo<NarrowScreen>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(NarrowLayoutTest, ASideTurnedPhoneSetsTheMainWindowInTwoColumns) {
    Harness harness;
    const Window& main = harness.game.windows.Main();
    const ScreenLayout upright = NarrowLayout(main, {360, 596});
    const ScreenLayout onItsSide = NarrowLayout(main, {640, 316});
    const auto at = [&main](const ScreenLayout& layout, const char* name) {
        return layout.controls[main.IndexOf(name)].inContent;
    };
    // The flag first, the car far below it upright, beside it on its side.
    EXPECT_LT(at(upright, "Image1").y, at(upright, "Label36").y);
    EXPECT_LT(at(upright, "Label36").x, 360 / 2);
    EXPECT_GT(at(onItsSide, "Label36").x, 640 / 2 - 40);
    EXPECT_LT(at(onItsSide, "Label36").y, at(upright, "Label36").y);
    // The menu bar is one row, its captions a size smaller upright than on
    // its side; two rows on a phone narrower still.
    EXPECT_EQ(onItsSide.menuBarHeight, kTapTarget);
    EXPECT_EQ(upright.menuBarHeight, kTapTarget);
    const std::size_t property = main.IndexOf("МенюИмущество");
    EXPECT_GT(onItsSide.controls[property].room.pixels, upright.controls[property].room.pixels);
    EXPECT_GE(upright.controls[property].room.pixels, kLegiblePixels);
    EXPECT_EQ(NarrowLayout(main, {300, 596}).menuBarHeight, 2 * kTapTarget);
}

struct FitCase {
    const char* name;
    Screen screen;
    Arrangement arrangement;
};

const FitCase kFitCases[] = {
    {"a desktop browser", {1100, 760, false}, Arrangement::Designed},
    {"a desktop browser too small for the windows", {420, 700, false}, Arrangement::Narrow},
    {"a phone upright", {360, 640, true}, Arrangement::Narrow},
    {"a phone on its side", {640, 360, true}, Arrangement::Narrow},
    {"a small tablet, where the design's controls would crowd a finger", {600, 960, true}, Arrangement::Narrow},
    {"a tablet upright", {768, 1024, true}, Arrangement::Scaled},
    {"a tablet on its side", {1024, 768, true}, Arrangement::Scaled},
    {"a large touch screen", {1920, 1080, true}, Arrangement::Scaled},
};

TEST(ScreenFitTest, EachScreenGetsItsArrangement) {
    Harness harness;
    for (const FitCase& c : kFitCases) {
        const ScreenFit fit = FitFor(harness.game.windows.All(), c.screen);
        EXPECT_EQ(fit.arrangement, c.arrangement) << c.name;
        if (fit.arrangement != Arrangement::Scaled) continue;
        EXPECT_LE(fit.scale, kScaledMost) << c.name;
        for (const Window* window : harness.game.windows.All()) {
            const Size content = ContentSize(window->Design());
            const int bar = HasMenu(window->Design()) ? kMenuBarHeight : 0;
            EXPECT_LE(content.width * fit.scale, c.screen.width) << c.name << ": " << window->Design().name;
            EXPECT_LE((content.height + bar) * fit.scale + kTouchTitleBar, c.screen.height) << c.name << ": "
                                                                                             << window->Design().name;
        }
    }
}

TEST(GrowTapsTest, ATabletsSquaresHoldTheirControlsApartAndReachAFingersSize) {
    Harness harness;
    const ScreenFit fit = FitFor(harness.game.windows.All(), {768, 1024, true});
    ASSERT_EQ(fit.arrangement, Arrangement::Scaled);
    for (const Window* window : harness.game.windows.All()) {
        SCOPED_TRACE(window->Design().name);
        const ScreenLayout& layout = LayOutFor(*window, fit);
        std::vector<Rect> squares;
        for (std::size_t i = 0; i < layout.controls.size(); ++i) {
            const ControlDesign& d = window->Controls()[i].Design();
            const Placement& p = layout.controls[i];
            if (!TakesTaps(*window, i) || (d.kind == ControlKind::MenuItem && d.parent != nullptr)) continue;
            // A menu bar item's square is in the bar; the content lies below it.
            Rect square = p.tap;
            Rect own = d.kind == ControlKind::MenuItem ? p.box : p.inContent;
            if (d.kind != ControlKind::MenuItem) {
                square.y += layout.menuBarHeight;
                own.y += layout.menuBarHeight;
            }
            EXPECT_TRUE(Inside(own, square)) << d.name << " " << Named(own) << " outside " << Named(square);
            EXPECT_GE(square.width * fit.scale, kTapTarget - 1e-9) << d.name;
            EXPECT_GE(square.height * fit.scale, kTapTarget - 1e-9) << d.name;
            for (const Rect& other : squares) EXPECT_FALSE(Overlap(square, other)) << d.name << " " << Named(square);
            squares.push_back(square);
        }
    }
}

TEST(GrowTapsTest, ControlsTooCloseForAFingerAtAScaleLeaveNoRoom) {
    Harness harness;
    // The earnings window's options stand 32 pixels apart: a square of 44
    // wants more than 1.4 times the design.
    const Window& earnings = harness.game.windows.Earnings();
    ScreenLayout layout = LayOutFor(earnings, {});
    EXPECT_FALSE(GrowTaps(earnings, 1.2, layout));
    EXPECT_TRUE(GrowTaps(earnings, 1.6, layout));
}

}  // namespace
}  // namespace varnaga::presentation
