// The baseline for the start-up benchmark: the smallest ordinary Qt Widgets
// program that puts one top-level window on screen and runs the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(322, 40);
    window.show();
    return QApplication::exec();
}
