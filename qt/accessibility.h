#pragma once

class QWidget;

namespace varnaga::qt {

// What a widget is to assistive technology where Qt's own guess is wrong.
enum class AccessibleRole {
    // Decoration, or a caption its figure already speaks: left out of what a
    // screen reader walks and reads, so nothing is heard twice.
    Silent,
    // A game window, named by its caption. Never a dialog: a screen reader
    // would say a dialog's name again before each notice shown in it.
    Frame,
    // A window's drawing area, which holds its controls and says nothing itself.
    Content,
    // A frame holding controls, named by its caption.
    Group,
    // A picture that acts (the flag): pressed by its accessible action.
    Button,
    // One of a frame's options; any action that checks it is the player's click.
    Option,
    // Out of sight: a screen reader speaks its name each time it is shown.
    Notice,
    // A label, read with the face, size and weight it is drawn in.
    Text,
    // A button, read so too, pressed by its accessible action.
    PushButton,
};

// Before the widget is first shown: a screen reader may have asked Qt about
// it already, so what Qt told it is made afresh.
void SetAccessibleRole(QWidget* widget, AccessibleRole role);

// Whether Tab can reach anything in the window.
bool HasTabStop(const QWidget* window);

// Makes Qt ask the game for the widgets given a role above. Once, before the
// first window is drawn.
void InstallAccessibleRoles();

}  // namespace varnaga::qt
