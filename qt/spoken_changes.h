#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "game/announcement.h"

class QWidget;

namespace varnaga::qt {

// Has a screen reader speak what each of the player's events changed, where
// the player is: the text goes out as a change of the focused control's
// accessible description, which screen readers speak at once for the control
// in focus, and the description is given back straight after. When the event
// leaves no window active (a message box has just closed), the text waits
// for the focus to land again.
class SpokenChanges final : public QObject {
public:
    explicit SpokenChanges(const Windows& windows);

    // Runs one of the player's events. An event that a rule's own write
    // causes inside another (a text box the rule fills) is part of that one.
    void Run(const std::function<void()>& event);

    // The last text handed to a screen reader.
    const QString& LastSpoken() const { return lastSpoken_; }

private:
    void Speak(const QString& text);
    void SpeakWhenFocused();

    Announcer announcer_;
    int depth_ = 0;
    QString waiting_;
    QString lastSpoken_;
};

}  // namespace varnaga::qt
