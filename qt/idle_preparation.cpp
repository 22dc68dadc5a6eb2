#include "qt/idle_preparation.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "qt/control_widgets.h"

namespace varnaga::qt {

namespace {

// Runs the work once the first window has been exposed, and so painted.
class AfterFirstExpose final : public QObject {
public:
    explicit AfterFirstExpose(std::function<void()> work) : QObject(qApp), work_(std::move(work)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            qApp->removeEventFilter(this);
            // Queued, so that the paint the exposure asks for comes first.
            QTimer::singleShot(0, qApp, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

// The main window and every window its menu opens. The roulette and the slot
// machine, which only the leisure window opens, are drawn on their first
// opening (about 6 ms): kept from the start, their pictures alone would hold
// half a megabyte for windows many a player never opens.
constexpr WindowId kPrepared[] = {WindowId::Main,     WindowId::Earnings, WindowId::Property, WindowId::Leisure,
                                  WindowId::Showdown, WindowId::Manager,  WindowId::About};

}  // namespace

void PrepareWindowsWhileIdle(const Windows& windows) {
    auto designs = std::make_shared<std::vector<const ControlDesign*>>();
    for (WindowId id : kPrepared) {
        for (const ControlDesign& design : windows.Get(id).Design().controls) designs->push_back(&design);
    }
    auto* idle = new QTimer(qApp);
    idle->setInterval(0);
    QObject::connect(idle, &QTimer::timeout, idle, [idle, designs, next = std::size_t{0}]() mutable {
        if (next == designs->size()) {
            idle->stop();
            idle->deleteLater();
            return;
        }
        const QScreen* screen = QGuiApplication::primaryScreen();
        PrepareControl(*(*designs)[next++], screen != nullptr ? screen->devicePixelRatio() : 1.0);
    });
    AfterFirstFrame([idle] { idle->start(); });
}

void AfterFirstFrame(std::function<void()> work) { new AfterFirstExpose(std::move(work)); }

}  // namespace varnaga::qt
