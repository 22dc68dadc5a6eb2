#pragma once

#include <QTextBrowser>

namespace varnaga::qt {

// The help page, carried inside the program, in a window of its own. It
// opens no file and follows no link: only the page itself is ever shown.
// The arrow keys move a caret through it line by line, so that a screen
// reader reads it as the player goes; Escape closes it, as it closes the
// game's other secondary windows.
class HelpWindow final : public QTextBrowser {
public:
    HelpWindow();

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace varnaga::qt
