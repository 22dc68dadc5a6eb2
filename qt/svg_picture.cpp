#include "qt/svg_picture.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QMap>
#include <QStyle>
#include <QStyleOption>
#include <QPainter>
#include <QSvgRenderer>

namespace varnaga::qt {

QString PictureSource(const char* name) {
    return QStringLiteral(":/pictures/src/%1.svg").arg(QString::fromUtf8(name));
}

namespace {

bool Opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

}  // namespace

QPixmap RenderPicture(QSvgRenderer& source, QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        source.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    image.setDevicePixelRatio(ratio);
    // The image keeps the engine that painted it, and that engine its
    // buffers, for as long as the picture is kept: a copy holds the pixels
    // only. A picture that covers its whole box is kept in three bytes a
    // pixel rather than four.
    if (Opaque(image)) {
        return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB888), Qt::NoFormatConversion);
    }
    return QPixmap::fromImage(image.copy());
}

namespace {

// A source is read again for a drawing at a new size, which is rare: its
// parsed document is not worth its memory for the whole run.
struct KeptPicture {
    QSize size;
    std::map<std::tuple<int, int, qreal>, QPixmap> drawn;
};

KeptPicture& Kept(const char* name) {
    static std::map<std::string, KeptPicture, std::less<>> kept;
    auto found = kept.find(std::string_view(name));
    if (found == kept.end()) {
        found = kept.emplace(name, KeptPicture{QSvgRenderer(PictureSource(name)).defaultSize(), {}}).first;
    }
    return found->second;
}

}  // namespace

QSize PictureSize(const char* name) { return Kept(name).size; }

QPixmap DrawnPicture(const char* name, QSize size, qreal ratio) {
    KeptPicture& picture = Kept(name);
    auto [found, fresh] = picture.drawn.try_emplace({size.width(), size.height(), ratio});
    if (fresh) {
        QSvgRenderer source(PictureSource(name));
        found->second = RenderPicture(source, size, ratio);
    }
    return found->second;
}

namespace {

// X11 is handed each size of a window's icon in straight alpha, converted
// from the pixmap at every window's creation unless the pixmap is kept so.
QPixmap InFormat(const QPixmap& pixmap, IconPixels pixels) {
    if (pixels == IconPixels::ForPainting) return pixmap;
    return QPixmap::fromImage(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), Qt::NoFormatConversion);
}

class PictureIconEngine final : public QIconEngine {
public:
    PictureIconEngine(const char* name, QList<QSize> sizes, QMap<int, QPixmap> drawn, IconPixels pixels)
        : name_(name), sizes_(std::move(sizes)), drawn_(std::move(drawn)), pixels_(pixels) {}

    QIconEngine* clone() const override { return new PictureIconEngine(name_, sizes_, drawn_, pixels_); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The size asked for is in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const int side = std::min(size.width(), size.height());
        auto found = drawn_.find(side);
        if (found == drawn_.end()) {
            found = drawn_.insert(side, InFormat(DrawnPicture(name_, QSize(side, side), 1.0), pixels_));
        }
        QPixmap shown = *found;
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        }
        shown.setDevicePixelRatio(scale);
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

private:
    const char* name_;
    QList<QSize> sizes_;
    QMap<int, QPixmap> drawn_;
    IconPixels pixels_;
};

}  // namespace

QIcon PictureIcon(const char* name, std::initializer_list<int> sides, std::initializer_list<FixedIconSize> fixed,
                  IconPixels pixels) {
    QList<QSize> sizes;
    QMap<int, QPixmap> drawn;
    for (const FixedIconSize& size : fixed) {
        sizes << QSize(size.side, size.side);
        drawn.insert(size.side, InFormat(QPixmap::fromImage(QImage(size.xpm)), pixels));
    }
    for (int side : sides) sizes << QSize(side, side);
    return QIcon(new PictureIconEngine(name, std::move(sizes), std::move(drawn), pixels));
}

}  // namespace varnaga::qt
