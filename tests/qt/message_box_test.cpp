// The game's message boxes as the window system shows them: a plain OK, no
// empty band, a width that shows the title, and a height that fits the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "qt/fonts.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

struct SeenBox {
    QString text;
    QRect geometry;
    QRect screen;
    QRect label;
    QRect button;
    QString buttonText;
    bool buttonHasIcon = true;
    int leftMargin = 0;
};

class MessageBoxTest : public FrontEndTest {
protected:
    SeenBox ShowBox(const Message& message) {
        SeenBox seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.text = box->text();
            seen.geometry = box->geometry();
            seen.screen = box->screen()->availableGeometry();
            QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            seen.label = label->geometry();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            seen.button = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
            seen.buttonText = ok->text();
            seen.buttonHasIcon = !ok->icon().isNull();
            seen.leftMargin = box->layout()->contentsMargins().left();
            ok->click();
        });
        game.Engine().messages.Show(message);
        return seen;
    }
};

TEST_F(MessageBoxTest, TheButtonIsAPlainOk) {
    for (MessageIcon icon : {MessageIcon::None, MessageIcon::Information, MessageIcon::Warning}) {
        const SeenBox box = ShowBox({.text = "Вы выйграли 5 $", .icon = icon});
        EXPECT_EQ(box.buttonText, "OK");
        EXPECT_FALSE(box.buttonHasIcon);
    }
}

// Without an icon the text starts where the box's margin ends; with one, after it.
TEST_F(MessageBoxTest, ABoxWithoutAnIconLeavesNoBandBeforeItsText) {
    const SeenBox plain = ShowBox({.text = "!!Зайгрался!!"});
    EXPECT_LE(plain.label.left(), plain.leftMargin + 1);
    const SeenBox withIcon = ShowBox({.text = "ВЫ ВЫЙГРАЛИ ВЫБОРЫ В ДЕПУТАТЫ!", .icon = MessageIcon::Information});
    EXPECT_GT(withIcon.label.left(), withIcon.leftMargin + 16);
}

// A window manager's title bar holds the title, in a larger bold face, beside
// the window's icon and up to three buttons.
TEST_F(MessageBoxTest, ANarrowBoxIsWideEnoughForItsTitle) {
    for (const Message& message : {Message{.text = "!!Зайгрался!!"}, Message{.text = "Вы выйграли 5 $"},
                                   Message{.text = "Введите количество", .title = "Сообщение"}}) {
        const SeenBox box = ShowBox(message);
        QFont title = InterfaceFont();
        title.setBold(true);
        title.setPixelSize(QFontInfo(InterfaceFont()).pixelSize() * 5 / 4);
        EXPECT_GE(box.geometry.width(), QFontMetrics(title).horizontalAdvance(QString::fromStdString(message.title)) + 4 * 24)
            << message.text;
    }
}

// A stake of a hundred line feeds: the box keeps to the screen, its button
// inside it, and shows the beginning of its text.
TEST_F(MessageBoxTest, ABoxOfAHundredLinesFitsTheScreen) {
    const SeenBox box = ShowBox({.text = "Вы выйграли 5" + std::string(100, '\n') + " $"});
    EXPECT_LE(box.geometry.height(), box.screen.height());
    EXPECT_GE(box.geometry.top(), box.screen.top());
    EXPECT_LE(box.geometry.bottom(), box.screen.bottom());
    EXPECT_TRUE(QRect(QPoint(0, 0), box.geometry.size()).contains(box.button));
    EXPECT_TRUE(box.text.startsWith("Вы выйграли 5\n"));
    EXPECT_TRUE(box.text.endsWith(QChar(0x2026)));
}

// Whatever the lines and their lengths, the box fits.
TEST_F(MessageBoxTest, EveryShapeOfTextFitsTheScreen) {
    std::string manyShortLines;
    for (int i = 0; i < 300; ++i) manyShortLines += "5 5\n";
    const std::string texts[] = {std::string(5000, '\n'), manyShortLines, std::string(999, '7'),
                                 "Вы выйграли " + std::string(1 << 16, 'x') + " $"};
    for (const std::string& text : texts) {
        const SeenBox box = ShowBox({.text = text});
        EXPECT_LE(box.geometry.height(), box.screen.height()) << text.substr(0, 20);
        EXPECT_LE(box.geometry.width(), box.screen.width()) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace varnaga::qt
