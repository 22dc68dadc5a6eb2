// The desktop draws every window as the engine lays it out: each control in
// the engine's box, each text in the engine's face and size, and the lines
// the engine measured are as wide in Qt's own measure of the face. The
// browser's tests hold it to the same layout, so the two editions agree.

#include <cmath>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFontMetricsF>
#include <QMenuBar>

#include "presentation/faces.h"
#include "presentation/window_layout.h"
#include "qt/drawn_text.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

QRect ToQRect(const presentation::Rect& r) { return {r.x, r.y, r.width, r.height}; }

bool Near(const QRect& a, const QRect& b) {
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 && std::abs(a.width() - b.width()) <= 1 &&
           std::abs(a.height() - b.height()) <= 1;
}

std::string Where(const Window& window, std::size_t index) {
    return std::string(window.Name()) + "." + std::string(window.Controls()[index].Name());
}

// What the widget tells assistive technology about its text's font.
QString FontAttributes(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = face == nullptr ? nullptr : face->textInterface();
    if (text == nullptr) return {};
    int start = 0;
    int end = 0;
    return text->attributes(0, &start, &end);
}

void ExpectSetAsLaidOut(QWidget* widget, const presentation::TextBlock& text, const std::string& where) {
    const QFont font = widget->font();
    EXPECT_EQ(font.pixelSize(), text.pixels) << where;
    EXPECT_EQ(font.family().toStdString(), presentation::FamilyName(text.face)) << where;
    const QFontMetricsF metrics(FontOf(text));
    for (const presentation::TextLine& line : text.lines) {
        EXPECT_NEAR(metrics.horizontalAdvance(QString::fromStdString(line.text)), line.width, 1.0)
            << where << " \"" << line.text << "\"";
    }
}

TEST_F(FrontEndTest, EveryWindowIsDrawnAsTheEngineLaysItOut) {
    for (Window* window : game.Engine().windows.All()) {
        QWidget* view = Show(*window);
        ASSERT_NE(view, nullptr);
        view->ensurePolished();
        const presentation::WindowLayout layout = presentation::LayOut(*window);
        auto* content = view->findChild<QWidget*>(view->objectName() + "Content");
        ASSERT_NE(content, nullptr) << window->Name();
        EXPECT_EQ(content->size(), QSize(layout.content.width, layout.content.height)) << window->Name();
        for (const presentation::ControlLayout& control : layout.controls) {
            const std::string where = Where(*window, control.index);
            auto* widget = view->findChild<QWidget*>(QString::fromUtf8(window->Controls()[control.index].Name()));
            ASSERT_NE(widget, nullptr) << where;
            if (window->Controls()[control.index].Kind() != ControlKind::Line) {
                EXPECT_TRUE(Near(widget->geometry(), ToQRect(control.box))) << where;
            }
            if (!control.showsText || control.text.lines.empty()) continue;
            ExpectSetAsLaidOut(widget, control.text, where);
            const QString attributes = FontAttributes(widget);
            if (attributes.isEmpty()) continue;  // a frame's caption or a text box: Qt's own interfaces
            EXPECT_TRUE(attributes.contains(QStringLiteral("font-family:%1;").arg(presentation::FamilyName(control.text.face))))
                << where << " " << attributes.toStdString();
            EXPECT_TRUE(attributes.contains(QStringLiteral("font-size:%1pt").arg(control.text.pixels * 0.75)))
                << where << " " << attributes.toStdString();
        }
        auto* bar = view->findChild<QMenuBar*>();
        ASSERT_EQ(bar != nullptr, !layout.menuBar.empty()) << window->Name();
        if (bar == nullptr) continue;
        bar->adjustSize();
        EXPECT_EQ(bar->height(), layout.menuBarHeight) << window->Name();
        for (const presentation::MenuItemLayout& item : layout.menuBar) {
            auto* action = view->findChild<QAction*>(QString::fromUtf8(window->Controls()[item.index].Name()));
            ASSERT_NE(action, nullptr) << Where(*window, item.index);
            EXPECT_TRUE(Near(bar->actionGeometry(action), ToQRect(item.box))) << Where(*window, item.index);
        }
    }
}

// The labels and buttons a screen reader reads tell the face, size and
// weight they are drawn in, as the browser's elements do.
TEST_F(FrontEndTest, ALabelAndAButtonTellTheirFont) {
    Play("");
    QWidget* main = TopLevel("Form1");
    const struct {
        const char* name;
        const char* text;
        const char* weight;
    } controls[] = {{"Label1", "2", "font-weight:700"}, {"Label3", "число", "font-weight:400"},
                    {"Command8", "Нанять", "font-weight:400"}};
    for (const auto& c : controls) {
        QWidget* widget = main->findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.text);
        const QString attributes = FontAttributes(widget);
        EXPECT_TRUE(attributes.startsWith(QStringLiteral("font-family:Liberation Sans;"))) << c.name << attributes.toStdString();
        EXPECT_TRUE(attributes.contains(QString::fromLatin1(c.weight))) << c.name << attributes.toStdString();
    }
}

}  // namespace
}  // namespace varnaga::qt
