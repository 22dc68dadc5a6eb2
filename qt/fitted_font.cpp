#include "qt/fitted_font.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QHash>

#include "qt/fonts.h"

namespace varnaga::qt {

namespace {

constexpr int kSmallestPixels = 6;
// The figures the game shows change every day; past this many the kept fits
// are let go rather than kept for ever.
constexpr qsizetype kMostKept = 4096;

// The room the text takes. A label's text hangs from the top of its box, and
// a box may be a pixel or two lower than the line: what must fit below the
// last baseline is the letters' own depth ("325" has none, "р" some), not
// the whole descent of the face.
QSize Needed(const QFont& font, const QSize& box, int flags, const QString& text) {
    const QFontMetrics metrics(font);
    QSize needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, text).size();
    if ((flags & Qt::AlignTop) != 0 && needed.height() > box.height()) {
        const int depth = std::max(0, metrics.tightBoundingRect(text).bottom() + 1);
        needed.setHeight(needed.height() - std::max(0, metrics.descent() - depth));
    }
    return needed;
}

bool Fits(const QSize& needed, const QSize& box) {
    return needed.width() <= box.width() && needed.height() <= box.height();
}

bool FitsBox(const QFont& font, const QSize& box, int flags, const QString& text) {
    return Fits(Needed(font, box, flags, text), box);
}

// Text grows with its font nearly in proportion, so the size that fits is
// guessed from what the design's size needs: each size tried loads a font
// engine, the costliest part of drawing a window.
int GuessedPixels(int pixels, const QSize& needed, const QSize& box) {
    double scale = 1.0;
    if (needed.width() > box.width()) scale = std::min(scale, double(box.width()) / needed.width());
    if (needed.height() > box.height()) scale = std::min(scale, double(box.height()) / needed.height());
    return std::clamp(static_cast<int>(pixels * scale), kSmallestPixels, std::max(kSmallestPixels, pixels - 1));
}

// The largest size below the face's own that fits, the guess tried first and
// then the sizes next to it; the smallest size when none fits.
QFont Shrunk(const QFont& face, const QSize& needed, const QSize& box, int flags, const QString& text) {
    QFont font = face;
    if (face.pixelSize() <= kSmallestPixels) return font;
    auto fitsAt = [&](int pixels) {
        font.setPixelSize(pixels);
        return FitsBox(font, box, flags, text);
    };
    const int guess = GuessedPixels(face.pixelSize(), needed, box);
    int fits = kSmallestPixels;
    int tooLarge = face.pixelSize();
    if (fitsAt(guess)) {
        fits = guess;
    } else {
        tooLarge = guess;
    }
    for (bool next = true; tooLarge - fits > 1; next = false) {
        const int pixels = next ? fits + 1 : (fits + tooLarge) / 2;
        if (fitsAt(pixels)) {
            fits = pixels;
        } else {
            tooLarge = pixels;
        }
    }
    font.setPixelSize(fits);
    return font;
}

// The narrower face serves only at the design's size: shrunk, it would set
// a label's letters apart from its neighbours' for a pixel at most.
QFont Fit(const QFont& design, const QSize& box, int flags, const QString& text) {
    const QSize needed = Needed(design, box, flags, text);
    if (Fits(needed, box)) return design;
    const QFont narrow = NarrowFace(design);
    if (narrow.family() != design.family() && FitsBox(narrow, box, flags, text)) return narrow;
    return Shrunk(design, needed, box, flags, text);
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

int OneLineWidth(const QFont& font, const QString& text) {
    static QHash<std::pair<QFont, QString>, int> kept;
    const std::pair key(font, text);
    auto found = kept.constFind(key);
    if (found != kept.constEnd()) return *found;
    if (kept.size() >= kMostKept) kept.clear();
    return *kept.insert(key, QFontMetrics(font).horizontalAdvance(text));
}

}  // namespace varnaga::qt
