// What a window manager or a compositor may do to the game's windows and
// boxes: minimise them, maximise them, make them full screen. The game goes
// on, its designs keep their size, and nothing stays out of sight. These run
// on the offscreen platform with the rest, and again on a real X server with
// a window manager, under Weston and under mutter (tests/smoke/window_systems.sh).
// Under mutter a player's keys and clicks reach the compositor itself, so
// that its own minimise key takes a box away from the game behind its back.
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "qt/help_window.h"
#include "qt/window_system.h"
#include "tests/qt/box_watcher.h"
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

// The player at a real compositor, through xdotool on the display it is
// nested in. VARNAGA_MINIMISE_KEY names the compositor's own key that
// minimises the active window; without it there is no such player here.
class Player {
public:
    static QString MinimiseKey() { return qEnvironmentVariable("VARNAGA_MINIMISE_KEY"); }

    static void Press(const QString& keys) { Run({QStringLiteral("key"), keys}); }

    // Held down a moment as a hand holds it: a compositor grants an
    // activation for the press of a click, which the game must see first.
    static void Click(QPoint where) {
        Run({QStringLiteral("mousemove"), QString::number(where.x()), QString::number(where.y()), QStringLiteral("mousedown"),
             QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.15"), QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    // The middle of the screen, which the main window covers wherever the
    // compositor put it: the screen the tests run on is too small to miss it.
    static QPoint OnTheGame(const QWidget* main) { return main->screen()->geometry().center(); }

private:
    // The game goes on meanwhile, as it does while a player acts.
    static void Run(const QStringList& arguments) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        const bool done = QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, kAnswerMs);
        EXPECT_TRUE(done && xdotool.exitCode() == 0) << "xdotool " << arguments.join(' ').toStdString();
    }
};

// How often a window was taken off the screen: a window brought forward by
// being mapped anew lands wherever the compositor places it.
class HideCounter final : public QObject {
public:
    explicit HideCounter(QWidget* window) { window->installEventFilter(this); }
    int hidden = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++hidden;
        return false;
    }
};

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

// Plays `play` while the quantity message is up and on screen, then answers
// the box if the play left it up, so that a fault shows in a check and never
// leaves the game waiting.
void WhileTheBoxIsUp(QtGame& game, const std::function<void(QMessageBox* box)>& play) {
    QTimer::singleShot(0, [&play] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (QTest::qWaitFor([box] { return OnScreen(box); }, kAnswerMs)) {
            play(box);
        } else {
            ADD_FAILURE() << "the box did not come on screen";
        }
        if (box->isVisible()) box->button(QMessageBox::Ok)->click();
    });
    game.Engine().messages.Show({.text = "Введите количество", .title = "Сообщение"});
}

bool ActiveOnScreen(const QWidget* box) { return OnScreen(box) && box->isActiveWindow(); }

// A window system that hands the keyboard to a window the box blocks (after
// minimising or covering the box, or at a click on that window) is answered
// by the box coming back in front with the keyboard.
TEST_F(WindowSystemTest, ABoxComesBackWhenAWindowItBlocksIsActivated) {
    Play("");
    QWindow* main = TopLevel("Form1")->windowHandle();
    bool keyboardWithTheBox = false;
    WhileTheBoxIsUp(game, [&](QMessageBox* box) {
        main->requestActivate();
        QTest::qWait(kSettleMs);
        // A window system may refuse the request, or have no keyboard at all.
        keyboardWithTheBox = QTest::qWaitFor([box, main] { return OnScreen(box) && QGuiApplication::focusWindow() != main; }, kAnswerMs);
    });
    EXPECT_TRUE(keyboardWithTheBox) << "the keyboard stayed with a window the box blocks";
}

// The compositor's own minimise key takes the box away without a word to the
// game and hands the keyboard to a window the box blocks; the player then
// clicks the game or switches to it with Alt+Tab, which with two of the
// game's windows open picks the other one. The box is back with the
// keyboard, Return closes it, and the game takes the player's input again.
struct WayBack {
    const char* name;
    std::function<void(QWidget* main)> take;
};

void PrintTo(const WayBack& way, std::ostream* out) { *out << way.name; }

class CompositorMinimiseTest : public WindowSystemTest, public testing::WithParamInterface<WayBack> {};

TEST_P(CompositorMinimiseTest, ABoxTheCompositorMinimisedComesBackToThePlayer) {
    const QString minimiseKey = Player::MinimiseKey();
    if (minimiseKey.isEmpty()) GTEST_SKIP() << "needs a compositor that a player's keys reach (window_systems.sh mutter)";
    Play("");
    QWidget* main = TopLevel("Form1");
    QWidget* showdown = OpenShowdown();
    ASSERT_TRUE(QTest::qWaitFor([showdown] { return ActiveOnScreen(showdown); }, kAnswerMs));
    bool minimised = false;
    bool back = false;
    bool closedByReturn = false;
    WhileTheBoxIsUp(game, [&](QMessageBox* box) {
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->isActiveWindow(); }, kAnswerMs));
        Player::Press(minimiseKey);
        minimised = QTest::qWaitFor([box] { return !box->isActiveWindow(); }, kAnswerMs);
        GetParam().take(main);
        back = QTest::qWaitFor([box] { return box->isVisible() && box->isActiveWindow(); }, kAnswerMs);
        Player::Press(QStringLiteral("Return"));
        closedByReturn = QTest::qWaitFor([box] { return !box->isVisible(); }, kAnswerMs);
    });
    EXPECT_TRUE(minimised) << "the compositor's key did not take the keyboard from the box";
    EXPECT_TRUE(back);
    EXPECT_TRUE(closedByReturn);
    EXPECT_FALSE(game.Engine().Ended());
    std::vector<AnsweredBox> answered;
    AnswerBoxes(answered);
    ClickThroughWindow(main->findChild<QWidget*>("Text4"));
    EXPECT_EQ(answered.size(), 1U) << "the game no longer answers a click";
}

INSTANTIATE_TEST_SUITE_P(, CompositorMinimiseTest,
                         testing::Values(WayBack{"AClickOnTheGame", [](QWidget* main) { Player::Click(Player::OnTheGame(main)); }},
                                         WayBack{"AltTab", [](QWidget*) { Player::Press(QStringLiteral("alt+Tab")); }}),
                         [](const testing::TestParamInfo<WayBack>& info) { return std::string(info.param.name); });

// A click on the game while a box is up brings the box forward where the
// player left it: through the compositor's activation, for the click's
// press, never by mapping it anew.
TEST_F(WindowSystemTest, AClickOnTheGameBringsTheBoxForwardInItsPlace) {
    if (Player::MinimiseKey().isEmpty()) GTEST_SKIP() << "needs a compositor that a player's clicks reach (window_systems.sh mutter)";
    Play("");
    QWidget* main = TopLevel("Form1");
    bool back = false;
    int hidden = -1;
    WhileTheBoxIsUp(game, [&](QMessageBox* box) {
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->isActiveWindow(); }, kAnswerMs));
        HideCounter counter(box);
        Player::Click(Player::OnTheGame(main));
        QTest::qWait(kSettleMs);
        back = QTest::qWaitFor([box] { return ActiveOnScreen(box); }, kAnswerMs);
        hidden = counter.hidden;
    });
    EXPECT_TRUE(back);
    EXPECT_EQ(hidden, 0) << "the box was mapped anew";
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
