#pragma once

#include <QMessageBox>

#include "game/message_box.h"

namespace varnaga::qt {

// The game's message box as the player meets it: its text as plain text,
// modal to the whole program, a plain "OK", no empty band where no icon is,
// wide enough for its title, and never taller than the screen it is on:
// a text too long for the screen shows its beginning and "…".
class MessageBoxView final : public QMessageBox {
public:
    MessageBoxView(const Message& message, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitTheScreen();

    QString text_;
};

// What the box shows of a text: a paste can make a stake a megabyte, so
// past a few screenfuls of characters the beginning and "…"; a run of
// characters too long for a line may break anywhere.
QString BoxText(const std::string& text);

}  // namespace varnaga::qt
