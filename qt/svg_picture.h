#pragma once

#include <initializer_list>

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace varnaga::qt {

// Where the game's picture of that name is carried: its SVG source, whose
// width and height are the picture's own size in logical pixels.
QString PictureSource(const char* name);

// The picture drawn at `size` logical pixels for a screen of the given device
// pixel ratio: every device pixel is drawn from the vector source, so it stays
// sharp at any scale.
QPixmap RenderPicture(QSvgRenderer& source, QSize size, qreal ratio);

// The named picture drawn as RenderPicture draws it. Each drawing is kept
// for the whole run, so that a window built again on its next opening draws
// nothing anew. `PictureSize` is its own size.
QSize PictureSize(const char* name);
QPixmap DrawnPicture(const char* name, QSize size, qreal ratio);

// The named square picture as an icon offered at the given sizes. Each size
// is drawn from the vector source only when something first asks for it, so
// the program starts without drawing icons nobody shows; a picture given for
// a size (the 16-colour program icons, as XPM) is used as it is.
struct FixedIconSize {
    int side;
    const char* const* xpm;
};
// A window's icon keeps its pixmaps as the window system takes them, the
// icons the game paints itself as painting wants them.
enum class IconPixels { ForPainting, ForWindowSystem };
QIcon PictureIcon(const char* name, std::initializer_list<int> sides, std::initializer_list<FixedIconSize> fixed = {},
                  IconPixels pixels = IconPixels::ForPainting);

}  // namespace varnaga::qt
