// Draws every window of the game, as a player meets it part-way through a
// career, and saves each as a PNG: `screenshots FOLDER`. Run it under any Qt
// platform (tools/screenshots.sh uses Xvfb at several scale factors).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include "game/game.h"
#include "qt/help_window.h"
#include "qt/qt_game.h"
#include "qt/window_view.h"

namespace {

using namespace varnaga;

void Save(QWidget* widget, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    widget->grab().save(folder.filePath(name + ".png"));
}

// A game some way in: a name, a rank with the campaign, fighters and a car,
// weapons legal and the trust shown, so that every control has its say.
void SetTheScene(Game& game) {
    Windows& windows = game.windows;
    GameState& state = game.state;
    state.PlayerName.SetText("Иван");
    windows.Name().Click(windows.Name().IndexOf("Command1"));
    state.Money.SetText("23456");
    state.Rating.SetText("265");
    state.Rank.SetText("Гоша Рыжий");
    state.Occupation.SetText("Мафиози");
    state.Fighters.SetText("12");
    state.IncomeSource.SetText("Продажа наркотиков");
    state.Income.SetText("600");
    state.Mood.SetText("76");
    state.CarName.SetText("Машину, как у Джимми Брасса");
    state.HomeName.SetText("Вилла во Флориде");
    state.Trust.SetText("21");
    for (const char* trust : {"Label51", "Label52", "Label53", "Label60"}) windows.Main()[trust].SetVisible(true);
    windows.Main()["Image2"].SetVisible(false);
    windows.Main()["Image3"].SetVisible(true);
    windows.Main()["Command8"].SetEnabled(true);
    // The manager window shows its campaign once loaded at the top rank.
    windows.Manager().Close();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qt::ConfigureApplication(app);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    QDir().mkpath(folder.path());

    qt::QtGame game([] {});
    game.Start();
    Game& engine = game.Engine();
    Save(game.ViewOf(engine.windows.Name()), folder, "Form2");
    SetTheScene(engine);

    for (Window* window : engine.windows.All()) {
        if (window == &engine.windows.Name()) continue;
        window->Show();
        Save(game.ViewOf(*window), folder, QString::fromUtf8(window->Name()));
    }
    engine.frontEnd.OpenHelp();
    Save(game.Help(), folder, "Help");

    // The game's own boxes, each drawn while it waits for its answer: with an
    // icon, narrow ones without, another title, and a win naming a stake of
    // a hundred lines.
    const std::pair<const char*, Message> boxes[] = {
        {"MessageBox", {.text = "ВЫ ВЫЙГРАЛИ ВЫБОРЫ В ДЕПУТАТЫ!", .icon = MessageIcon::Information}},
        {"MessageBox-Narrow", {.text = "!!Зайгрался!!"}},
        {"MessageBox-Win", {.text = "Вы выйграли 5 $"}},
        {"MessageBox-Quantity", {.text = "Введите количество", .title = "Сообщение"}},
        {"MessageBox-Tall", {.text = "Вы выйграли 5" + std::string(100, '\n') + " $"}},
    };
    for (const auto& [name, message] : boxes) {
        QTimer::singleShot(0, [&folder, name = QString::fromUtf8(name)] {
            QWidget* box = QApplication::activeModalWidget();
            Save(box, folder, name);
            box->close();
        });
        engine.messages.Show(message);
    }
    return 0;
}
