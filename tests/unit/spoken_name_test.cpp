#include <gtest/gtest.h>

#include <string>

#include "core/spoken_name.h"
#include "tools/scenario/harness.h"

namespace varnaga {
namespace {

// Every window loaded, as the player meets them after "Играть".
class SpokenNameTest : public testing::Test {
protected:
    SpokenNameTest() {
        harness.game.Start();
        for (Window* window : harness.game.windows.All()) window->Touch();
    }

    std::string Spoken(std::string_view window, std::string_view control) {
        Window* w = harness.game.windows.Find(window);
        return SpokenName(*w, *w->Peek(control));
    }

    Harness harness;
};

// A screen reader must have something to say for every control there is.
TEST_F(SpokenNameTest, EveryControlOfEveryWindowHasAName) {
    for (Window* window : harness.game.windows.All()) {
        for (const Control& control : window->Controls()) {
            EXPECT_FALSE(SpokenName(*window, control).empty()) << window->Name() << "." << control.Name();
            const char* caption = control.Design().captionedBy;
            if (caption != nullptr) {
                EXPECT_NE(window->Peek(caption), nullptr) << control.Name() << " names " << caption;
            }
        }
    }
}

struct Expected {
    const char* window;
    const char* control;
    const char* name;
};

class SpokenNamesTest : public SpokenNameTest, public testing::WithParamInterface<Expected> {};

TEST_P(SpokenNamesTest, SaysWhatTheControlShows) {
    EXPECT_EQ(Spoken(GetParam().window, GetParam().control), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SpokenNamesTest,
    testing::Values(Expected{"Form1", "Label24", "Деньги: 325"}, Expected{"Form1", "Label23", "Деньги:"},
                    Expected{"Form1", "Label8", "Звание: Рядовой боец"}, Expected{"Form1", "Label1", "число 2"},
                    Expected{"Form1", "Label36", "Автомобиль: Велосипед"}, Expected{"Form1", "Command8", "Нанять"},
                    Expected{"Form1", "Image1", "Следующий день"}, Expected{"Form1", "Text4", "Сколько бойцов нанять"},
                    Expected{"Form1", "МенюРазвлечься", "Развлечься"}, Expected{"Form1", "МенюОпрограмме", "О программе"},
                    Expected{"Form2", "Text1", "Введите ваше имя"}, Expected{"Form8", "Label4", "Вы ему в месяц платите: 20"}));

TEST_F(SpokenNameTest, AFigureIsSpokenAsItIsNow) {
    harness.game.state.Money.SetText("-175");
    EXPECT_EQ(Spoken("Form1", "Label24"), "Деньги: -175");
    // A text box's name stays its question, whatever is typed into it.
    harness.game.state.PlayerName.SetText("Иван & Co");
    EXPECT_EQ(Spoken("Form2", "Text1"), "Введите ваше имя");
}

}  // namespace
}  // namespace varnaga
