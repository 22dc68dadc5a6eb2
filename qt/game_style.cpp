#include "qt/game_style.h"

#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

#include "qt/svg_picture.h"

namespace varnaga::qt {

namespace {

QIcon BoxIcon(const char* name) { return PictureIcon(name, {16, 24, 32, 48, 64, 96, 128}); }

class GameStyle final : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
            case SP_MessageBoxInformation: return information_;
            case SP_MessageBoxWarning: return warning_;
            default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    // A box's "OK" is a plain button on every desktop, as the game's boxes
    // have it; nor does the first box wait for the icon theme to be read.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    QIcon information_ = BoxIcon("box_information");
    QIcon warning_ = BoxIcon("box_warning");
};

}  // namespace

QStyle* CreateGameStyle() { return new GameStyle; }

}  // namespace varnaga::qt
