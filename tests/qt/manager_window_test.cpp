#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "campaign/campaign_actions.h"
#include "qt/fonts.h"
#include "presentation/faces.h"
#include "presentation/metrics.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

QPushButton* Button(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromUtf8(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

QLabel* MainLabel(const char* name) { return TopLevel("Form1")->findChild<QLabel*>(QString::fromUtf8(name)); }

TEST_F(FrontEndTest, YesAndStopFromTheManagerWindowShowAndHideTheWeaponsLabel) {
    Play("");
    QWidget* manager = OpenFromMenu("МенюМенеджер", "Form8");
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->isVisible());
    QPushButton* yes = Button(manager, "Command1");
    ASSERT_TRUE(yes->isEnabled());
    EXPECT_FALSE(MainLabel("Label60")->isVisible());

    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_TRUE(MainLabel("Label60")->isVisible());
    EXPECT_EQ(MainLabel("Label60")->text(), "Легальное оружие");
    EXPECT_EQ(MainLabel("Label24")->text(), "-175");
    EXPECT_EQ(MainLabel("Label6")->text(), "4");
    EXPECT_FALSE(yes->isEnabled());

    // The disabled button takes no second payment.
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(MainLabel("Label24")->text(), "-175");

    QTest::mouseClick(Button(manager, "Command7"), Qt::LeftButton);
    EXPECT_FALSE(MainLabel("Label60")->isVisible());
    EXPECT_EQ(MainLabel("Label24")->text(), "-175");
    EXPECT_FALSE(yes->isEnabled());
}

TEST_F(FrontEndTest, TheCampaignButtonsComeWithALoadAtTheTopRank) {
    Play("");
    QWidget* manager = OpenFromMenu("МенюМенеджер", "Form8");
    ASSERT_NE(manager, nullptr);
    QTest::mouseClick(Button(manager, "Command1"), Qt::LeftButton);
    game.Engine().state.Rank.SetText("Гоша Рыжий");
    for (const CampaignAction& action : kCampaignActions) EXPECT_FALSE(Button(manager, action.button)->isVisible());

    manager->close();
    EXPECT_FALSE(manager->isVisible());
    manager = OpenFromMenu("МенюМенеджер", "Form8");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(Button(manager, "Command1")->isEnabled());
    for (const CampaignAction& action : kCampaignActions) {
        QPushButton* button = Button(manager, action.button);
        EXPECT_TRUE(button->isVisible()) << action.button;
        EXPECT_EQ(button->text(), QString::fromUtf8(action.caption));
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width()) << action.button;
    }

    QTest::mouseClick(Button(manager, "Command6"), Qt::LeftButton);
    QTest::mouseClick(Button(manager, "Command6"), Qt::LeftButton);
    EXPECT_EQ(MainLabel("Label52")->text(), "26");
    EXPECT_EQ(MainLabel("Label24")->text(), "-30175");
}

// The fee and its dollar sign are set in a face the desktop lacks; they
// must come out in a serif that has the glyphs, at a size still near the
// design's.
TEST_F(FrontEndTest, TheFeeAndItsDollarSignAreDrawnInASubstitutedSerif) {
    Play("");
    QWidget* manager = OpenFromMenu("МенюМенеджер", "Form8");
    ASSERT_NE(manager, nullptr);
    struct Case {
        const char* label;
        const char* text;
        double points;
        Qt::Alignment alignment;
    };
    for (const Case& c : {Case{"Label4", "20", 12.75, Qt::AlignRight}, Case{"Label5", "$", 15, Qt::AlignLeft}}) {
        auto* label = manager->findChild<QLabel*>(c.label);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(label->alignment() & c.alignment) << c.label;
        EXPECT_TRUE(label->font().bold()) << c.label;
        EXPECT_EQ(QFontInfo(label->font()).family().toStdString(), QFontInfo(QFont(kSerif)).family().toStdString()) << c.label;
        QFontMetrics metrics(label->font());
        for (QChar glyph : QString::fromUtf8(c.text)) EXPECT_TRUE(metrics.inFont(glyph)) << c.label;
        EXPECT_GE(label->font().pixelSize(), presentation::PixelsFromPoints(c.points) * 3 / 4) << c.label;
    }
}

}  // namespace
}  // namespace varnaga::qt
