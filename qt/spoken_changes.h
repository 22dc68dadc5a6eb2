#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "game/game.h"

class QWidget;

namespace varnaga::qt {

// Has a screen reader speak what each of the player's events changed, without
// moving the focus: the active window shows a notice, out of sight, named by
// the text, and screen readers speak a notice as it appears. When the event
// leaves no window active (a message box has just closed), the text waits
// for the focus to land again, so that it follows what the focus says.
class SpokenChanges final : public QObject {
public:
    SpokenChanges();

    // Runs one of the player's events and has what it changed spoken.
    void Run(Game& game, const std::function<EventResult()>& event);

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

    bool alwaysOn_;
    QString waiting_;
    QPointer<QWidget> waitingFor_;
    QString lastSpoken_;
};

}  // namespace varnaga::qt
