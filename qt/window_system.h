#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace varnaga::qt {

// Under Wayland the compositor places, raises and sizes windows: a program
// may only ask, and a fixed size is no excuse for ignoring a configured
// state (maximised, full screen).
bool UnderWayland();

// Minimised, as the widget or its window knows it.
bool Minimised(const QWidget* window);

// Shows a window on top of the others with the keyboard focus, wherever it
// was: a minimised window comes back first. The window system is asked to
// activate it, which keeps it where the player put it. Where it does not
// grant that in a moment (Wayland: Weston has no activation at all, and
// mutter grants one only for the press of the click or key that asked, not
// for its release, after which a menu item acts), a window not yet in front
// is mapped anew, which every compositor shows on top, placed as it likes.
void BringToFront(QWidget* window);
// The same for a window known to have been minimised, which a compositor
// does not report.
void BringToFront(QWidget* window, bool minimised);

// While it lives, a modal window stays within the player's reach: whenever
// one of the windows it blocks becomes the active one (a click on it, Alt+Tab,
// or the window system's own choice once it has minimised or covered the
// modal one), the modal window comes back in front with the keyboard focus.
// A compositor need not say that it minimised a window, and under Wayland
// none can: the player's way back is watched instead.
class KeepWithinReach final : public QObject {
public:
    explicit KeepWithinReach(QWidget* modal);

    // The window itself was minimised: it comes straight back.
    void Minimised();

private:
    void ActiveWindowChanged(QWindow* now);
    void BringBack(bool minimised);

    QPointer<QWidget> modal_;
    bool pending_ = false;
    bool pendingMinimised_ = false;
};

}  // namespace varnaga::qt
