#include "qt/window_system.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace varnaga::qt {

namespace {

// Time for a compositor to grant an activation: a round trip for the token
// and one for the activation, with room for a loaded machine.
constexpr int kActivationGrantMs = 250;

const QString kWaitForActivation = QStringLiteral("varnaga-wait-for-activation");

void MapAnew(QWidget* window) {
    window->hide();
    window->show();
    window->activateWindow();
}

// Where the compositor has not activated the window by the time it has had,
// the window is mapped anew. One wait a window: asking again meanwhile
// changes nothing.
void MapAnewUnlessActivated(QWidget* window) {
    if (window->findChild<QTimer*>(kWaitForActivation, Qt::FindDirectChildrenOnly) != nullptr) return;
    auto* wait = new QTimer(window);
    wait->setObjectName(kWaitForActivation);
    wait->setSingleShot(true);
    QObject::connect(wait, &QTimer::timeout, window, [window, wait] {
        wait->deleteLater();
        if (window->isVisible() && !window->isActiveWindow()) MapAnew(window);
    });
    wait->start(kActivationGrantMs);
}

}  // namespace

bool UnderWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool Minimised(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return window->windowState().testFlag(Qt::WindowMinimized) ||
           (handle != nullptr && handle->windowStates().testFlag(Qt::WindowMinimized));
}

void BringToFront(QWidget* window) { BringToFront(window, Minimised(window)); }

void BringToFront(QWidget* window, bool minimised) {
    if (minimised) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        if (QWindow* handle = window->windowHandle()) handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    }
    const bool shown = window->isVisible();
    const bool active = window->isActiveWindow();
    // A compositor that minimised a window may still report it active, and
    // then nothing tells whether an activation brought it back.
    if (UnderWayland() && shown && minimised && active) {
        MapAnew(window);
        return;
    }
    const bool madeNow = !window->testAttribute(Qt::WA_WState_Created);
    window->show();
    // A window on screen for the first time comes up on top. Raised as well,
    // it would have X11 report a change of stacking, which Qt answers with
    // four round trips to the server before the window's first paint.
    if (!madeNow) window->raise();
    window->activateWindow();
    // A compositor shows a window it maps on top; one already mapped it
    // raises only by activating it, if at all.
    if (UnderWayland() && shown && !active) MapAnewUnlessActivated(window);
}

KeepWithinReach::KeepWithinReach(QWidget* modal) : QObject(modal), modal_(modal) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeepWithinReach::ActiveWindowChanged);
}

void KeepWithinReach::Minimised() { BringBack(true); }

void KeepWithinReach::ActiveWindowChanged(QWindow* now) {
    if (now == nullptr || modal_ == nullptr || !modal_->isVisible()) return;
    // The modal window's own menus and tips stand on its side.
    for (const QWindow* w = now; w != nullptr; w = w->transientParent()) {
        if (w == modal_->windowHandle()) return;
    }
    if (QApplication::activeModalWidget() != modal_) return;
    BringBack(false);
}

// Once the events at hand are handled: a click that activated a blocked
// window is then the last input, whose token a compositor asks for.
void KeepWithinReach::BringBack(bool minimised) {
    pendingMinimised_ = pendingMinimised_ || minimised;
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        const bool wasMinimised = pendingMinimised_;
        pending_ = false;
        pendingMinimised_ = false;
        if (modal_ != nullptr && modal_->isVisible()) BringToFront(modal_, wasMinimised);
    });
}

}  // namespace varnaga::qt
