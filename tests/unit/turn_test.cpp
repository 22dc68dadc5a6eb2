#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/scenario/harness.h"
#include "turn/next_day.h"

namespace varnaga {
namespace {

// A game past the name window, with the turn's rolls scripted.
class TurnTest : public testing::Test {
protected:
    TurnTest() {
        harness.dice.Queue(0);
        harness.dice.Queue(0);
        game.Start();
        Window& name = game.windows.Name();
        game.Click(name, name.IndexOf("Command1"));
    }

    void Turn(int nextStep = 1, int eventNumber = 5) {
        harness.dice.Queue(nextStep);
        harness.dice.Queue(eventNumber);
        NextDay(game);
    }

    // The date the coming turn starts from, and the step it will add.
    void SetDate(int day, int month, int step) {
        state.Day.SetValue(day);
        state.Month.SetValue(month);
        state.DayStep.SetValue(step);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : harness.shown) texts.push_back(shown.message.text);
        return texts;
    }

    std::string ShownMoodPicture() {
        std::string shown;
        for (const char* picture : {"Image2", "Image3", "Image4", "Image5"}) {
            if (game.windows.Main()[picture].Visible()) shown += picture;
        }
        return shown;
    }

    Harness harness;
    Game& game = harness.game;
    GameState& state = game.state;
};

TEST_F(TurnTest, RerollsTheStepAndThenTheEventEachTurnAfterReseeding) {
    const auto before = harness.dice.Log().size();
    Turn(3, 7);
    std::vector<std::string> turnLog(harness.dice.Log().begin() + static_cast<long>(before), harness.dice.Log().end());
    EXPECT_EQ(turnLog, (std::vector<std::string>{"reseed", "roll 5 1", "reseed", "roll 21 1"}));
    EXPECT_EQ(state.DayStep.Text(), "3");
}

struct LadderCase {
    double rating;
    const char* rank;
    const char* occupation;
};

class StatusLadderTest : public TurnTest, public testing::WithParamInterface<LadderCase> {};

TEST_P(StatusLadderTest, RankFollowsTheRatingBand) {
    state.Rating.SetValue(GetParam().rating);
    Turn();
    EXPECT_EQ(state.Rank.Text(), GetParam().rank) << "rating " << GetParam().rating;
    EXPECT_EQ(state.Occupation.Text(), GetParam().occupation);
}

INSTANTIATE_TEST_SUITE_P(Bands, StatusLadderTest,
                         testing::Values(LadderCase{49, "Рядовой боец", "Рэкетир"}, LadderCase{49.9, "Рядовой боец", "Рэкетир"},
                                         LadderCase{50, "Гвоздь", "Рэкетир"}, LadderCase{99, "Гвоздь", "Рэкетир"},
                                         LadderCase{100, "Сыч", "Мафиози"}, LadderCase{150, "Ворон", "Мафиози"},
                                         LadderCase{199.5, "Ворон", "Мафиози"}, LadderCase{200, "Тайфун", "Мафиози"},
                                         LadderCase{250, "Гоша Рыжий", "Мафиози"}, LadderCase{1000, "Гоша Рыжий", "Мафиози"},
                                         LadderCase{-40, "Рядовой боец", "Рэкетир"}));

TEST_F(TurnTest, RankFollowsTheRatingDownButNeverBelowFifty) {
    const std::pair<double, const char*> steps[] = {
        {260, "Гоша Рыжий"}, {210, "Тайфун"}, {60, "Гвоздь"}, {10, "Гвоздь"}, {170, "Ворон"}};
    for (auto [rating, rank] : steps) {
        state.Rating.SetValue(rating);
        Turn();
        EXPECT_EQ(state.Rank.Text(), rank) << "rating " << rating;
    }
    EXPECT_EQ(state.Occupation.Text(), "Мафиози");
}

// The mood falls by 2 a turn from 100; the faces change at 90, 70, 50 and
// 20 and stand still in the two gaps.
TEST_F(TurnTest, MoodPicturesAcrossBothGaps) {
    for (int mood = 98; mood >= 2; mood -= 2) {
        Turn();
        ASSERT_EQ(state.Mood.Value(), mood);
        const char* expected = mood >= 90 ? "Image2" : mood >= 70 ? "Image3" : mood >= 20 ? "Image4" : "Image5";
        EXPECT_EQ(ShownMoodPicture(), expected) << "mood " << mood;
    }
}

TEST_F(TurnTest, AMoodRaisedInsideAGapKeepsTheEarlierFace) {
    state.Mood.SetValue(17);
    Turn();
    EXPECT_EQ(ShownMoodPicture(), "Image5");
    state.Mood.SetValue(42);
    Turn();
    EXPECT_EQ(ShownMoodPicture(), "Image5") << "40 lies in the gap";
    state.Mood.SetValue(52);
    Turn();
    EXPECT_EQ(ShownMoodPicture(), "Image4");
}

struct HolidayCase {
    int day;
    int month;
    const char* greeting;
    MessageIcon icon;
    double moneyAfter;
};

class HolidayTest : public TurnTest, public testing::WithParamInterface<HolidayCase> {};

TEST_P(HolidayTest, TheDayLandedOnIsGreetedAndItsMoneyChangeFollowsTheBox) {
    const HolidayCase& c = GetParam();
    // Land on the holiday from two days before (from the 29th onto the 1st).
    const int from = c.day > 2 ? c.day - 2 : 29;
    SetDate(from, c.day > 2 ? c.month : c.month - 1 + (c.month == 1 ? 12 : 0), 2);
    state.Money.SetValue(1000);
    Turn();
    ASSERT_EQ(state.Day.Value(), c.day);
    ASSERT_EQ(state.Month.Value(), c.month);
    ASSERT_FALSE(harness.shown.empty());
    EXPECT_EQ(harness.shown[0].message.text, c.greeting);
    EXPECT_EQ(harness.shown[0].message.icon, c.icon);
    EXPECT_EQ(harness.shown[0].snapshot.at("Form1.Label24"), "1000")
        << "the box comes before the change";
    EXPECT_EQ(state.Money.Value(), c.moneyAfter);
}

// On the 1st the charges (170) are taken too; no income is held.
INSTANTIATE_TEST_SUITE_P(
    Table, HolidayTest,
    testing::Values(HolidayCase{8, 3, "С 8 Марта!", MessageIcon::None, 1000},
                    HolidayCase{1, 1, "С Новым Годом!", MessageIcon::None, 830},
                    HolidayCase{23, 2, "С 23 февраля. Пацаны подарили тебе БТР!", MessageIcon::None, 1000},
                    HolidayCase{22, 3, "С праздником - Наурыз", MessageIcon::None, 1000},
                    HolidayCase{1, 4, "С первым апреля! Мы снимаем с вашего счета 150$", MessageIcon::None, 680},
                    HolidayCase{4, 5, "У Ондрика День Рождения! И он дарит вам подарок!", MessageIcon::Warning, 2000}));

TEST_F(TurnTest, AHolidayJumpedOverIsLost) {
    SetDate(6, 3, 3);
    Turn();
    EXPECT_EQ(state.Day.Text(), "9");
    EXPECT_TRUE(harness.shown.empty());
}

struct EventCase {
    int number;
    const char* textOnThe5th;
    const char* textLater;
    double moneyChange;
    double moodChange;
};

class RandomEventTest : public TurnTest, public testing::WithParamInterface<EventCase> {};

TEST_P(RandomEventTest, EachEventDayBringsOneBoxAndTheSameChange) {
    const EventCase& c = GetParam();
    for (int day : {5, 15, 25}) {
        harness.shown.clear();
        SetDate(day - 1, 6, 1);
        state.Money.SetValue(325);
        state.Mood.SetValue(80);
        Turn(1, c.number);
        ASSERT_EQ(harness.shown.size(), 1u) << "day " << day;
        EXPECT_EQ(harness.shown[0].message.text, day == 5 ? c.textOnThe5th : c.textLater) << "day " << day;
        EXPECT_EQ(harness.shown[0].message.icon, MessageIcon::None);
        EXPECT_EQ(harness.shown[0].message.title, "Варнага");
        EXPECT_EQ(state.Money.Value(), 325 + c.moneyChange) << "day " << day;
        EXPECT_EQ(state.Mood.Value(), 78 + c.moodChange) << "day " << day;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RandomEventTest,
    testing::Values(
        EventCase{1, "На вас упал кирпич. Лечение-30$", "На вас упал кирпич. Лечение-30$", -30, 0},
        EventCase{2, "У вас умерла теща. Похороны стоят - 10$", "У вас умерла теща. Похороны стоят-10$", -10, 0},
        EventCase{3,
                  "К вам подошли 2 мента и сказали, что вы - лицо кавказской национальности. Размер взятки - 10$(Каждому)",
                  "К вам подошли 2 мента и сказали, что вы - лицо кавказской национальности. Размер взятки - 10$ (Каждому)",
                  -20, 0},
        EventCase{4, "В вашем подъезде взорволась граната. Стоимость ремонта - 40$",
                  "В вашем подъезде взорволась граната. Стоимость ремонта - 40$", -40, 0},
        EventCase{5, "", "", 0, 0}, EventCase{6, "", "", 0, 0},
        EventCase{7, "Счет из косметического салона. Стоимость нового маникюра вашей жене - 15$",
                  "Счет из косметического салона. Стоимость нового маникюра - 15$", -15, 0},
        EventCase{8, "С приискорбием сообщем, что у вас умер дедушка 4 колена. Оплата всех его долгов - 50$",
                  "С приискорбием сообщем, что у вас умер дедушка 4 колена. Оплата всех его долгов - 50$", -50, 0},
        EventCase{9, "Вы подключились к спутниковому телевидению. Стоимость - 21$",
                  "Вы подключились к спутниковому телевидению. Стоимость - 21$", -21, 0},
        EventCase{10, "Вы сходили в казино и поставили на кон - 60$     P.S. Вы все проиграли",
                  "Вы сходили в казино и поставили на кон - 60$    P.S. Вы все проиграли", -60, 0},
        EventCase{11,
                  "Оплатите выезд проффесионального программиста для того, чтобы перезагрузить компьютер. Стоимость "
                  "выезда - 25$",
                  "Оплатите выезд проффесионального программиста для того, чтобы перезагрузить компьютер. Стоимость "
                  "выезда - 25$",
                  -25, 0},
        EventCase{12, "Оплатите стоимость лечения укусами маленьких детей. Оплатить - 15$",
                  "Оплатите стоимость лечения укусами маленьких детей. Оплатить - 15$", -15, 0},
        EventCase{13, "", "", 0, 0},
        EventCase{14, "Вас отправили в Бутырку.  Настроение  ---", "Вас отправили в Бутырку.  Настроение  ---", 0, -14},
        EventCase{15, "Ваша машина попала в аварию. Стоимость восстановления - 70$",
                  "Ваша машина попала в аварию. Стоимость восстановления - 70$", -70, 0},
        EventCase{16,
                  "Сегодня умер ваш далекий родственник - мультизвезда: Кузя Мультяшкин. Размер наследства - 50$",
                  "Сегодня умер ваш далекий родственник - мультизвезда: Кузя Мультяшкин. Размер наследства - 50$", 50, 0},
        EventCase{17, "Вы выйграли в лохотроне 30$", "Вы выйграли в лохотроне 30$", 30, 0},
        EventCase{18, "Вы устроились на работу автоответчиком. Вам заплатили 30$",
                  "Вы устроились на работу автоответчиком. Вам заплатили 30$", 30, 0},
        EventCase{19, "", "", 0, 0},
        EventCase{20,
                  "Республика Гондурас выплачивает денежные премии, родившимся в день независимости страны.  Получите "
                  "подарок - 100$",
                  "Республика Гондурас выплачивает денежные премии, родившимся в день независимости страны.  Получите "
                  "подарок - 100$",
                  100, 0},
        EventCase{21, "Вы нашли в кармане у барыги 50$", "Вы нашли в кармане у барыги 50$", 50, 0}),
    [](const auto& info) { return "Event" + std::to_string(info.param.number); });

TEST_F(TurnTest, NoEventOnOtherDaysWhateverTheDraw) {
    for (int day = 1; day <= 30; ++day) {
        if (day == 5 || day == 15 || day == 25 || day == 1) continue;
        SetDate(day - 1, 6, 1);
        Turn(1, 21);
    }
    EXPECT_TRUE(harness.shown.empty());
    EXPECT_EQ(state.Money.Text(), "325");
}

TEST_F(TurnTest, CarAndDwellingNamesComeFromTheLevelsAndSetTheHireButton) {
    Control& hire = game.windows.Main()["Command8"];
    state.CarLevel.SetText("6");
    state.CarName.SetText("Как у Джимми Брасса");
    Turn();
    EXPECT_EQ(state.CarName.Text(), "Машину, как у Джимми Брасса");
    EXPECT_EQ(state.HomeName.Text(), "В подъезде");
    EXPECT_TRUE(hire.Enabled());
    state.CarLevel.SetText("");
    state.HomeLevel.SetText("6");
    Turn();
    EXPECT_EQ(state.CarName.Text(), "Велосипед");
    EXPECT_EQ(state.HomeName.Text(), "Вилла во Флориде");
    EXPECT_TRUE(hire.Enabled());
    state.HomeLevel.SetText("7");
    state.HomeName.SetText("Шалаш");
    Turn();
    EXPECT_EQ(state.HomeName.Text(), "Шалаш") << "an unknown level leaves the name";
    state.HomeLevel.SetText("");
    Turn();
    EXPECT_FALSE(hire.Enabled());
}

TEST_F(TurnTest, IncomeIsPaidTwiceOnTheFirst) {
    state.Income.SetValue(150);
    state.Money.SetValue(1000);
    SetDate(30, 6, 1);
    Turn();
    EXPECT_EQ(state.Money.Value(), 1000 + 150 - 170 + 150);
    Turn();
    EXPECT_EQ(state.Money.Value(), 1130) << "only the 1st pays";
}

TEST_F(TurnTest, FractionsCarryThroughTheCharges) {
    state.Money.SetText("322.5");
    SetDate(30, 6, 1);
    Turn();
    EXPECT_EQ(state.Money.Text(), "152.5");
}

TEST_F(TurnTest, NothingRunsAfterAnEndOfTheGame) {
    state.Money.SetValue(0);
    Turn();
    EXPECT_TRUE(game.Ended());
    EXPECT_TRUE(harness.programEnded);
    const std::string step = state.DayStep.Text();
    Window& main = game.windows.Main();
    game.Click(main, main.IndexOf("Image1"));
    EXPECT_EQ(state.DayStep.Text(), step) << "an ended game takes no more clicks";
    EXPECT_EQ(harness.shown.size(), 1u);
}

}  // namespace
}  // namespace varnaga
