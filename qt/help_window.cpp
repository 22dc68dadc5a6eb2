#include "qt/help_window.h"

#include <QKeyEvent>
#include <QUrl>

namespace varnaga::qt {

namespace {

const QUrl kHelpPage(QStringLiteral("qrc:/help/pomogite.html"));

}  // namespace

HelpWindow::HelpWindow() {
    setObjectName(QStringLiteral("Help"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setSource(kHelpPage, QTextDocument::HtmlResource);
    setWindowTitle(documentTitle());
    resize(560, 520);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

QVariant HelpWindow::loadResource(int type, const QUrl& name) {
    if (name.scheme() != QLatin1String("qrc")) return {};
    return QTextBrowser::loadResource(type, name);
}

}  // namespace varnaga::qt
