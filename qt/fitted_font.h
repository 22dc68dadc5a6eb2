#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace varnaga::qt {

// The font a text is drawn in so that the whole of it fits the box, laid out
// with the given QFontMetrics flags: the design's font where it fits, else
// its family's narrower face at the design's size, else the design's font
// made smaller. Fits are kept for the run, as the same texts come back every
// day.
QFont FittedFont(const QFont& design, const QRect& box, int flags, const QString& text);

// The width of the text set on one line in the font. A button's caption is
// measured at every paint, and measuring shapes the whole text, so each
// width is measured once and kept.
int OneLineWidth(const QFont& font, const QString& text);

}  // namespace varnaga::qt
