// The front end's tests need one QApplication for the whole run, drawn on
// Qt's offscreen platform so that they run without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "qt/qt_game.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform has no accessibility bridge: Qt's own switch has
    // the game speak its changes as it does to a screen reader.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    varnaga::qt::ConfigureApplication(app);
    return RUN_ALL_TESTS();
}
