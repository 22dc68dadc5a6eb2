#pragma once

#include <string>
#include <vector>

#include "game/windows.h"

namespace varnaga {

// What one of the player's events did, in a few words for a screen reader:
// a blind player hears the figures a turn, a pastime or a bet changed
// without moving from the control he used. Every front end speaks the same
// text (the desktop through its accessibility bridge, the browser through a
// live region).
//
//     announcer.BeforeEvent();
//     game.Click(window, control);
//     Speak(announcer.AfterEvent());
//
// Only windows that are on screen both before and after the event count: a
// window that opens is read by the screen reader as it takes the focus, and
// one that closes has nothing left to show. The message boxes are spoken as
// they appear and are no part of it.
class Announcer {
public:
    explicit Announcer(const Windows& windows) : windows_(windows) {}

    // Remembers what every window on screen shows.
    void BeforeEvent();
    // One phrase for each thing the event changed, the event's own windows
    // first and the main window's figures last: "Выпало: Нечетная",
    // "Деньги: 424".
    std::vector<std::string> Changes() const;
    // Changes() as one text to speak; empty when nothing the player sees changed.
    std::string AfterEvent() const;

private:
    struct Seen {
        std::string text;
        bool visible = false;
        bool enabled = false;
        unsigned long writes = 0;
    };
    struct WindowSeen {
        const Window* window = nullptr;
        std::vector<Seen> controls;
    };

    const Windows& windows_;
    std::vector<WindowSeen> before_;
};

// What a window shows, told as it opens where it has nothing to focus
// ("О программе", a shop with nothing the money covers): every control the
// player can see that is no decoration, the ones he cannot use said so.
std::string WindowSummary(const Window& window);

// The phrases of Changes() read one after another.
std::string JoinedChanges(const std::vector<std::string>& changes);

}  // namespace varnaga
