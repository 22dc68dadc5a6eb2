#include "qt/idle_preparation.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "qt/control_widgets.h"

namespace varnaga::qt {

namespace {

// Long enough for the name window's first frame, short beside a player's
// typing of a name.
constexpr int kStartAfterMs = 300;

}  // namespace

void PrepareWindowsWhileIdle(const Windows& windows) {
    auto designs = std::make_shared<std::vector<const ControlDesign*>>();
    for (const Window* window : windows.All()) {
        for (const ControlDesign& design : window->Design().controls) designs->push_back(&design);
    }
    auto* idle = new QTimer(qApp);
    idle->setInterval(0);
    QObject::connect(idle, &QTimer::timeout, idle, [idle, designs, next = std::size_t{0}]() mutable {
        if (next == designs->size()) {
            // The first box of the game would otherwise wait for the icon
            // theme to be read, for the icon of its button.
            QApplication::style()->standardIcon(QStyle::SP_DialogOkButton);
            idle->stop();
            idle->deleteLater();
            return;
        }
        const QScreen* screen = QGuiApplication::primaryScreen();
        PrepareControl(*(*designs)[next++], screen != nullptr ? screen->devicePixelRatio() : 1.0);
    });
    QTimer::singleShot(kStartAfterMs, idle, [idle] { idle->start(); });
}

}  // namespace varnaga::qt
