#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/announcement.h"
#include "tools/scenario/harness.h"

namespace varnaga {
namespace {

using Phrases = std::vector<std::string>;

// A game past the name window, and what each of the player's clicks changed.
class AnnouncementTest : public testing::Test {
protected:
    AnnouncementTest() {
        game.Start();
        Click("Form2", "Command1");
    }

    Phrases Click(std::string_view window, std::string_view control) {
        Window& w = *game.windows.Find(window);
        announcer.BeforeEvent();
        game.Click(w, w.IndexOf(control));
        return announcer.Changes();
    }

    Harness harness;
    Game& game = harness.game;
    Announcer announcer{game.windows};
};

TEST_F(AnnouncementTest, ATurnTellsTheNewDateAndTheFiguresThatChanged) {
    harness.dice.Queue(2);  // the next step
    EXPECT_EQ(Click("Form1", "Image1"), (Phrases{"Дней до следующего хода: 2", "Настроение: 98"}));
    harness.dice.Queue(1);
    EXPECT_EQ(Click("Form1", "Image1"), (Phrases{"Дата: 4.1.1989", "Дней до следующего хода: 1", "Настроение: 96"}));
}

// The player hears the bet's own window first, then what it did to his money.
TEST_F(AnnouncementTest, ASpinTellsWhatCameUpAndTheMoney) {
    Click("Form1", "МенюРазвлечься");
    Click("Form6", "Command1");
    EXPECT_EQ(Click("Form9", "Command9"), (Phrases{"Доступно: Цвет =>", "Доступно: Чет/нечет =>"}));
    Click("Form9", "Command5");
    harness.dice.Queue(1);
    EXPECT_EQ(Click("Form9", "Command3"), (Phrases{"Выпало: Нечетная", "Деньги: 324"}));
    harness.dice.Queue(2);
    EXPECT_EQ(Click("Form9", "Command3"), (Phrases{"Выпало: Нечетная", "Деньги: 323"}));
    EXPECT_EQ(Click("Form9", "Command11"), (Phrases{"СТАВКА 2"}));
}

TEST_F(AnnouncementTest, AWindowThatOpensOrClosesIsNotReadOutControlByControl) {
    EXPECT_EQ(Click("Form1", "МенюРабота"), Phrases{});
    EXPECT_EQ(Click("Form3", "Command1"), Phrases{"Доступно: Ларек на вокзале (150)"});
    EXPECT_EQ(Click("Form3", "Option1"), (Phrases{"Ваш рейтинг: 1", "Ваш заработок: Ларек на вокзале", "Доход в месяц: 150"}));
    EXPECT_EQ(game.windows.Earnings().State(), WindowState::Hidden);
}

TEST_F(AnnouncementTest, AFigureThatGoesAwayIsSaidToBeGone) {
    game.state.WeaponsLegal.Set(true);
    Click("Form1", "МенюМенеджер");
    EXPECT_EQ(Click("Form8", "Command7"), Phrases{"Скрыто: Легальное оружие"});
}

TEST_F(AnnouncementTest, NothingSeenChangedIsSilence) {
    Click("Form1", "МенюСтрелка");
    announcer.BeforeEvent();
    EXPECT_EQ(announcer.AfterEvent(), "");
    game.state.Money.SetText("425");
    game.state.Mood.SetText("90");
    EXPECT_EQ(announcer.AfterEvent(), "Настроение: 90. Деньги: 425");
}

// A window with nothing to focus is told whole, what cannot be used said so,
// its decorations left out.
TEST_F(AnnouncementTest, AWindowIsSummedUpWithWhatCannotBeUsed) {
    Click("Form1", "МенюИмущество");
    const std::string shop = WindowSummary(game.windows.Property());
    EXPECT_EQ(shop.rfind("Имущество на продажу. ", 0), 0u) << shop;
    EXPECT_NE(shop.find("Недоступно: Mercedes (5000)"), std::string::npos) << shop;
    Click("Form1", "МенюОпрограмме");
    const std::string about = WindowSummary(game.windows.About());
    EXPECT_EQ(about.rfind("Компьютерная версия фильма. ВАРНАГА. Версия 1.1. ", 0), 0u) << about;
    EXPECT_EQ(about.find("Заставка игры"), std::string::npos);
    const std::string main = WindowSummary(game.windows.Main());
    EXPECT_NE(main.find("Деньги: 325. "), std::string::npos) << main;
    EXPECT_EQ(main.find("Деньги:. "), std::string::npos) << "the caption is heard with its figure, not alone";
}

}  // namespace
}  // namespace varnaga
