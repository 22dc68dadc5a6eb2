// A box holds the game against what an assistive technology does behind it:
// pressing buttons and menu items, filling a text box, closing a window. The
// window system's own input is blocked by the box's modality; the
// accessibility interface goes round it, and the game must refuse it itself.
#include <gtest/gtest.h>

#include <functional>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "tests/qt/box_watcher.h"
#include "tests/qt/qt_fixture.h"
#include "tools/soak/invariants.h"

namespace varnaga::qt {
namespace {

// Presses what the interface offers to press, as a screen reader's command
// does. A button pressed so shows itself down for a moment and clicks after it.
bool PressThroughAccessibility(QAccessibleInterface* face) {
    if (face == nullptr || face->actionInterface() == nullptr) return false;
    QAccessibleActionInterface* actions = face->actionInterface();
    if (!actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(250);
    return true;
}

QAccessibleInterface* MenuItemNamed(QWidget* window, const QString& caption) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->findChild<QMenuBar*>());
    for (int i = 0; bar != nullptr && i < bar->childCount(); ++i) {
        if (bar->child(i)->text(QAccessible::Name) == caption) return bar->child(i);
    }
    return nullptr;
}

class BoxHoldsGameTest : public FrontEndTest {
protected:
    BoxHoldsGameTest() : boxes([this](const QMessageBox&) { return Meddle(); }) {
        Play("");
        game.Engine().state.CarName.SetText("Mercedes");
        slotWindow = Show(game.Engine().windows.Slots());
        // The hire button is enabled at the end of a turn that finds a car.
        game.Engine().state.Money.SetText("1000");
        game.Engine().windows.Main().Controls()[game.Engine().windows.Main().IndexOf("Command8")].SetEnabled(true);
        game.Engine().state.HireCount.SetText("5");
    }

    // Everything an assistive technology could do behind the box, and what of it
    // reached the game.
    std::vector<std::string> Meddle() {
        QWidget* main = TopLevel("Form1");
        std::vector<std::string> through;
        auto attempt = [&](const std::string& what, const std::function<bool()>& input) {
            const std::string before = Everything(game.Engine());
            if (!input()) {
                through.push_back(what + " could not be tried");
                return;
            }
            if (Everything(game.Engine()) != before) through.push_back(what);
        };
        attempt("pressing Нанять", [main] {
            return PressThroughAccessibility(QAccessible::queryAccessibleInterface(main->findChild<QPushButton*>("Command8")));
        });
        attempt("pressing the spin", [this] {
            return PressThroughAccessibility(QAccessible::queryAccessibleInterface(slotWindow->findChild<QPushButton*>("Command1")));
        });
        attempt("the menu item Стрелка", [main] { return PressThroughAccessibility(MenuItemNamed(main, "Стрелка")); });
        attempt("a quantity filled in", [main] {
            auto* box = main->findChild<QLineEdit*>("Text4");
            QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, "77");
            return true;
        });
        attempt("the slot window's close box", [this] { return !slotWindow->close(); });
        quantityShown = main->findChild<QLineEdit*>("Text4")->text();
        return through;
    }

    BoxWatcher boxes;
    QWidget* slotWindow = nullptr;
    QString quantityShown;
};

TEST_F(BoxHoldsGameTest, NothingDoneThroughTheAccessibilityInterfaceReachesTheGame) {
    game.Engine().state.HireCount.SetText("");
    ClickThroughWindow(TopLevel("Form1")->findChild<QPushButton*>("Command8"));

    ASSERT_FALSE(boxes.seen.empty());
    EXPECT_EQ(boxes.seen[0].text, "Введите количество");
    EXPECT_EQ(boxes.seen[0].passedThrough, std::vector<std::string>{});
    EXPECT_EQ(boxes.seen.size(), 1u);
    // The refused text does not stay in the box either: it shows what the game holds.
    EXPECT_EQ(quantityShown, "");
    EXPECT_EQ(game.Engine().windows.Showdown().State(), WindowState::Unloaded);
    EXPECT_EQ(game.Engine().windows.Slots().State(), WindowState::Shown);
}

// Once the box is closed, the same interface reaches the game again.
TEST_F(BoxHoldsGameTest, AfterTheBoxTheAccessibilityInterfaceWorksAgain) {
    auto* hire = TopLevel("Form1")->findChild<QPushButton*>("Command8");
    ASSERT_TRUE(PressThroughAccessibility(QAccessible::queryAccessibleInterface(hire)));
    EXPECT_EQ(game.Engine().state.Fighters.Text(), "5");
    ASSERT_TRUE(PressThroughAccessibility(MenuItemNamed(TopLevel("Form1"), "Стрелка")));
    EXPECT_EQ(game.Engine().windows.Showdown().State(), WindowState::Shown);
}

}  // namespace
}  // namespace varnaga::qt
