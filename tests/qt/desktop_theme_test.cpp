// The game keeps its own light look on any desktop: a dark theme's colours
// and a theme's fonts reach none of its windows, boxes or the help page.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "qt/fonts.h"
#include "qt/help_window.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

// The dark theme's own colours, chosen so that none of the game's is one of them.
const QColor kDarkBack(31, 32, 33);
const QColor kLightText(221, 222, 223);

// The kinds of widget a desktop theme may colour and size on its own.
constexpr std::array kThemedClasses{"QAbstractButton", "QGroupBox", "QLabel",      "QLineEdit", "QMenu",
                                    "QMenuBar",        "QMessageBoxLabel", "QRadioButton", "QTextEdit"};

QPalette DarkPalette() {
    QPalette dark;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            const bool text = r == QPalette::WindowText || r == QPalette::Text || r == QPalette::ButtonText ||
                              r == QPalette::BrightText || r == QPalette::HighlightedText || r == QPalette::ToolTipText ||
                              r == QPalette::PlaceholderText || r == QPalette::Link || r == QPalette::LinkVisited;
            dark.setColor(static_cast<QPalette::ColorGroup>(group), r, text ? kLightText : kDarkBack);
        }
    }
    return dark;
}

QFont ThemeFont() {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(24);
    return font;
}

// A desktop with a dark theme and a large font, as the program finds it on
// starting: set on the application and on each kind of widget before the
// game sets its own look.
class DarkDesktop {
protected:
    DarkDesktop() {
        QApplication::setPalette(DarkPalette());
        QApplication::setFont(ThemeFont());
        for (const char* kind : kThemedClasses) {
            QApplication::setPalette(DarkPalette(), kind);
            QApplication::setFont(ThemeFont(), kind);
        }
        ConfigureApplication(*qApp);
    }
    // The tests after these find the application as the game set it up.
    ~DarkDesktop() { ConfigureApplication(*qApp); }
};

class DarkDesktopTest : protected DarkDesktop, public FrontEndTest {
protected:
    DarkDesktopTest() { Play("Иван"); }

    // Shows a box as the game does, and looks at it while it waits.
    void ShowBox(const std::function<void(QMessageBox*)>& look) {
        QTimer::singleShot(0, [&look] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            look(box);
            box->button(QMessageBox::Ok)->click();
        });
        game.Engine().messages.Show({.text = "ВЫ ВЫЙГРАЛИ ВЫБОРЫ В ДЕПУТАТЫ!", .icon = MessageIcon::Information});
    }
};

// No colour of the widget, in any state, is the dark theme's.
void ExpectNoDarkColour(const QWidget* widget, std::string_view where) {
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QColor colour = widget->palette().color(static_cast<QPalette::ColorGroup>(group),
                                                          static_cast<QPalette::ColorRole>(role));
            EXPECT_NE(colour, kDarkBack) << where << " group " << group << " role " << role;
            EXPECT_NE(colour, kLightText) << where << " group " << group << " role " << role;
        }
    }
}

void ExpectLightBehindDarkText(const QWidget* widget, QPalette::ColorRole back, QPalette::ColorRole text,
                               std::string_view where) {
    EXPECT_GT(widget->palette().color(back).lightness(), 180) << where;
    EXPECT_LT(widget->palette().color(text).lightness(), 80) << where;
}

// Every colour the game draws with is its own: one it left to the desktop
// would be a dark theme's, light text on the game's light windows.
TEST(GamePaletteTest, SetsEveryColourItself) {
    const QPalette palette = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            EXPECT_TRUE(palette.isBrushSet(static_cast<QPalette::ColorGroup>(group), static_cast<QPalette::ColorRole>(role)))
                << "group " << group << " role " << role;
        }
    }
}

TEST_F(DarkDesktopTest, EveryWindowKeepsTheGamesColoursAndFonts) {
    for (Window* window : game.Engine().windows.All()) {
        QWidget* view = Show(*window);
        ExpectLightBehindDarkText(view, QPalette::Window, QPalette::WindowText, window->Name());
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            const std::string where = std::string(window->Name()) + "." + widget->objectName().toStdString();
            ExpectNoDarkColour(widget, where);
            EXPECT_NE(widget->font().family(), ThemeFont().family()) << where;
        }
        for (QMenu* menu : view->findChildren<QMenu*>()) {
            ExpectLightBehindDarkText(menu, QPalette::Window, QPalette::WindowText, window->Name());
        }
    }
}

TEST_F(DarkDesktopTest, TheGamesBoxIsLightWithDarkText) {
    ShowBox([](QMessageBox* box) {
        ExpectNoDarkColour(box, "box");
        ExpectLightBehindDarkText(box, QPalette::Window, QPalette::WindowText, "box");
        for (QWidget* part : box->findChildren<QWidget*>()) {
            ExpectNoDarkColour(part, "box." + part->objectName().toStdString());
            EXPECT_EQ(part->font(), InterfaceFont()) << part->objectName().toStdString();
        }
    });
}

TEST_F(DarkDesktopTest, TheHelpPageIsLightWithDarkText) {
    game.Engine().frontEnd.OpenHelp();
    HelpWindow* help = game.Help();
    ASSERT_NE(help, nullptr);
    ExpectNoDarkColour(help, "help");
    ExpectNoDarkColour(help->Page()->viewport(), "help page");
    ExpectLightBehindDarkText(help->Page()->viewport(), QPalette::Base, QPalette::Text, "help page");
    // What is drawn: the page's own light paper under dark letters.
    const QImage page = help->Page()->viewport()->grab().toImage();
    int light = 0;
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const int lightness = page.pixelColor(x, y).lightness();
            light += lightness > 200;
            dark += lightness < 80;
        }
    }
    EXPECT_GT(light, page.width() * page.height() * 3 / 4);
    EXPECT_GT(dark, 0);
}

// A theme may set its font on the application once the game runs; the
// windows, their menus and the game's boxes keep the game's font, so that the
// menu bar keeps every menu in sight.
TEST_F(DarkDesktopTest, AFontSetOnceTheGameRunsMovesNothing) {
    QApplication::setFont(ThemeFont());
    for (Window* window : game.Engine().windows.All()) {
        QWidget* view = Show(*window);
        auto* bar = view->findChild<QMenuBar*>();
        if (bar == nullptr) continue;
        EXPECT_EQ(bar->font(), InterfaceFont()) << window->Name();
        for (QMenu* menu : view->findChildren<QMenu*>()) EXPECT_EQ(menu->font(), InterfaceFont()) << window->Name();
        for (QAction* action : bar->actions()) {
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(action))) << action->objectName().toStdString();
        }
    }
    ShowBox([](QMessageBox* box) {
        for (QLabel* label : box->findChildren<QLabel*>()) EXPECT_EQ(label->font(), InterfaceFont());
    });
}

}  // namespace
}  // namespace varnaga::qt
