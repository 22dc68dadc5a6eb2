#include "qt/game_style.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include "qt/svg_picture.h"

namespace varnaga::qt {

namespace {

QIcon BoxIcon(const char* name) { return PictureIcon(name, {16, 24, 32, 48, 64, 96, 128}); }

// The chevron of a menu bar too narrow for its menus. The style's own is a
// PNG, and reading it would have Qt load every image plugin as the main
// window is built.
const char* const kMoreMenus[] = {
    "16 16 2 1",
    ". c None",
    "# c #000000",
    "................",
    "................",
    "................",
    "................",
    "...##...##......",
    "....##...##.....",
    ".....##...##....",
    "......##...##...",
    "......##...##...",
    ".....##...##....",
    "....##...##.....",
    "...##...##......",
    "................",
    "................",
    "................",
    "................",
};

class GameStyle final : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
            case SP_MessageBoxInformation: return information_;
            case SP_MessageBoxWarning: return warning_;
            // A box takes any icon off its "OK": the desktop's icon theme
            // need not be read for one, nor the first box wait for it.
            case SP_DialogOkButton: return {};
            case SP_ToolBarHorizontalExtensionButton: return more_;
            default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

private:
    QIcon information_ = BoxIcon("box_information");
    QIcon warning_ = BoxIcon("box_warning");
    QIcon more_ = QIcon(QPixmap::fromImage(QImage(kMoreMenus)));
};

}  // namespace

QStyle* CreateGameStyle() { return new GameStyle; }

}  // namespace varnaga::qt
