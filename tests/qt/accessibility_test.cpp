#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QWindow>

#include "core/spoken_name.h"
#include "qt/help_window.h"
#include "qt/spoken_changes.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

QAccessibleInterface* Face(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// The names a screen reader finds walking down from the window, as flat
// review reads them.
void Walk(QAccessibleInterface* face, QStringList& heard) {
    if (face->state().invisible) return;
    if (face->role() == QAccessible::StaticText || face->role() == QAccessible::Button) heard << face->text(QAccessible::Name);
    for (int i = 0; i < face->childCount(); ++i) Walk(face->child(i), heard);
}

QStringList Heard(QWidget* window) {
    QStringList heard;
    Walk(Face(window), heard);
    return heard;
}

// What a screen reader hears for each widget is the control's name in the
// game's language: its caption, or the words beside a figure with the figure.
TEST_F(FrontEndTest, EveryControlIsNamedForAScreenReader) {
    Play("");
    for (Window* window : game.Engine().windows.All()) {
        QWidget* view = Show(*window);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Face(view)->role(), QAccessible::Window) << window->Name();
        EXPECT_EQ(Face(view)->text(QAccessible::Name), view->windowTitle());
        for (const Control& control : window->Controls()) {
            if (control.Kind() == ControlKind::MenuItem || control.Design().Decorates()) continue;
            auto* widget = view->findChild<QWidget*>(QString::fromUtf8(control.Design().name));
            ASSERT_NE(widget, nullptr) << control.Name();
            const QString name = AccessibleName(widget);
            EXPECT_FALSE(name.isEmpty()) << window->Name() << "." << control.Name();
            EXPECT_EQ(name.toStdString(), SpokenName(*window, control)) << window->Name() << "." << control.Name();
        }
    }
}

TEST_F(FrontEndTest, AFigureIsReadAsItChanges) {
    Play("");
    auto* money = TopLevel("Form1")->findChild<QLabel*>("Label24");
    EXPECT_EQ(AccessibleName(money), "Деньги: 325");
    game.Engine().state.Money.SetText("-175");
    EXPECT_EQ(AccessibleName(money), "Деньги: -175");
}

// Screen readers and voice input fill a box through the accessibility
// interface, not by key presses: the name so given must be the one played.
TEST_F(FrontEndTest, ANameGivenThroughTheAccessibilityInterfaceCountsAsTyped) {
    auto* box = TopLevel("Form2")->findChild<QLineEdit*>("Text1");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(face, nullptr);
    face->setText(QAccessible::Value, "Иван");
    EXPECT_EQ(game.Engine().state.PlayerName.Text(), "Иван");
    QTest::mouseClick(TopLevel("Form2")->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(TopLevel("Form1")->windowTitle(), "Варнага - Иван");
}

TEST_F(FrontEndTest, AHireQuantityGivenThroughTheAccessibilityInterfaceCountsAsTyped) {
    Play("");
    auto* box = TopLevel("Form1")->findChild<QLineEdit*>("Text4");
    QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, "7");
    EXPECT_EQ(game.Engine().state.HireCount.Text(), "7");
}

// Flat review reads each figure once, with its caption, and the date as it
// is written; what only decorates is not read at all.
TEST_F(FrontEndTest, TheMainWindowIsReadOnceEachWithoutItsDecorations) {
    Play("");
    const QStringList heard = Heard(TopLevel("Form1"));
    EXPECT_EQ(heard.count("Деньги: 325"), 1);
    EXPECT_EQ(heard.count("Работа: Рэкетир"), 1);
    EXPECT_TRUE(heard.contains("число 2"));
    EXPECT_TRUE(heard.contains("Следующий день"));
    for (const char* unheard : {"Деньги:", "Работа:", "число", "месяц", "Герб", "Указатель на флаг", "Подсказка у флага"}) {
        EXPECT_FALSE(heard.contains(QString::fromUtf8(unheard))) << unheard;
    }
    EXPECT_EQ(heard.count("Следующий день"), 1) << "the bubble's caption repeats the flag";
}

// The flag runs the day on Enter and Space: it is a button, and its press
// action plays the turn.
TEST_F(FrontEndTest, TheFlagIsAButtonWhosePressRunsTheTurn) {
    Play("");
    QAccessibleInterface* flag = Face(TopLevel("Form1")->findChild<QWidget*>("Image1"));
    EXPECT_EQ(flag->role(), QAccessible::Button);
    EXPECT_TRUE(flag->state().focusable);
    ASSERT_NE(flag->actionInterface(), nullptr);
    flag->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(game.Engine().state.Mood.Text(), "98");
}

// The offers are radio buttons, and any action that checks one is the
// player's click: the choice rule runs, the option is checked by the game.
TEST_F(FrontEndTest, AnOfferIsARadioButtonAndItsActionsChooseIt) {
    for (const QString& action : {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
        QtGame fresh{[] {}};
        fresh.Start();
        Window& name = fresh.Engine().windows.Name();
        fresh.Engine().Click(name, name.IndexOf("Command1"));
        Window& earnings = fresh.Engine().windows.Earnings();
        earnings.Show();
        fresh.Engine().Click(earnings, earnings.IndexOf("Command1"));
        QWidget* view = fresh.ViewOf(earnings);
        auto* offer = view->findChild<QRadioButton*>("Option1");
        QAccessibleInterface* face = Face(offer);
        EXPECT_EQ(face->role(), QAccessible::RadioButton);
        EXPECT_FALSE(face->state().checked);
        face->actionInterface()->doAction(action);
        EXPECT_EQ(fresh.Engine().state.IncomeSource.Text(), "Ларек на вокзале") << action.toStdString();
        EXPECT_TRUE(earnings.Peek("Option1")->Checked());
        EXPECT_TRUE(face->state().checked);
    }
}

// What a turn changed is shown, out of sight, as a notice the screen reader
// speaks, in the window the player is in; the focus stays on the flag.
TEST_F(FrontEndTest, ATurnTellsWhatItChangedWithoutMovingTheFocus) {
    Play("");
    QWidget* main = TopLevel("Form1");
    QApplication::setActiveWindow(main);
    auto* flag = main->findChild<QWidget*>("Image1");
    flag->setFocus();
    game.Engine().state.DayStep.SetText("1");
    QTest::keyClick(flag, Qt::Key_Return);
    const QString spoken = game.Spoken().LastSpoken();
    EXPECT_TRUE(spoken.startsWith("Дата: 3.1.1989. ")) << spoken.toStdString();
    EXPECT_TRUE(spoken.contains("Настроение: 98")) << spoken.toStdString();
    auto* notice = main->findChild<QLabel*>("Announcement");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(Face(notice)->role(), QAccessible::Notification);
    EXPECT_EQ(Face(notice)->text(QAccessible::Name), spoken);
    EXPECT_TRUE(notice->text().isEmpty()) << "nothing of it is seen";
    EXPECT_TRUE(Heard(main).contains("Настроение: 98"));
    EXPECT_EQ(QApplication::focusWidget(), flag);
}

// With no assistive technology listening a turn tells nobody anything, and
// spends nothing on it.
TEST(SpokenChangesTest, NothingIsSpokenWhileNoAssistiveTechnologyListens) {
    const QByteArray alwaysOn = qgetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    {
        QtGame quiet{[] {}};
        quiet.Start();
        QWidget* name = TopLevel("Form2");
        QTest::mouseClick(name->findChild<QWidget*>("Command1"), Qt::LeftButton);
        QWidget* main = TopLevel("Form1");
        QApplication::setActiveWindow(main);
        QTest::mouseClick(main->findChild<QWidget*>("Image1"), Qt::LeftButton);
        EXPECT_NE(quiet.Engine().state.DayStep.Text(), "0") << "the turn ran";
        EXPECT_TRUE(quiet.Spoken().LastSpoken().isEmpty()) << quiet.Spoken().LastSpoken().toStdString();
        EXPECT_EQ(main->findChild<QLabel*>("Announcement"), nullptr);
    }
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", alwaysOn);
}

// After a box the text waits until a window of the game is active again, so
// that it follows what the returning focus says.
TEST_F(FrontEndTest, WhatATurnWithABoxChangedIsSpokenOnceTheBoxIsGone) {
    Play("");
    QWidget* main = TopLevel("Form1");
    QApplication::setActiveWindow(main);
    main->findChild<QWidget*>("Image1")->setFocus();
    game.Engine().state.Day.SetText("4");
    game.Engine().state.DayStep.SetText("1");
    std::vector<AnsweredBox> answered;
    AnswerBoxes(answered, 3);
    QTest::keyClick(main->findChild<QWidget*>("Image1"), Qt::Key_Return);
    ASSERT_FALSE(answered.empty()) << "the 5th has its event";
    QApplication::setActiveWindow(main);
    main->findChild<QWidget*>("Image1")->setFocus();
    QTest::qWait(0);
    EXPECT_TRUE(game.Spoken().LastSpoken().startsWith("Дата: 5.1.1989")) << game.Spoken().LastSpoken().toStdString();
}

// A box's text is its description, there from the start; its label is not
// read beside it, so the text is heard once.
TEST_F(FrontEndTest, ABoxIsReadFromItsDescriptionOnce) {
    Play("");
    QString description;
    bool labelHeard = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        description = Face(box)->text(QAccessible::Description);
        labelHeard = !Face(box->findChild<QLabel*>("qt_msgbox_label"))->state().invisible;
        box->button(QMessageBox::Ok)->click();
    });
    game.Engine().messages.Show({"Вы выйграли 2 $"});
    EXPECT_EQ(description, "Вы выйграли 2 $");
    EXPECT_FALSE(labelHeard);
}

// A window with nothing to focus tells what it shows as it opens.
TEST_F(FrontEndTest, AWindowWithNothingToFocusTellsWhatItShows) {
    Play("");
    QWidget* about = OpenFromMenu("МенюОпрограмме", "Form13");
    QApplication::setActiveWindow(about);
    QTest::qWait(0);
    const QString spoken = game.Spoken().LastSpoken();
    EXPECT_TRUE(spoken.startsWith("Компьютерная версия фильма. ВАРНАГА. Версия 1.1")) << spoken.toStdString();
    EXPECT_FALSE(spoken.contains("Заставка игры"));
}

// Closed with Escape, a secondary window leaves the focus where it was in the
// main window.
TEST_F(FrontEndTest, FocusStaysWhereItWasWhenASecondaryWindowCloses) {
    Play("");
    QWidget* main = TopLevel("Form1");
    QApplication::setActiveWindow(main);
    auto* money = main->findChild<QLabel*>("Label24");
    EXPECT_EQ(money->focusPolicy(), Qt::TabFocus);
    money->setFocus();
    QWidget* manager = OpenFromMenu("МенюМенеджер", "Form8");
    QApplication::setActiveWindow(manager);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Label2") << "opened on its first control";
    QTest::keyClick(manager, Qt::Key_Escape);
    QApplication::setActiveWindow(main);
    EXPECT_EQ(QApplication::focusWidget(), money);
}

// "Yes" names the line it answers; the stake's arrows say what they do.
TEST_F(FrontEndTest, ButtonsSayWhatTheyDo) {
    Play("");
    EXPECT_EQ(AccessibleName(OpenFromMenu("МенюМенеджер", "Form8")->findChild<QPushButton*>("Command1")),
              "Заплатить за легализацию оружия $500 (в месяц) Yes");
    QWidget* roulette = Show(game.Engine().windows.Roulette());
    EXPECT_EQ(AccessibleName(roulette->findChild<QPushButton*>("Command10")), "Уменьшить ставку <");
    EXPECT_EQ(AccessibleName(roulette->findChild<QPushButton*>("Command11")), "Увеличить ставку >");
}

// Reached by Tab, the hire box says what it holds, not that it is selected.
TEST_F(FrontEndTest, TheHireBoxIsReachedUnselected) {
    Play("");
    QWidget* main = TopLevel("Form1");
    QApplication::setActiveWindow(main);
    auto* box = main->findChild<QLineEdit*>("Text4");
    main->findChild<QWidget*>("Label25")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), box->text().size());
}

// The help page reads line by line from a caret the arrows move, and Escape
// closes it.
TEST_F(FrontEndTest, TheHelpPageReadsByTheArrowsAndClosesWithEscape) {
    Play("");
    game.Engine().frontEnd.OpenHelp();
    HelpWindow* help = game.Help();
    EXPECT_EQ(Face(help)->role(), QAccessible::Window);
    EXPECT_EQ(Face(help)->text(QAccessible::Name), "Помощь в игре ВАРНАГА 1.1");
    HelpPage* page = help->Page();
    EXPECT_TRUE(page->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const int start = page->textCursor().position();
    QTest::keyClick(page, Qt::Key_Down);
    EXPECT_GT(page->textCursor().position(), start);
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

}  // namespace
}  // namespace varnaga::qt
