#include "qt/spoken_changes.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "qt/text.h"

namespace varnaga::qt {

SpokenChanges::SpokenChanges(const Windows& windows) : announcer_(windows) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // After the focus event itself has gone out, so that the screen
        // reader hears the control first and then what changed.
        if (now != nullptr && !waiting_.isEmpty()) QTimer::singleShot(0, this, [this] { SpeakWhenFocused(); });
    });
}

void SpokenChanges::Run(const std::function<void()>& event) {
    if (depth_ == 0) announcer_.BeforeEvent();
    ++depth_;
    event();
    --depth_;
    if (depth_ == 0) Speak(ToQString(announcer_.AfterEvent()));
}

void SpokenChanges::Speak(const QString& text) {
    if (text.isEmpty()) return;
    waiting_ = waiting_.isEmpty() ? text : waiting_ + QStringLiteral(". ") + text;
    SpeakWhenFocused();
}

void SpokenChanges::SpeakWhenFocused() {
    QWidget* focused = QApplication::focusWidget();
    if (waiting_.isEmpty() || focused == nullptr || QApplication::activeModalWidget() != nullptr) return;
    const QString own = focused->accessibleDescription();
    focused->setAccessibleDescription(waiting_);
    focused->setAccessibleDescription(own);
    lastSpoken_ = waiting_;
    waiting_.clear();
}

}  // namespace varnaga::qt
