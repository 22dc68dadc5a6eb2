// What the player sees at any scale of the desktop: ctest runs these again
// with QT_SCALE_FACTOR=1.5, QT_SCALE_FACTOR=2 and QT_FONT_DPI=144.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QAbstractButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QSvgRenderer>

#include "qt/svg_picture.h"
#include "tests/qt/image_difference.h"
#include "tests/qt/qt_fixture.h"

namespace varnaga::qt {
namespace {

std::string Where(const Window& window, const ControlDesign& d) { return std::string(window.Name()) + "." + d.name; }

class ScaleTest : public FrontEndTest {
protected:
    ScaleTest() { Play("Иван"); }

    // Each control of every window with its widget, the window shown.
    template <typename Check>
    void ForEveryControl(Check check) {
        for (Window* window : game.Engine().windows.All()) {
            QWidget* view = Show(*window);
            for (Control& control : window->Controls()) {
                auto* widget = view->findChild<QWidget*>(QString::fromUtf8(control.Design().name));
                if (widget != nullptr) check(*window, control, widget);
            }
        }
    }
};

// Every picture is drawn from its vector source at the screen's own
// resolution: as sharp as the text beside it, where an upscaled bitmap
// would be blurred.
TEST_F(ScaleTest, EveryPictureIsDrawnAtTheScreensResolution) {
    ForEveryControl([](Window& window, Control& control, QWidget* widget) {
        const ControlDesign& d = control.Design();
        if (d.kind != ControlKind::Picture) return;
        control.SetVisible(true);
        auto* picture = static_cast<QLabel*>(widget);
        const qreal ratio = picture->devicePixelRatioF();
        QSvgRenderer source(PictureSource(d.picture));
        ASSERT_TRUE(source.isValid()) << d.picture;
        const QSize size = d.stretch ? picture->size() : source.defaultSize();
        EXPECT_EQ(picture->pixmap().size(), size * ratio) << Where(window, d);
        EXPECT_EQ(picture->pixmap().devicePixelRatio(), ratio) << Where(window, d);

        const QImage drawn = picture->grab().toImage();
        QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(ratio);
        expected.fill(picture->palette().color(picture->backgroundRole()));
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        // The picture covers whole device pixels.
        source.render(&painter, QRectF(QPointF(0, 0), QSizeF(size * ratio) / ratio));
        painter.end();
        // Smoothing aside, the same pixels.
        EXPECT_LT(DifferingPercent(drawn, expected, 24), 1.0) << Where(window, d) << " at " << ratio;
    });
}

// The game's boxes show their icon drawn for the screen, not a small bitmap
// blown up.
TEST_F(ScaleTest, TheBoxIconsAreDrawnAtTheScreensResolution) {
    for (MessageIcon icon : {MessageIcon::Information, MessageIcon::Warning}) {
        QPixmap shown;
        qreal ratio = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->iconPixmap();
            ratio = box->devicePixelRatioF();
            box->button(QMessageBox::Ok)->click();
        });
        game.Engine().messages.Show({.text = "Вы выйграли ", .icon = icon});
        const int side = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        EXPECT_EQ(shown.size(), QSize(side, side) * ratio) << static_cast<int>(icon);
        EXPECT_EQ(shown.devicePixelRatio(), ratio) << static_cast<int>(icon);
    }
}

// The desktop finds the game's icon drawn at each size it shows it at: the
// 16-colour pictures at 16 and 32 pixels from the start, the vector source
// above once the first window is on screen.
TEST(WindowIconTest, EverySizeIsDrawnNotBlownUp) {
    ConfigureApplication(*qApp);
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    OfferLargeIconSizes(*qApp);
    const QIcon icon = QApplication::windowIcon();
    for (int side : {16, 32, 48, 64}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
    }
    // Asked for at any other size, the icon is drawn for it.
    EXPECT_EQ(icon.pixmap(QSize(256, 256)).size(), QSize(256, 256));
}

// Where a caption's ink falls, in logical pixels: every pixel that changes
// when the caption is drawn.
template <typename ShowText>
QRect InkOf(QWidget* widget, const QString& text, ShowText show) {
    show(QString());
    const QImage bare = widget->grab().toImage();
    show(text);
    const QImage drawn = widget->grab().toImage();
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (bare.pixel(x, y) != drawn.pixel(x, y)) ink |= QRect(x, y, 1, 1);
        }
    }
    const qreal ratio = drawn.devicePixelRatio();
    return QRectF(ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio).toAlignedRect();
}

// The room the style leaves for a control's caption, and how the caption is
// laid out in it.
struct CaptionRoom {
    QRect box;
    int flags = 0;
};

CaptionRoom RoomOf(const ControlDesign& d, QWidget* widget) {
    QStyleOptionButton option;
    option.initFrom(widget);
    switch (d.kind) {
        case ControlKind::CommandButton:
            // A graphical button draws its caption on one line inside its raised edge.
            if (d.graphical) return {widget->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextShowMnemonic};
            return {widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget),
                    Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
        case ControlKind::OptionButton:
            return {widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
        case ControlKind::TextBox: {
            QStyleOptionFrame frame;
            frame.initFrom(widget);
            frame.lineWidth = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, widget);
            return {widget->style()->subElementRect(QStyle::SE_LineEditContents, &frame, widget), Qt::AlignLeft | Qt::AlignVCenter};
        }
        default: return {};
    }
}

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Every caption fits the room its control leaves it in the font the control
// shows it in, broken at its words where the design breaks it, and is drawn
// there whole: no line runs past the room or is cut off by the control. A
// text box shows a tall and a deep letter whole.
TEST_F(ScaleTest, EveryCaptionIsDrawnInsideItsControl) {
    ForEveryControl([](Window& window, Control& control, QWidget* widget) {
        const ControlDesign& d = control.Design();
        if (!control.Visible()) return;
        QRect ink;
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            ink = InkOf(widget, text, [button](const QString& t) { button->setText(t); });
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            text = QStringLiteral("Жу|");
            const QString kept = box->text();
            // Shown, not typed: the game hears nothing of it.
            const QSignalBlocker quiet(box);
            box->clearFocus();
            ink = InkOf(widget, text, [box](const QString& t) { box->setText(t); });
            box->setText(kept);
        }
        if (text.isEmpty()) return;
        const std::string where = Where(window, d) + " \"" + text.toStdString() + "\"";
        const CaptionRoom room = RoomOf(d, widget);
        const QRect needed = widget->fontMetrics().boundingRect(room.box, room.flags, text);
        EXPECT_LE(needed.width(), room.box.width()) << where;
        EXPECT_LE(needed.height(), room.box.height()) << where;

        EXPECT_FALSE(ink.isEmpty()) << where;
        // A pixel of smoothing may fall just outside the letters' boxes.
        EXPECT_TRUE(room.box.adjusted(-1, -1, 1, 1).contains(ink))
            << where << " drawn at " << Describe(ink) << " in " << Describe(room.box);
        // A caption cut off by the control reaches its edges: a centred one
        // both the top and the bottom, one that runs on the right side.
        EXPECT_FALSE(ink.top() <= 0 && ink.bottom() >= widget->height() - 1) << where << " taller than its control";
        EXPECT_LT(ink.right(), widget->width() - 1) << where << " runs off the right edge";
    });
}

// A frame's caption sits on its top edge, clear of the frame's other edges
// and of every control inside.
TEST_F(ScaleTest, EveryFrameCaptionStaysClearOfItsControls) {
    ForEveryControl([](Window& window, Control& control, QWidget* widget) {
        const ControlDesign& d = control.Design();
        if (d.kind != ControlKind::Frame) return;
        auto* frame = static_cast<QGroupBox*>(widget);
        const QFontMetrics metrics(frame->font());
        const QRect caption(8, 0, metrics.horizontalAdvance(frame->title()), metrics.height());
        EXPECT_LE(caption.right(), frame->width() - 1) << Where(window, d);
        for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!inside->isVisibleTo(frame)) continue;
            EXPECT_FALSE(caption.intersects(inside->geometry()))
                << Where(window, d) << " over " << inside->objectName().toStdString();
        }
    });
}

// Every menu of the bar is on it, none pushed into an overflow.
TEST_F(ScaleTest, EveryMenuFitsTheMenuBar) {
    for (Window* window : game.Engine().windows.All()) {
        QWidget* view = Show(*window);
        auto* bar = view->findChild<QMenuBar*>();
        if (bar == nullptr) continue;
        for (QAction* action : bar->actions()) {
            if (!action->isVisible()) continue;
            const QRect place = bar->actionGeometry(action);
            EXPECT_FALSE(place.isEmpty()) << window->Name() << " " << action->objectName().toStdString();
            EXPECT_TRUE(bar->rect().contains(place)) << window->Name() << " " << action->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace varnaga::qt
