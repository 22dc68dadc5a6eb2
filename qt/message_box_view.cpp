#include "qt/message_box_view.h"

#include <algorithm>

#include <QAbstractButton>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "presentation/box_text.h"
#include "qt/fonts.h"
#include "qt/text.h"
#include "qt/window_system.h"

namespace varnaga::qt {

namespace {

QMessageBox::Icon ToQIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return QMessageBox::NoIcon;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// Room for what a window manager puts in a title bar beside the title: the
// window's icon and up to three buttons, at the sizes large themes draw them.
constexpr int kTitleBarRoom = 140;
// The window manager's title font is its own, often larger and bold.
constexpr double kTitleFontScale = 1.4;
// The title bar and the border the window manager adds above and around a box.
constexpr int kFrameRoom = 60;

int TitleWidth(const QString& title, const QFont& font) {
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPixelSize(static_cast<int>(QFontInfo(font).pixelSize() * kTitleFontScale));
    return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarRoom;
}

}  // namespace

QString BoxText(const std::string& text) { return ToQString(presentation::BoxText(text)); }

MessageBoxView::MessageBoxView(const Message& message, QWidget* owner)
    : QMessageBox(ToQIcon(message.icon), ToQString(message.title), QString(), QMessageBox::Ok, owner),
      text_(BoxText(message.text)),
      withinReach_(new KeepWithinReach(this)) {
    setTextFormat(Qt::PlainText);
    setText(text_);
    setFont(InterfaceFont());
    setWindowModality(Qt::ApplicationModal);
    // The desktop's theme may put an icon on the button; the game's is plain.
    QAbstractButton* ok = button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid == nullptr) return;
    // Without an icon, the indent kept for it would stand empty before the text.
    if (message.icon == MessageIcon::None) {
        grid->setHorizontalSpacing(0);
        for (int i = 0; i < grid->count(); ++i) {
            if (QSpacerItem* indent = grid->itemAt(i)->spacerItem()) indent->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
    }
    grid->addItem(new QSpacerItem(TitleWidth(windowTitle(), font()), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
    // The room the title asks for goes to the text, which starts at the left.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        grid->setColumnStretch(column, 1);
    }
}

void MessageBoxView::Run() {
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
}

// Under Wayland the box keeps the size the compositor gives it: a message
// box answers a layout request (the one a maximised size brings) by fixing
// its own size again, which the compositor takes for a protocol error.
bool MessageBoxView::event(QEvent* event) {
    if (!UnderWayland() || !isVisible()) return QMessageBox::event(event);
    const bool handled = event->type() == QEvent::LayoutRequest ? QDialog::event(event) : QMessageBox::event(event);
    if (maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return handled;
}

void MessageBoxView::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    FitTheScreen();
    // A compositor that maximises a window expects it to take the size it
    // configures; a fixed size there is a protocol error that ends the program.
    if (UnderWayland()) setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (windowHandle() != nullptr && !watchingWindow_) {
        watchingWindow_ = true;
        connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMinimized) withinReach_->Minimised();
        });
    }
}

// A window manager tells the widget it was minimised; Qt's own title bar
// under Wayland tells only its window.
void MessageBoxView::changeEvent(QEvent* event) {
    QMessageBox::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && Minimised(this)) withinReach_->Minimised();
}

// The box sizes itself to its text as it shows; a text too tall for the
// screen keeps the longest beginning that fits, so that the button stays
// on the screen.
void MessageBoxView::FitTheScreen() {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) return;
    const QRect area = shownOn->availableGeometry();
    const int room = area.height() - kFrameRoom;
    if (height() <= room) return;
    qsizetype fits = 0;
    qsizetype tooLong = text_.size();
    while (tooLong - fits > 1) {
        const qsizetype tried = (fits + tooLong) / 2;
        setText(text_.left(tried) + QChar(0x2026));
        (height() <= room ? fits : tooLong) = tried;
    }
    setText(text_.left(fits) + QChar(0x2026));
    // Placed again for its new size: over its window, below the title bar's room.
    QRect placed = geometry();
    placed.moveCenter(parentWidget() != nullptr ? parentWidget()->window()->geometry().center() : area.center());
    const int highest = area.top() + kFrameRoom;
    placed.moveTop(std::clamp(placed.top(), highest, std::max(highest, area.bottom() - placed.height())));
    placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - placed.width())));
    move(placed.topLeft());
}

}  // namespace varnaga::qt
