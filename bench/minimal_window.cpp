// The baseline for the start-up benchmark: the smallest ordinary Qt Widgets
// program that puts one top-level window on screen and runs the event loop.
// Built a second time with MINIMAL_WITH_TEXT, the window shows one label.
#include <QApplication>
#include <QWidget>
#ifdef MINIMAL_WITH_TEXT
#include <QLabel>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(322, 40);
#ifdef MINIMAL_WITH_TEXT
    QLabel label(QStringLiteral("Minimal"), &window);
#endif
    window.show();
    return QApplication::exec();
}
