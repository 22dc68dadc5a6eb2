#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "game/announcement.h"

class QWidget;

namespace varnaga::qt {

// Has a screen reader speak what each of the player's events changed, without
// moving the focus: the active window shows a notice, out of sight, named by
// the text, and screen readers speak a notice as it appears. When the event
// leaves no window active (a message box has just closed), the text waits
// for the focus to land again, so that it follows what the focus says.
class SpokenChanges final : public QObject {
public:
    explicit SpokenChanges(const Windows& windows);

    // Runs one of the player's events. An event that a rule's own write
    // causes inside another (a text box the rule fills) is part of that one.
    void Run(const std::function<void()>& event);

    // Has the text spoken once the window is active, after whatever its
    // activation makes the screen reader say.
    void SayIn(QWidget* window, const QString& text);

    // A window of the game has just become active.
    void WindowActivated() { SpeakSoon(); }

    // The last text handed to a screen reader.
    const QString& LastSpoken() const { return lastSpoken_; }

private:
    bool Listening() const;
    void Speak(const QString& text);
    void SpeakWhenFocused();
    void SpeakSoon();
    static void ShowNotice(QWidget* window, const QString& text);

    Announcer announcer_;
    bool alwaysOn_;
    int depth_ = 0;
    QString waiting_;
    QPointer<QWidget> waitingFor_;
    QString lastSpoken_;
};

}  // namespace varnaga::qt
