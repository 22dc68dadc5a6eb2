// What a window manager or a compositor may do to the game's windows and
// boxes: minimise them, maximise them, make them full screen. The game goes
// on, its designs keep their size, and nothing stays out of sight. These run
// on the offscreen platform with the rest, and again on a real X server with
// a window manager and under Weston (tests/smoke/window_systems.sh).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "qt/help_window.h"
#include "qt/window_system.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

// Long enough for any window system to answer, short enough to keep the run quick.
constexpr int kAnswerMs = 3000;
// A window system that says nothing back (Weston on a state it does not
// grant) has had its chance after this.
constexpr int kSettleMs = 400;

bool OnScreen(const QWidget* window) {
    if (!window->isVisible() || Minimised(window)) return false;
    // On X11 a minimised window is unmapped and no longer exposed.
    return QGuiApplication::platformName() != QLatin1String("xcb") || window->windowHandle()->isExposed();
}

QWidget* Content(QWidget* view) { return view->findChild<QWidget*>(view->objectName() + QStringLiteral("Content")); }

class WindowSystemTest : public FrontEndTest {
protected:
    QWidget* OpenShowdown() { return OpenFromMenu("МенюСтрелка", "Form11"); }

    static bool MinimiseAndWait(QWidget* window) {
        window->showMinimized();
        return QTest::qWaitFor([window] { return !OnScreen(window); }, kAnswerMs);
    }

    // Asks for the state as a title bar's button does, lets the window system
    // answer, and checks the design kept its size in the middle of the window.
    static void ExpectStateTaken(QWidget* view, Qt::WindowState state) {
        const QSize design = ContentSize(*FindDesign(view));
        view->windowHandle()->setWindowStates(state);
        QTest::qWait(kSettleMs);
        QWidget* content = Content(view);
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->size(), design) << view->objectName().toStdString();
        EXPECT_LE(std::abs(content->geometry().center().x() - view->rect().center().x()), 1)
            << view->objectName().toStdString();
        EXPECT_GE(view->height(), design.height());
        EXPECT_TRUE(view->isVisible());
    }

    static const WindowDesign* FindDesign(QWidget* view) {
        return &static_cast<WindowView*>(view)->Model().Design();
    }
};

TEST_F(WindowSystemTest, AMinimisedWindowComesBackWhenChosenAgain) {
    Play("");
    QWidget* showdown = OpenShowdown();
    ASSERT_TRUE(QTest::qWaitFor([showdown] { return OnScreen(showdown); }, kAnswerMs));
    ASSERT_TRUE(MinimiseAndWait(showdown)) << "the window system did not minimise the window";
    OpenShowdown();
    EXPECT_TRUE(QTest::qWaitFor([showdown] { return OnScreen(showdown); }, kAnswerMs));
    EXPECT_EQ(game.Engine().windows.Showdown().State(), WindowState::Shown);
}

TEST_F(WindowSystemTest, AMinimisedHelpPageComesBackOnItsMenuItem) {
    Play("");
    QAction* helpItem = TopLevel("Form1")->findChild<QAction*>("МенюСправка");
    helpItem->trigger();
    QWidget* help = game.Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([help] { return OnScreen(help); }, kAnswerMs));
    ASSERT_TRUE(MinimiseAndWait(help)) << "the window system did not minimise the help page";
    helpItem->trigger();
    EXPECT_TRUE(QTest::qWaitFor([help] { return OnScreen(help); }, kAnswerMs));
}

// A box that could be minimised would hold the whole game out of sight.
TEST_F(WindowSystemTest, AMinimisedBoxComesStraightBack) {
    Play("");
    bool minimised = false;
    bool back = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([box] { return OnScreen(box); }, kAnswerMs));
        box->showMinimized();
        minimised = true;
        back = QTest::qWaitFor([box] { return OnScreen(box) && QApplication::activeModalWidget() == box; }, kAnswerMs);
        box->button(QMessageBox::Ok)->click();
    });
    game.Engine().messages.Show({.text = "Введите количество", .title = "Сообщение"});
    EXPECT_TRUE(minimised);
    EXPECT_TRUE(back);
    EXPECT_FALSE(game.Engine().Ended());
}

// Whatever state is asked for, the program lives on (a size the compositor
// did not configure ends it under Wayland) and the design keeps its size.
TEST_F(WindowSystemTest, EveryWindowStateIsTakenAndTheDesignKeepsItsSize) {
    QWidget* name = TopLevel("Form2");
    ASSERT_TRUE(QTest::qWaitFor([name] { return OnScreen(name); }, kAnswerMs));
    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen, Qt::WindowNoState}) {
        ExpectStateTaken(name, state);
    }
    Play("");
    QWidget* main = TopLevel("Form1");
    ASSERT_TRUE(QTest::qWaitFor([main] { return OnScreen(main); }, kAnswerMs));
    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowNoState, Qt::WindowFullScreen, Qt::WindowNoState}) {
        ExpectStateTaken(main, state);
        // The next click is where a refused size used to end the game.
        QTest::mouseClick(main->findChild<QWidget*>("Label24"), Qt::LeftButton);
    }
    EXPECT_EQ(main->size(), main->sizeHint());
    EXPECT_FALSE(game.Engine().Ended());
    EXPECT_EQ(programEnds, 0);
}

TEST_F(WindowSystemTest, AMaximisedBoxKeepsTheGameGoing) {
    Play("");
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([box] { return OnScreen(box); }, kAnswerMs));
        box->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTest::qWait(kSettleMs);
        answered = QApplication::activeModalWidget() == box;
        box->button(QMessageBox::Ok)->click();
    });
    game.Engine().messages.Show({.text = "Вы выйграли 5 $"});
    EXPECT_TRUE(answered);
    QTest::mouseClick(TopLevel("Form1")->findChild<QWidget*>("Label24"), Qt::LeftButton);
    EXPECT_FALSE(game.Engine().Ended());
}

}  // namespace
}  // namespace varnaga::qt
