#include "qt/fitted_font.h"

#include <QFontMetrics>
#include <QHash>

#include "qt/fonts.h"

namespace varnaga::qt {

namespace {

constexpr int kSmallestPixels = 6;
// The figures the game shows change every day; past this many the kept fits
// are let go rather than kept for ever.
constexpr qsizetype kMostKept = 4096;

bool FitsBox(const QFont& font, const QSize& box, int flags, const QString& text) {
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// Each size tried loads a font engine, so the sizes are halved, not stepped.
QFont Shrunk(const QFont& face, const QSize& box, int flags, const QString& text) {
    QFont font = face;
    if (face.pixelSize() <= kSmallestPixels) return font;
    int fits = kSmallestPixels;
    int tooLarge = face.pixelSize();
    while (tooLarge - fits > 1) {
        const int pixels = (fits + tooLarge) / 2;
        font.setPixelSize(pixels);
        if (FitsBox(font, box, flags, text)) {
            fits = pixels;
        } else {
            tooLarge = pixels;
        }
    }
    font.setPixelSize(fits);
    return font;
}

// A box too low for the design's line height gains nothing from a narrower
// face, so the face that fits at the larger size is kept, the design's own
// when both fit alike.
QFont Fit(const QFont& design, const QSize& box, int flags, const QString& text) {
    if (FitsBox(design, box, flags, text)) return design;
    const QFont narrow = NarrowFace(design);
    if (narrow.family() == design.family()) return Shrunk(design, box, flags, text);
    if (FitsBox(narrow, box, flags, text)) return narrow;
    const QFont shrunk = Shrunk(design, box, flags, text);
    const QFont shrunkNarrow = Shrunk(narrow, box, flags, text);
    return shrunkNarrow.pixelSize() > shrunk.pixelSize() ? shrunkNarrow : shrunk;
}

}  // namespace

QFont FittedFont(const QFont& design, const QRect& box, int flags, const QString& text) {
    static QHash<QString, QFont> kept;
    const QString key = QStringLiteral("%1|%2x%3|%4|").arg(design.key()).arg(box.width()).arg(box.height()).arg(flags) + text;
    auto found = kept.constFind(key);
    if (found != kept.constEnd()) return *found;
    if (kept.size() >= kMostKept) kept.clear();
    return *kept.insert(key, Fit(design, box.size(), flags, text));
}

}  // namespace varnaga::qt
