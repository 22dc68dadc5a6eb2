// Every picture the program carries is drawn by Qt as the committed PNG,
// rendered from the same source by a full SVG renderer, shows it: a source
// that uses what Qt's renderer leaves out (patterns, clip paths, filters,
// letter spacing, lists of fonts...) is caught here, not on the player's screen.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "qt/svg_picture.h"
#include "tests/qt/image_difference.h"

#include "resources/pictures/icon_16.xpm"
#include "resources/pictures/icon_32.xpm"

namespace varnaga::qt {
namespace {

// The picture on the windows' grey, at half its size.
QImage Halved(const QImage& picture) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(QColor(212, 208, 200));
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat.scaled(flat.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(PicturesTest, QtDrawsEverySourceAsItsPngShowsIt) {
    const QStringList sources = QDir(QStringLiteral(":/pictures/src")).entryList({QStringLiteral("*.svg")});
    ASSERT_FALSE(sources.isEmpty());
    for (const QString& file : sources) {
        const QString name = file.chopped(4);
        // The small icon is drawn pixel by pixel and carried as its PNG.
        if (name == QLatin1String("icon_16")) continue;
        const QImage png(QStringLiteral(VARNAGA_PICTURES "/%1.png").arg(name));
        ASSERT_FALSE(png.isNull()) << name.toStdString();
        QSvgRenderer source(PictureSource(name.toUtf8().constData()));
        ASSERT_TRUE(source.isValid()) << name.toStdString();
        EXPECT_EQ(source.defaultSize(), png.size()) << name.toStdString();
        const QImage drawn = RenderPicture(source, source.defaultSize(), 1.0).toImage();
        // The two renderers smooth edges and letters each their own way; at half
        // the size that evens out, and a shape left out or misplaced stands out.
        EXPECT_LT(DifferingPercent(Halved(drawn), Halved(png), 48), 0.5) << name.toStdString();
    }
}

// A kept picture shows every pixel as drawn, whether it covers its box and
// is kept without an alpha channel or has see-through parts and keeps one;
// at scale 1.5 the edges are partly covered pixels, where a picture taken
// for opaque would show black.
TEST(PicturesTest, AKeptPictureShowsEveryPixelAsDrawn) {
    struct Case {
        const char* name;
        bool opaque;
    };
    for (const Case& picture : {Case{"property", true}, Case{"showdown", true}, Case{"flag", false},
                                Case{"emblem", false}, Case{"mood_grin", false}}) {
        for (const qreal ratio : {1.0, 1.5}) {
            SCOPED_TRACE(::testing::Message() << picture.name << " at " << ratio);
            QSvgRenderer source(PictureSource(picture.name));
            QImage expected(source.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            source.render(&painter, QRectF(QPointF(0, 0), QSizeF(expected.size())));
            painter.end();

            const QPixmap kept = DrawnPicture(picture.name, source.defaultSize(), ratio);
            EXPECT_EQ(kept.hasAlphaChannel(), !picture.opaque);
            EXPECT_EQ(kept.depth(), picture.opaque ? 24 : 32);
            EXPECT_EQ(kept.devicePixelRatio(), ratio);
            const QImage shown = kept.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_EQ(shown.size(), expected.size());
            for (int y = 0; y < expected.height(); ++y) {
                ASSERT_EQ(0, std::memcmp(shown.constScanLine(y), expected.constScanLine(y), expected.width() * 4))
                    << "row " << y;
            }
        }
    }
}

// The program reads its small icons from their XPM copies: a copy not made
// again after its PNG changed shows here.
TEST(PicturesTest, TheIconsXpmCopiesShowTheirPngs) {
    const std::pair<const char*, const char* const*> icons[] = {{"icon_16", icon_16}, {"icon_32", icon_32}};
    for (const auto& [name, xpm] : icons) {
        const QImage png = QImage(QStringLiteral(VARNAGA_PICTURES "/%1.png").arg(QString::fromUtf8(name)))
                               .convertToFormat(QImage::Format_ARGB32);
        const QImage copy = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(copy.size(), png.size()) << name;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                ASSERT_EQ(copy.pixel(x, y), png.pixel(x, y)) << name << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace varnaga::qt
