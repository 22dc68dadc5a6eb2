#include "qt/caption_breaks.h"

#include <QRegularExpression>

namespace varnaga::qt {

QString PricesKeptWhole(const QString& caption) {
    // A no-break space does not hold on to a dash before it, so a word
    // joiner follows the dash of a price.
    static const QRegularExpression dashBeforePrice(QStringLiteral(" - (?=\\$)"));
    static const QRegularExpression dash(QStringLiteral(" - "));
    QString kept = caption;
    kept.replace(dashBeforePrice, QStringLiteral("\u00A0-\u2060\u00A0"));
    kept.replace(dash, QStringLiteral("\u00A0- "));
    return kept;
}

}  // namespace varnaga::qt
