#include "qt/help_window.h"

#include <QKeyEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "qt/accessibility.h"

namespace varnaga::qt {

namespace {

const QUrl kHelpPage(QStringLiteral("qrc:/help/pomogite.html"));

}  // namespace

HelpPage::HelpPage(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpPage"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setSource(kHelpPage, QTextDocument::HtmlResource);
}

QVariant HelpPage::loadResource(int type, const QUrl& name) {
    if (name.scheme() != QLatin1String("qrc")) return {};
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow() : page_(new HelpPage(this)) {
    setObjectName(QStringLiteral("Help"));
    SetAccessibleRole(this, AccessibleRole::Frame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    setWindowTitle(page_->documentTitle());
    setFocusProxy(page_);
    resize(560, 520);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace varnaga::qt
