#include "qt/spoken_changes.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "qt/accessibility.h"
#include "qt/text.h"

namespace varnaga::qt {

namespace {

const QString kNoticeName = QStringLiteral("Announcement");

}  // namespace

SpokenChanges::SpokenChanges()
    : alwaysOn_(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
    // Once the window and the control have been announced as they take the
    // focus, so that the screen reader says them first and then what changed.
    connect(qApp, &QApplication::focusChanged, this, &SpokenChanges::SpeakSoon);
}

void SpokenChanges::SpeakSoon() {
    if (!waiting_.isEmpty()) QTimer::singleShot(0, this, [this] { SpeakWhenFocused(); });
}

// While Qt hands no assistive technology anything, a notice would reach
// nobody: the turn then spends nothing on telling what it changed. Qt's own
// switch for accessibility turns it on as well (the tests use it).
bool SpokenChanges::Listening() const { return alwaysOn_ || QAccessible::isActive(); }

void SpokenChanges::Run(Game& game, const std::function<EventResult()>& event) {
    game.SetAnnouncing(Listening());
    Speak(ToQString(event().announcement));
}

void SpokenChanges::Speak(const QString& text) {
    if (text.isEmpty()) return;
    waiting_ = waiting_.isEmpty() ? text : waiting_ + QStringLiteral(". ") + text;
    SpeakWhenFocused();
}

void SpokenChanges::SayIn(QWidget* window, const QString& text) {
    if (!Listening()) return;
    waitingFor_ = window;
    Speak(text);
}

void SpokenChanges::SpeakWhenFocused() {
    QWidget* window = QApplication::activeWindow();
    if (waiting_.isEmpty() || window == nullptr || QApplication::activeModalWidget() != nullptr) return;
    if (waitingFor_ != nullptr && window != waitingFor_) return;
    if (QApplication::focusWidget() == nullptr && HasTabStop(window)) return;
    ShowNotice(window, waiting_);
    lastSpoken_ = waiting_;
    waiting_.clear();
    waitingFor_ = nullptr;
}

// A pixel under the window's content: never seen, always there to be shown again.
void SpokenChanges::ShowNotice(QWidget* window, const QString& text) {
    auto* notice = window->findChild<QLabel*>(kNoticeName, Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new QLabel(window);
        notice->setObjectName(kNoticeName);
        SetAccessibleRole(notice, AccessibleRole::Notice);
        notice->setGeometry(0, 0, 1, 1);
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
    notice->lower();
}

}  // namespace varnaga::qt
