#include <gtest/gtest.h>

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "leisure/pastime_tables.h"
#include "leisure/roulette_bets.h"
#include "presentation/text_layout.h"
#include "presentation/utf.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// The lines a text breaks into at its words, as a caption is drawn, the
// spaces at their ends (breaking or not) left off.

class LeisureFrontEndTest : public FrontEndTest {
protected:
    LeisureFrontEndTest() { Play(""); }

    static QPushButton* Button(const QString& window, const char* name) {
        return TopLevel(window)->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    static QLabel* Label(const QString& window, const char* name) {
        return TopLevel(window)->findChild<QLabel*>(QString::fromUtf8(name));
    }
    static void Press(const QString& window, const char* name) {
        QPushButton* button = Button(window, name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A box that was expected and did not come leaves its answering timer
    // behind; it runs here, finds no box and does nothing.
    static void ForgetUnansweredBoxes() { QCoreApplication::processEvents(); }

    QString MoneyShown() { return Label("Form1", "Label24")->text(); }

    void EnterRoulette() {
        OpenFromMenu("МенюРазвлечься", "Form6");
        Press("Form6", "Command1");
    }
};

TEST_F(LeisureFrontEndTest, ASpinOfTheRouletteThroughItsButtons) {
    EnterRoulette();
    EXPECT_EQ(VisibleTopLevels(), (QStringList{"Form1", "Form9"}));
    Press("Form9", "Command9");
    Press("Form9", "Command6");
    for (int i = 0; i < 4; ++i) Press("Form9", "Command11");
    EXPECT_EQ(Label("Form9", "Label10")->text(), "5");
    // The money falls below the stake meanwhile, so the spin ends in a box
    // either way: the win, or the debt that closes the table.
    game.Engine().state.Money.SetText("1");
    std::vector<AnsweredBox> answered;
    AnswerBoxes(answered);
    Press("Form9", "Command1");
    ForgetUnansweredBoxes();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].format, Qt::PlainText);
    EXPECT_EQ(answered[0].title, "Варнага");
    EXPECT_EQ(answered[0].icon, QMessageBox::NoIcon);
    QLabel* result = Label("Form9", "Label7");
    EXPECT_EQ(result->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(result->palette().color(QPalette::Window), QColor(255, 0, 0));
    if (result->text() == "Красная") {
        EXPECT_EQ(answered[0].text, "Вы выйграли 5 $");
        EXPECT_EQ(MoneyShown(), "6");
        EXPECT_EQ(VisibleTopLevels(), (QStringList{"Form1", "Form9"}));
    } else {
        EXPECT_EQ(result->text(), "Черная");
        EXPECT_EQ(answered[0].text, "!!Зайгрался!!");
        EXPECT_EQ(MoneyShown(), "-4");
        EXPECT_EQ(VisibleTopLevels(), QStringList{"Form1"});
    }
}

TEST_F(LeisureFrontEndTest, SpinsOfTheSlotMachineThroughItsButton) {
    OpenFromMenu("МенюРазвлечься", "Form6");
    Press("Form6", "Command2");
    EXPECT_EQ(VisibleTopLevels(), (QStringList{"Form1", "Form10"}));
    auto* stake = TopLevel("Form10")->findChild<QLineEdit*>("Text1");
    TypeInto(stake, " 25");
    std::vector<AnsweredBox> answered;
    AnswerBoxes(answered);
    Press("Form10", "Command1");
    ForgetUnansweredBoxes();
    const QString number = Label("Form10", "Label1")->text();
    if (number == "1" || number == "6") {
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(answered[0].text, "Вы выйграли  25 $");
        EXPECT_EQ(answered[0].format, Qt::PlainText);
        EXPECT_EQ(MoneyShown(), "350");
    } else {
        EXPECT_TRUE(number >= "0" && number <= "5" && number.size() == 1) << number.toStdString();
        EXPECT_TRUE(answered.empty());
        EXPECT_EQ(MoneyShown(), "300");
    }
    // A stake that is no number turns the wheel and is answered, never booked.
    const QString money = MoneyShown();
    stake->clear();
    TypeInto(stake, "<b>25</b>");
    answered.clear();
    AnswerBoxes(answered);
    Press("Form10", "Command1");
    ForgetUnansweredBoxes();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].text, "Введите реальные деньги");
    EXPECT_EQ(MoneyShown(), money);
    EXPECT_EQ(Label("Form10", "Label1")->text().size(), 1);
    EXPECT_EQ(VisibleTopLevels(), (QStringList{"Form1", "Form10"}));
}

// The bet buttons are filled with their own colours whatever the widget style
// does to buttons, locked as at every load and unlocked.
TEST_F(LeisureFrontEndTest, TheBetButtonsAreFilledWithTheirColours) {
    EnterRoulette();
    for (bool unlocked : {false, true}) {
        if (unlocked) {
            for (const char* unlock : {"Command9", "Command6", "Command5"}) Press("Form9", unlock);
        }
        for (const RouletteBet& bet : kRouletteBetTable) {
            const std::string name(bet.button);
            QPushButton* button = Button("Form9", name.c_str());
            ASSERT_EQ(button->isEnabled(), unlocked) << name;
            const Control* control = game.Engine().windows.Roulette().Peek(name);
            const QImage drawn = button->grab().toImage();
            for (QPoint inside : {QPoint(4, 4), QPoint(4, drawn.height() / 2), QPoint(drawn.width() - 6, drawn.height() - 6)}) {
                EXPECT_EQ(drawn.pixelColor(inside).name().toStdString(), ToQColor(control->Back()).name().toStdString())
                    << name << (unlocked ? " enabled" : " disabled") << " at " << inside.x() << "," << inside.y();
            }
        }
    }
}

// A disabled button greys its caption and an enabled one draws it black,
// whichever buttons of the same colours were drawn before it.
TEST_F(LeisureFrontEndTest, ADisabledButtonGreysItsCaption) {
    EnterRoulette();
    // The darkest grey of the caption's band, clear of the bevel's outline.
    auto darkest = [](const char* name) {
        const QImage drawn = Button("Form9", name)->grab().toImage();
        int darkest = 255;
        for (int y = drawn.height() / 4; y < drawn.height() * 3 / 4; ++y) {
            for (int x = 4; x < drawn.width() - 4; ++x) darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
        }
        return darkest;
    };
    ASSERT_TRUE(Button("Form9", "Command9")->isEnabled());
    EXPECT_LT(darkest("Command9"), 40);
    ASSERT_FALSE(Button("Form9", "Command6")->isEnabled());
    EXPECT_GT(darkest("Command6"), 100);
    Press("Form9", "Command9");
    ASSERT_TRUE(Button("Form9", "Command6")->isEnabled());
    EXPECT_LT(darkest("Command6"), 40);
}

// The longest offers take two lines of their button, as the desktop wraps
// them; no line runs past the button's edges at any rank.
TEST_F(LeisureFrontEndTest, EveryRanksOffersFitTheirButtons) {
    Window& leisure = game.Engine().windows.Leisure();
    for (const PastimeCaptions& row : kPastimeCaptionTable) {
        game.Engine().state.Rank.SetText(row.rank);
        leisure.Close();
        OpenFromMenu("МенюРазвлечься", "Form6");
        for (std::size_t i = 0; i < kPastimeTable.size(); ++i) {
            QPushButton* button = Button("Form6", kPastimeTable[i].button);
            ASSERT_EQ(button->text(), QString::fromUtf8(row.captions[i]));
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // A caption too long for one line is drawn wrapped at its blanks,
            // every line inside the room the style leaves for it.
            const ControlDesign& design = leisure.Peek(kPastimeTable[i].button)->Design();
            const presentation::TextBlock drawn = presentation::ControlText(design, row.captions[i]);
            for (const presentation::TextLine& line : drawn.lines) {
                EXPECT_GE(line.x, room.left() - 1e-6) << row.captions[i];
                EXPECT_LE(line.x + line.width, room.right() + 1 + 1e-6) << row.captions[i];
                EXPECT_GE(line.top, room.top() - 1) << row.captions[i];
                EXPECT_LE(line.top + drawn.linePitch, room.bottom() + 2) << row.captions[i];
            }
            // However narrow the button, a dash never starts a line and a price
            // keeps its dash ("Ля-ля-ля" may break at its hyphens).
            const bool priced = button->text().contains(" - $");
            const std::u32string kept = presentation::PricesKeptWhole(presentation::Letters(row.captions[i]));
            for (int width = room.width() / 3; width <= room.width(); ++width) {
                const presentation::TextSetting setting{.font = design.font, .room = {0, 0, width, 1000},
                                                        .wrap = presentation::Wrap::Words};
                for (const presentation::TextLine& l : presentation::LayOutText(setting, kept).lines) {
                    QString line = QString::fromStdString(l.text);
                    line.replace(QChar(0x00A0), ' ').replace(QChar(0x2011), '-');
                    EXPECT_FALSE(line.startsWith('-') || (priced && line.contains('$') && !line.contains("- $")))
                        << row.captions[i] << " at " << width << " px: \"" << line.toStdString() << "\"";
                }
            }
        }
    }
}

}  // namespace
}  // namespace varnaga::qt
