#include <cmath>

#include <gtest/gtest.h>

#include "core/window.h"
#include "presentation/box_text.h"
#include "presentation/faces.h"
#include "presentation/keyboard.h"
#include "presentation/metrics.h"
#include "presentation/text_layout.h"
#include "presentation/utf.h"
#include "presentation/window_layout.h"

namespace varnaga::presentation {
namespace {

std::vector<std::string> LinesOf(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines) lines.push_back(line.text);
    return lines;
}

TEST(FaceMetricsTest, WidthsAreTheFontFilesOwn) {
    // Liberation Sans at 11 px: "0" advances 1139/2048 em; "AV" kerns.
    EXPECT_NEAR(LineWidth(Face::SansRegular, 11, U"0"), 1139 * 11.0 / 2048, 1e-9);
    EXPECT_LT(LineWidth(Face::SansRegular, 11, U"AV"),
              LineWidth(Face::SansRegular, 11, U"A") + LineWidth(Face::SansRegular, 11, U"V"));
    EXPECT_LT(LineWidth(Face::NarrowRegular, 11, U"Имущество"), LineWidth(Face::SansRegular, 11, U"Имущество"));
    EXPECT_GT(LineWidth(Face::SansBold, 11, U"Деньги"), LineWidth(Face::SansRegular, 11, U"Деньги"));
    EXPECT_LT(Depth(Face::SansRegular, 11, U"325"), 0.5);  // the round digits overshoot a little
    EXPECT_GT(Depth(Face::SansRegular, 11, U"р"), 0);
}

TEST(FacesTest, DesignFamiliesAndWeights) {
    EXPECT_EQ(FaceOf(Font{}), Face::SansRegular);
    EXPECT_EQ(FaceOf(Font{.bold = true, .italic = true}), Face::SansBoldItalic);
    EXPECT_EQ(FaceOf(Font{.family = kSerif, .bold = true}), Face::SerifBold);
    EXPECT_EQ(FaceOf(Font{.family = "Persia"}), Face::SerifRegular);
    EXPECT_EQ(NarrowerFace(Face::SansBold), Face::NarrowBold);
    EXPECT_EQ(NarrowerFace(Face::SerifRegular), std::nullopt);
    EXPECT_EQ(PixelsFromPoints(8.25), 11);
    EXPECT_EQ(PixelsFromPoints(12), 16);
    EXPECT_EQ(PixelsFromPoints(72), 96);
}

TEST(UtfTest, RoundTripsAndReplacesWhatIsNotUtf8) {
    const std::string text = "Деньги: $5 \xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8(Letters(text)), text);
    EXPECT_EQ(Letters("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(Letters("\xE0\x80\x80"), U"\uFFFD\uFFFD\uFFFD");  // overlong
    EXPECT_EQ(Utf16Offset(U"\U0001F600ab", 2), 3u);
}

// A label one line high and 60 px wide at 11 px.
TextSetting Label(int width, int height) {
    return {.font = Font{}, .room = {0, 0, width, height}, .wrap = Wrap::Words, .fit = true, .depthAllowance = true};
}

TEST(TextLayoutTest, BreaksAtBlanksAndKeepsALongWordWhole) {
    TextSetting s = Label(60, 100);
    EXPECT_EQ(LinesOf(LayOutText(s, U"Мафия отступает назад")), (std::vector<std::string>{"Мафия", "отступает", "назад"}));
    EXPECT_EQ(LinesOf(LayOutText(s, U"a b")), (std::vector<std::string>{"a b"}));
    EXPECT_EQ(LinesOf(LayOutText(s, U"one\ntwo")), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(LinesOf(LayOutText(s, U"")), (std::vector<std::string>{""}));
    s.fit = false;
    const TextBlock wide = LayOutText(s, U"Достопримечательность");
    ASSERT_EQ(wide.lines.size(), 1u);
    EXPECT_GT(wide.lines[0].width, 60);
}

TEST(TextLayoutTest, LinesFollowAtTheDesktopsPitch) {
    // 11 px Liberation Sans: lines 13 px apart, the baseline 9.95 px down.
    const TextBlock block = LayOutText(Label(20, 100), U"aa bb cc");
    ASSERT_EQ(block.lines.size(), 3u);
    EXPECT_EQ(block.linePitch, 13);
    EXPECT_NEAR(block.lines[0].baseline, 9.953, 0.01);
    EXPECT_NEAR(block.lines[2].top, 26, 1e-9);
}

TEST(TextLayoutTest, FitsByNarrowerFaceThenBySize) {
    // Wide enough for the narrow face at 11 px, not for the regular one.
    const double regular = LineWidth(Face::SansRegular, 11, U"Имущество");
    const double narrow = LineWidth(Face::NarrowRegular, 11, U"Имущество");
    const int between = static_cast<int>(std::ceil((regular + narrow) / 2));
    TextBlock block = LayOutText(Label(between, 13), U"Имущество");
    EXPECT_TRUE(block.narrowed);
    EXPECT_EQ(block.face, Face::NarrowRegular);
    EXPECT_EQ(block.pixels, 11);

    block = LayOutText(Label(static_cast<int>(narrow) - 8, 13), U"Имущество");
    EXPECT_TRUE(block.shrunk);
    EXPECT_EQ(block.face, Face::SansRegular);
    EXPECT_LT(block.pixels, 11);
    EXPECT_LE(block.lines[0].width, narrow - 8);

    block = LayOutText(Label(3, 3), U"Имущество");
    EXPECT_EQ(block.pixels, 6);  // the smallest, even where nothing fits
}

TEST(TextLayoutTest, ALabelMayHangItsLettersDepthBelowItsBox) {
    // "325" has no depth: 12 px of room holds it though the face is 12.3 px high.
    EXPECT_FALSE(LayOutText(Label(40, 11), U"325").shrunk);
    EXPECT_TRUE(LayOutText(Label(40, 11), U"руб").shrunk);
}

TEST(TextLayoutTest, AlignsEachLine) {
    TextSetting s = Label(100, 40);
    s.alignment = Alignment::Right;
    const TextBlock right = LayOutText(s, U"325");
    EXPECT_NEAR(right.lines[0].x + right.lines[0].width, 100, 1e-9);
    s.alignment = Alignment::Centre;
    s.vertical = VerticalAlignment::Centre;
    const TextBlock centre = LayOutText(s, U"325");
    EXPECT_NEAR(centre.lines[0].x * 2 + centre.lines[0].width, 100, 1e-9);
    EXPECT_NEAR(centre.lines[0].top, (40 - 13) / 2.0, 1e-9);
}

TEST(TextLayoutTest, PricesStayWithTheirDash) {
    EXPECT_EQ(PricesKeptWhole(U"Проститутки - $150"), U"Проститутки\u00A0\u2011\u00A0$150");
    EXPECT_EQ(PricesKeptWhole(U"раз - два"), U"раз\u00A0- два");
    EXPECT_EQ(PricesKeptWhole(U"раз-два"), U"раз-два");
}

ControlDesign Button(const char* caption, int widthTwips) {
    return ControlDesign{.name = "Command1", .kind = ControlKind::CommandButton, .caption = caption, .width = widthTwips,
                         .height = 495};
}

TEST(ControlTextTest, AButtonKeepsOneLineWhereItFitsAndBreaksAPriceWhole) {
    const ControlDesign wide = Button("&Нанять", 1215);
    TextBlock block = ControlText(wide, "&Нанять");
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(block.lines[0].text, "Нанять");
    EXPECT_EQ(block.accessKeyLine, 0);
    EXPECT_EQ(block.accessKeyColumn, 0u);
    EXPECT_FALSE(block.shrunk);

    const ControlDesign narrow = Button("Снять девочку - $150", 1215);
    block = ControlText(narrow, "Снять девочку - $150");
    ASSERT_GE(block.lines.size(), 2u);
    EXPECT_EQ(block.lines.back().text, "девочку\u00A0\u2011\u00A0$150");
    for (const TextLine& line : block.lines) EXPECT_LE(line.width, 1215 / 15 - 2 + 1e-9);
}

TEST(ControlTextTest, ALabelKeepsAPixelFromTheEdgeItGrowsTowards) {
    ControlDesign label{.name = "Label1", .kind = ControlKind::Label, .width = 600, .height = 255,
                        .alignment = Alignment::Right};
    // Right-aligned, it grows to the left: flush right, a pixel clear on the left.
    const TextBlock block = ControlText(label, "100");
    EXPECT_NEAR(block.lines[0].x + block.lines[0].width, 40, 1e-9);
    const ControlDesign wide{.name = "Label2", .kind = ControlKind::Label, .width = 600, .height = 255};
    EXPECT_FALSE(ControlText(wide, "1000000").shrunk);
    EXPECT_TRUE(ControlText(wide, "10000000").shrunk);  // 39 px of room
}

TEST(BoxTextTest, CutsALongTextAndBreaksLongRuns) {
    EXPECT_EQ(BoxText("Ты выиграл!"), "Ты выиграл!");
    const std::string run(45, 'x');
    EXPECT_EQ(BoxText(run), std::string(40, 'x') + "\u200B" + std::string(5, 'x'));
    std::string long_text;
    for (int i = 0; i < 300; ++i) long_text += "ой, ";
    const std::u32string shown = Letters(BoxText(long_text));
    EXPECT_EQ(shown.size(), 1001u);
    EXPECT_EQ(shown.back(), U'…');
    EXPECT_EQ(Letters(BoxText(std::string(2000, 'y'))).size(), 1000u + 1000u / 40 + 1 - 1);
}

const ControlDesign kControls[] = {
    {.name = "Frame1", .kind = ControlKind::Frame, .caption = "Рамка", .left = 150, .top = 300, .width = 3000, .height = 1500},
    {.name = "Option1", .kind = ControlKind::OptionButton, .caption = "&Чет", .left = 150, .top = 300, .width = 1200,
     .height = 255, .parent = "Frame1"},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "x", .left = 60000, .top = 60000, .width = 15,
     .height = 15, .visible = false, .enabled = false},
    {.name = "Menu1", .kind = ControlKind::MenuItem, .caption = "&Игра"},
    {.name = "Menu2", .kind = ControlKind::MenuItem, .caption = "&Выход"},
};
const WindowDesign kDesign{.name = "Form9", .caption = "Окно", .width = 4500, .height = 3000, .controls = kControls};

TEST(WindowLayoutTest, PlacesEveryDrawnControlInTheContent) {
    Window window(kDesign);
    window.Touch();
    const WindowLayout layout = LayOut(window);
    EXPECT_EQ(layout.content, (Size{300 - 8, 200 - 30 - 20}));
    ASSERT_EQ(layout.controls.size(), 2u);  // the stored figure is not drawn
    EXPECT_EQ(layout.controls[1].inContent, (Rect{20, 40, 80, 17}));
    EXPECT_EQ(layout.controls[1].box, (Rect{10, 20, 80, 17}));
    ASSERT_EQ(layout.menuBar.size(), 2u);
    EXPECT_EQ(layout.menuBar[0].box.x, kMenuBarFirstItem);
    EXPECT_EQ(layout.menuBar[1].box.x, layout.menuBar[0].box.Right() + kMenuBarItemGap);
    EXPECT_EQ(layout.menuBar[0].text.lines[0].text, "Игра");
    EXPECT_NE(Described(window).find("Option1 20,40 80x17"), std::string::npos);
}

TEST(KeyboardTest, EveryEditionHearsTheSameKeys) {
    struct Case {
        const char* key;
        bool alt, shift;
        const KeyAction* action;  // null: the game leaves the key alone
    };
    static constexpr KeyAction kClose = KeyAction::CloseWindow, kPress = KeyAction::PressFocused,
                               kBack = KeyAction::PreviousStop, kAccess = KeyAction::AccessKey;
    const Case cases[] = {
        {"Escape", false, false, &kClose}, {" ", false, false, &kPress},  {"Enter", false, false, &kPress},
        {"Tab", false, true, &kBack},      {"ф", true, false, &kAccess},  {"F", true, false, &kAccess},
        {" ", true, false, nullptr},       {"x", false, false, nullptr}, {"Escape", true, false, nullptr},
    };
    for (const Case& c : cases) {
        const KeyRule* rule = RuleFor(c.key, c.alt, c.shift);
        ASSERT_EQ(rule != nullptr, c.action != nullptr) << c.key;
        if (rule != nullptr) EXPECT_EQ(rule->action, *c.action) << c.key;
    }
}

// Alt and the key that bears the Russian letter, on any layout.
TEST(KeyboardTest, ARussianLetterIsFoundOnItsLatinKey) {
    EXPECT_EQ(LatinKeyOf("а"), 'f');
    EXPECT_EQ(LatinKeyOf("Р"), 'h');
    EXPECT_EQ(LatinKeyOf("ё"), '`');
    EXPECT_EQ(LatinKeyOf("f"), '\0');
    EXPECT_EQ(LatinKeyOf(""), '\0');
}

TEST(KeyboardTest, AnAccessKeyReachesTheMenuBarThenWhatThePlayerCanReach) {
    Window window(kDesign);
    window.Show();
    EXPECT_EQ(AccessKeyTarget(window, "и"), window.IndexOf("Menu1"));
    EXPECT_EQ(AccessKeyTarget(window, "в"), window.IndexOf("Menu2"));
    EXPECT_EQ(AccessKeyTarget(window, "ч"), window.IndexOf("Option1"));
    EXPECT_EQ(AccessKeyTarget(window, "x"), Window::npos);
    window["Option1"].SetEnabled(false);
    EXPECT_EQ(AccessKeyTarget(window, "ч"), Window::npos);
    window.Hide();
    EXPECT_EQ(AccessKeyTarget(window, "и"), Window::npos);
}

}  // namespace
}  // namespace varnaga::presentation
