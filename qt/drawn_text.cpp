#include "qt/drawn_text.h"

#include <QHash>
#include <QPainter>

#include "qt/text.h"

namespace varnaga::qt {

QFont FontOf(const presentation::TextBlock& text) {
    // Each face by its family's own name: asking for a design family would
    // have fontconfig resolve an alias at every new font.
    QFont font(QString::fromUtf8(presentation::FamilyName(text.face)));
    font.setPixelSize(text.pixels);
    font.setBold(presentation::IsBold(text.face));
    font.setItalic(presentation::IsItalic(text.face));
    font.setUnderline(text.underline);
    font.setKerning(true);
    return font;
}

QFont FontOf(const Font& design) {
    presentation::TextBlock text;
    text.face = presentation::FaceOf(design);
    text.pixels = presentation::PixelsFromPoints(design.points);
    text.underline = design.underline;
    return FontOf(text);
}

void DrawLines(QPainter& painter, const presentation::TextBlock& text, const QColor& colour, QPointF origin) {
    if (text.lines.empty()) return;
    const QFont font = FontOf(text);
    painter.setFont(font);
    painter.setPen(colour);
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const presentation::TextLine& line = text.lines[i];
        const QPointF baseline = origin + QPointF(line.x, line.baseline);
        const QString letters = ToQString(line.text);
        painter.drawText(baseline, letters);
        if (static_cast<int>(i) != text.accessKeyLine) continue;
        // The key's letter again over itself, underlined as the face underlines it.
        QFont underlined = font;
        underlined.setUnderline(true);
        painter.setFont(underlined);
        const auto column = static_cast<qsizetype>(text.accessKeyColumn);
        const qsizetype length = column < letters.size() && letters[column].isHighSurrogate() ? 2 : 1;
        painter.drawText(baseline + QPointF(text.accessKeyX, 0), letters.mid(column, length));
        painter.setFont(font);
    }
}

QString LinesAsText(const presentation::TextBlock& text) {
    QStringList lines;
    for (const presentation::TextLine& line : text.lines) lines << ToQString(line.text);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace varnaga::qt
