#include "qt/caption_breaks.h"

namespace varnaga::qt {

QString PricesKeptWhole(const QString& caption) {
    // A no-break space does not hold on to a plain dash before it; a
    // non-breaking hyphen holds on to both its neighbours, and the game's
    // faces draw it as the dash itself. (A word joiner would do as well, but
    // the faces lack it, and drawing it loads a fallback face.)
    QString kept = caption;
    kept.replace(QStringLiteral(" - $"), QStringLiteral("\u00A0\u2011\u00A0$"));
    kept.replace(QStringLiteral(" - "), QStringLiteral("\u00A0- "));
    return kept;
}

}  // namespace varnaga::qt
