#include <QApplication>

#include "game/game.h"
#include "qt/idle_preparation.h"
#include "qt/qt_game.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    varnaga::qt::ConfigureApplication(app);
    varnaga::qt::QtGame game;
    game.Start();
    varnaga::qt::AfterFirstFrame([&app] { varnaga::qt::OfferLargeIconSizes(app); });
    varnaga::qt::PrepareWindowsWhileIdle(game.Engine().windows);
    return QApplication::exec();
}
