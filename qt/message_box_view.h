#pragma once

#include <QMessageBox>

#include "game/message_box.h"

namespace varnaga::qt {

class KeepWithinReach;

// The game's message box as the player meets it: its text as plain text,
// modal to the whole program, a plain "OK", no empty band where no icon is,
// wide enough for its title, and never taller than the screen it is on:
// a text too long for the screen shows its beginning and "…". It cannot be
// lost (it would hold the game out of sight): minimised, it comes straight
// back, and whatever activates a window it blocks brings it back in front.
// Whatever size the window system gives it, it takes.
class MessageBoxView final : public QMessageBox {
public:
    MessageBoxView(const Message& message, QWidget* owner);

    // Shows the box and returns when the player has closed it. The box may
    // be mapped anew meanwhile, which would end a dialog's own exec().
    void Run();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitTheScreen();

    QString text_;
    KeepWithinReach* withinReach_;
    bool watchingWindow_ = false;
};

// What the box shows of a text: a paste can make a stake a megabyte, so
// past a few screenfuls of characters the beginning and "…"; a run of
// characters too long for a line may break anywhere.
QString BoxText(const std::string& text);

}  // namespace varnaga::qt
