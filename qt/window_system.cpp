#include "qt/window_system.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace varnaga::qt {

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
    // A compositor is never asked to raise: it may not, and a window it has
    // minimised it still reports as active.
    if (UnderWayland() && window->isVisible() && (minimised || !window->isActiveWindow())) window->hide();
    const bool madeNow = !window->testAttribute(Qt::WA_WState_Created);
    window->show();
    // A window on screen for the first time comes up on top. Raised as well,
    // it would have X11 report a change of stacking, which Qt answers with
    // four round trips to the server before the window's first paint.
    if (!madeNow) window->raise();
    window->activateWindow();
}

}  // namespace varnaga::qt
