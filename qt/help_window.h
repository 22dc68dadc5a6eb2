#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace varnaga::qt {

// The help page itself: carried inside the program, it opens no file and
// follows no link, so only the page is ever shown. The arrow keys move a
// caret through it line by line, so that a screen reader reads it as the
// player goes.
class HelpPage final : public QTextBrowser {
public:
    explicit HelpPage(QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;
};

// The window the help page opens in: a window to a screen reader, named by
// the page's title, that Escape closes as it closes the game's other
// secondary windows.
class HelpWindow final : public QWidget {
public:
    HelpWindow();

    HelpPage* Page() const { return page_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpPage* page_;
};

}  // namespace varnaga::qt
