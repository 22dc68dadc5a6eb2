#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

#include "qt/help_window.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

class KeyboardTest : public FrontEndTest {
protected:
    QWidget* PlayAndFocusMain() {
        Play("");
        QWidget* main = TopLevel("Form1");
        QApplication::setActiveWindow(main);
        return main;
    }
};

// F1 and F5 work from anywhere in the main window, each firing its one item once.
TEST_F(KeyboardTest, F1AndF5FireTheirItemOnce) {
    QWidget* main = PlayAndFocusMain();
    QSignalSpy help(main->findChild<QAction*>("МенюСправка"), &QAction::triggered);
    QSignalSpy about(main->findChild<QAction*>("МенюОпрограмме"), &QAction::triggered);
    main->findChild<QLineEdit*>("Text4")->setFocus();
    QTest::keyClick(main->findChild<QLineEdit*>("Text4"), Qt::Key_F1);
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(about.count(), 0);
    ASSERT_NE(game.Help(), nullptr);
    EXPECT_TRUE(game.Help()->isVisible());
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_F5);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(game.Engine().windows.About().State(), WindowState::Shown);
}

// Every item of the menu bar has its own access key.
TEST_F(KeyboardTest, TheMenuItemsHaveDistinctAccessKeys) {
    QWidget* main = PlayAndFocusMain();
    QSet<QString> keys;
    for (QAction* item : main->findChild<QMenuBar*>()->actions()) {
        if (item->text() == "?") continue;
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        EXPECT_FALSE(key.isEmpty()) << item->text().toStdString();
        EXPECT_FALSE(keys.contains(key.toString())) << item->text().toStdString();
        keys.insert(key.toString());
    }
    EXPECT_EQ(keys.size(), 5);
}

// Alt and a Cyrillic letter, as the Russian layout types it.
void AltAndLetter(QWidget* widget, char32_t upper) {
    const QString letter = QString::fromUcs4(&upper, 1).toLower();
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(upper), letter, Qt::AltModifier);
}

// The menu bar's items answer their access keys from every other window,
// the help's too.
TEST_F(KeyboardTest, TheMenuBarsAccessKeysWorkFromEveryWindow) {
    QWidget* main = PlayAndFocusMain();
    Windows& windows = game.Engine().windows;
    QWidget* leisure = OpenFromMenu("МенюРазвлечься", "Form6");
    QApplication::setActiveWindow(leisure);
    AltAndLetter(leisure, U'Р');
    EXPECT_EQ(windows.Earnings().State(), WindowState::Shown);
    QWidget* earnings = TopLevel("Form3");
    QApplication::setActiveWindow(earnings);
    AltAndLetter(earnings, U'И');
    EXPECT_EQ(windows.Property().State(), WindowState::Shown);
    // With the Latin layout on: Alt+T, the key that bears the "е" of "М&енеджер".
    QWidget* property = TopLevel("Form4");
    QApplication::setActiveWindow(property);
    QTest::keyClick(property, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(windows.Manager().State(), WindowState::Shown);
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_F1);
    ASSERT_NE(game.Help(), nullptr);
    QApplication::setActiveWindow(game.Help());
    AltAndLetter(game.Help()->Page(), U'С');
    EXPECT_EQ(windows.Showdown().State(), WindowState::Shown);
}

// With the Latin layout on, Alt and the key that bears a menu's Russian
// letter opens it, as it does with the Russian layout.
TEST_F(KeyboardTest, AccessKeysWorkOnALatinLayout) {
    QWidget* main = PlayAndFocusMain();
    QTest::keyClick(main->findChild<QLineEdit*>("Text4"), Qt::Key_H, Qt::AltModifier);  // "р": "&Работа"
    EXPECT_EQ(game.Engine().windows.Earnings().State(), WindowState::Shown);
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_B, Qt::AltModifier);  // "и": "&Имущество"
    EXPECT_EQ(game.Engine().windows.Property().State(), WindowState::Shown);
}

// Enter presses the button that has the focus, once.
TEST_F(KeyboardTest, EnterPressesTheFocusedButtonOnce) {
    QWidget* main = PlayAndFocusMain();
    game.Engine().windows.Main()["Command8"].SetEnabled(true);
    game.Engine().state.HireCount.SetText("3");
    auto* hire = main->findChild<QPushButton*>("Command8");
    hire->setFocus();
    QTest::keyClick(hire, Qt::Key_Return);
    EXPECT_EQ(game.Engine().state.Fighters.Text(), "3");
    EXPECT_EQ(game.Engine().state.Money.Text(), "-175");
    QTest::keyClick(hire, Qt::Key_Space);
    EXPECT_EQ(game.Engine().state.Fighters.Text(), "6");
}

// The flag is the first stop of the main window: Enter or the space bar runs
// the turn, one turn a key, as a click on it does.
TEST_F(KeyboardTest, EnterOrSpaceOnTheFlagRunsTheTurn) {
    QWidget* main = PlayAndFocusMain();
    auto* flag = main->findChild<QWidget*>("Image1");
    ASSERT_EQ(flag->focusPolicy(), Qt::StrongFocus);
    QWidget* first = main->nextInFocusChain();
    while (!(first->focusPolicy() & Qt::TabFocus) || !first->isEnabled()) first = first->nextInFocusChain();
    EXPECT_EQ(first, flag);
    QTest::keyClick(flag, Qt::Key_Return);
    EXPECT_EQ(game.Engine().state.Mood.Text(), "98");
    // To the 3rd, a day without an event and its box.
    game.Engine().state.DayStep.SetText("1");
    QTest::keyClick(flag, Qt::Key_Space);
    EXPECT_EQ(game.Engine().state.Mood.Text(), "96");
    // The decorative pictures take no focus.
    EXPECT_EQ(main->findChild<QWidget*>("Image6")->focusPolicy(), Qt::NoFocus);
}

// Enter in the name box does nothing: the game starts by "Играть" alone.
TEST_F(KeyboardTest, EnterInTheNameBoxStartsNothing) {
    auto* box = TopLevel("Form2")->findChild<QLineEdit*>("Text1");
    QTest::keyClick(box, Qt::Key_Enter);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(game.Engine().windows.Main().State(), WindowState::Hidden);
}

// Escape is the close box of a secondary window and never ends the game.
TEST_F(KeyboardTest, EscapeClosesASecondaryWindowOnly) {
    QWidget* main = PlayAndFocusMain();
    QWidget* property = OpenFromMenu("МенюИмущество", "Form4");
    QTest::keyClick(property, Qt::Key_Escape);
    EXPECT_EQ(game.Engine().windows.Property().State(), WindowState::Unloaded);
    QTest::keyClick(main, Qt::Key_Escape);
    EXPECT_EQ(game.Engine().windows.Main().State(), WindowState::Shown);
    EXPECT_FALSE(game.Engine().Ended());
}

// Tab walks each window's controls in the order a player reads them, the
// figures among them.
TEST_F(KeyboardTest, TabFollowsTheReadingOrder) {
    Play("");
    game.Engine().state.Money.SetText("20000");
    struct Chain {
        const char* item;
        const char* window;
        QStringList order;
    };
    const Chain chains[] = {
        {"МенюИмущество", "Form4",
         {"Command5", "Command6", "Command7", "Command8", "Command9", "Command10", "Command11", "Command12", "Command13",
          "Command14", "Command15", "Command16"}},
        {"МенюМенеджер", "Form8", {"Label2", "Label4", "Command1", "Command7"}},
        {"МенюРазвлечься", "Form6", {"Command4", "Command5", "Command6", "Command7", "Command1", "Command2"}},
        {"МенюСтрелка", "Form11", {"Label3"}},
    };
    for (const Chain& chain : chains) {
        QWidget* window = OpenFromMenu(chain.item, chain.window);
        QApplication::setActiveWindow(window);
        QStringList visited;
        QWidget* first = window->nextInFocusChain();
        for (QWidget* w = first; visited.size() < 40; w = w->nextInFocusChain()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && window->isAncestorOf(w)) {
                if (visited.contains(w->objectName())) break;
                visited << w->objectName();
            }
            if (w->nextInFocusChain() == first) break;
        }
        EXPECT_EQ(visited, chain.order) << chain.window;
    }
    // Unlocked, the roulette reads row by row: the colours, the parities, the stake.
    QWidget* leisure = TopLevel("Form6");
    QTest::mouseClick(leisure->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QWidget* roulette = TopLevel("Form9");
    for (const char* unlock : {"Command9", "Command6", "Command5"}) {
        QTest::mouseClick(roulette->findChild<QPushButton*>(unlock), Qt::LeftButton);
    }
    QStringList visited;
    QWidget* w = roulette->findChild<QPushButton*>("Command6");
    for (int i = 0; i < 11; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus) || !roulette->isAncestorOf(w)) w = w->nextInFocusChain();
        visited << w->objectName();
    }
    EXPECT_EQ(visited, QStringList({"Command6", "Command1", "Command2", "Command5", "Command3", "Command4", "Command10",
                                    "Label10", "Command11", "Command9", "Label7"}));
}

}  // namespace
}  // namespace varnaga::qt
