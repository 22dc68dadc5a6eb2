#include "qt/game_style.h"

#include <optional>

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
            // Every box's button asks for it: looked up in the desktop's icon
            // theme once, not again with each box.
            case SP_DialogOkButton:
                if (!ok_) ok_ = QProxyStyle::standardIcon(icon, option, widget);
                return *ok_;
            default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

private:
    QIcon information_ = BoxIcon("box_information");
    QIcon warning_ = BoxIcon("box_warning");
    mutable std::optional<QIcon> ok_;
};

}  // namespace

QStyle* CreateGameStyle() { return new GameStyle; }

}  // namespace varnaga::qt
