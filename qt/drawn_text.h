#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include "presentation/text_layout.h"

class QPainter;
class QColor;

namespace varnaga::qt {

// The font a laid-out text is drawn in: the face and size the layout chose.
QFont FontOf(const presentation::TextBlock& text);
QFont FontOf(const Font& design);

// Draws each line where the layout puts it, its access key underlined;
// `origin` is the control's corner in the painter's coordinates.
void DrawLines(QPainter& painter, const presentation::TextBlock& text, const QColor& colour, QPointF origin = {});

// The text as one string, its lines joined as they break.
QString LinesAsText(const presentation::TextBlock& text);

}  // namespace varnaga::qt
