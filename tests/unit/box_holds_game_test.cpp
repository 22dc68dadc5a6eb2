#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/scenario/scripted_dice.h"
#include "whole_game/whole_game.h"

namespace varnaga {
namespace {

// Boxes that, while up, let a test hand the game whatever a front end might
// let through: an assistive technology pressing a button behind the box, a
// close box, typing.
class Meddling final : public MessageBoxes, public FrontEnd {
public:
    void Show(const Message& message) override {
        shown.push_back(message.text);
        if (whileUp) whileUp();
    }
    void EndProgram() override { ended = true; }
    void OpenHelp() override { ++helpOpened; }

    std::function<void()> whileUp;
    std::vector<std::string> shown;
    bool ended = false;
    int helpOpened = 0;
};

// The slot machine with a stake of 25 typed, the main window on screen.
class BoxHoldsGameTest : public testing::Test {
protected:
    BoxHoldsGameTest() {
        game.Start();
        Window& name = game.windows.Name();
        game.Click(name, name.IndexOf("Command1"));
        game.windows.Slots().Show();
        Type(game.windows.Slots(), "Text1", "25");
    }

    void Click(Window& window, const char* control) { game.Click(window, window.IndexOf(control)); }
    void Type(Window& window, const char* control, const std::string& text) {
        game.Type(window, window.IndexOf(control), text);
    }
    // A winning spin of the stake 25.
    void Spin() {
        dice.Queue(6);
        Click(game.windows.Slots(), "Command1");
    }

    ScriptedDice dice;
    Meddling boxes;
    WholeGame game{Services{.dice = dice, .messages = boxes, .frontEnd = boxes}};
};

TEST_F(BoxHoldsGameTest, NoEventReachesARuleWhileABoxIsUp) {
    Window& main = game.windows.Main();
    Window& slots = game.windows.Slots();
    bool tookEvents = true;
    boxes.whileUp = [&] {
        tookEvents = game.TakesEvents();
        Click(slots, "Command1");
        Type(slots, "Text1", "-20");
        Type(main, "Text4", "7");
        for (const char* item : {"МенюИмущество", "МенюСтрелка", "МенюСправка", "МенюОпрограмме"}) Click(main, item);
        Click(main, "Image1");
        game.Close(slots);
        game.Close(main);
    };
    Spin();

    EXPECT_FALSE(tookEvents);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Вы выйграли 25 $"});
    EXPECT_EQ(game.state.Money.Text(), "350");
    EXPECT_EQ(slots.Controls()[slots.IndexOf("Text1")].Text(), "25");
    EXPECT_EQ(game.state.HireCount.Text(), "0");
    EXPECT_EQ(slots.State(), WindowState::Shown);
    for (WindowId id : {WindowId::Property, WindowId::Showdown, WindowId::About}) {
        EXPECT_EQ(game.windows.Get(id).State(), WindowState::Unloaded) << game.windows.Get(id).Name();
    }
    EXPECT_EQ(game.state.Day.Text(), "2");
    EXPECT_EQ(boxes.helpOpened, 0);
    EXPECT_FALSE(boxes.ended);
    EXPECT_FALSE(game.Ended());
}

TEST_F(BoxHoldsGameTest, TheGameTakesEventsAgainOnceTheBoxIsClosed) {
    Spin();
    EXPECT_TRUE(game.TakesEvents());
    Spin();
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Вы выйграли 25 $", "Вы выйграли 25 $"}));
    EXPECT_EQ(game.state.Money.Text(), "375");
}

// The last box of the game holds it too, and after it the game takes nothing.
TEST_F(BoxHoldsGameTest, TheBoxThatEndsTheGameHoldsItAndNothingFollows) {
    Window& main = game.windows.Main();
    game.state.Money.SetText("0");
    bool tookEvents = true;
    boxes.whileUp = [&] {
        tookEvents = game.TakesEvents();
        Click(main, "МенюОпрограмме");
    };
    Click(main, "Image1");
    ASSERT_TRUE(game.Ended());
    EXPECT_FALSE(tookEvents);
    EXPECT_EQ(game.windows.About().State(), WindowState::Unloaded);
    EXPECT_FALSE(game.TakesEvents());
}

// The engine itself refuses what the player cannot reach on the screen, for
// every front end, and says why.
TEST_F(BoxHoldsGameTest, AnEventForWhatThePlayerCannotReachIsRefused) {
    Window& main = game.windows.Main();
    Window& about = game.windows.About();
    Window& property = game.windows.Property();
    property.Touch();  // loaded, not on screen
    main["Command8"].SetEnabled(false);
    main["Text4"].SetVisible(false);
    struct Case {
        const char* what;
        std::function<EventResult()> event;
        const char* why;
    };
    const Case cases[] = {
        {"a disabled button", [&] { return game.Click(main, main.IndexOf("Command8")); }, "Command8 is disabled"},
        {"a hidden text box", [&] { return game.Type(main, main.IndexOf("Text4"), "5"); }, "Text4 is hidden"},
        {"a window not shown", [&] { return game.Click(property, 0); }, "Form4 is not on screen"},
        {"the close box of a window not shown", [&] { return game.Close(about); }, "Form13 is not on screen"},
        {"a control that is not there", [&] { return game.Click(main, 100000); }, "Form1 has no such control"},
    };
    for (const Case& c : cases) {
        const EventResult result = c.event();
        EXPECT_FALSE(result.taken) << c.what;
        EXPECT_EQ(result.refused, c.why) << c.what;
    }
    EXPECT_EQ(game.state.HireCount.Text(), "0");
    EXPECT_EQ(about.State(), WindowState::Unloaded);

    EventResult whileUp;
    boxes.whileUp = [&] { whileUp = game.Click(main, main.IndexOf("Image1")); };
    Spin();
    EXPECT_FALSE(whileUp.taken);
    EXPECT_EQ(whileUp.refused, "a message box is up");
}

// What an event changed comes back with it while a screen reader listens,
// and costs nothing while nobody does.
TEST_F(BoxHoldsGameTest, AnEventTellsWhatItChangedOnlyWhileSomeoneListens) {
    Window& main = game.windows.Main();
    const std::size_t flag = main.IndexOf("Image1");
    dice.Queue(0);
    EventResult quiet = game.Click(main, flag);
    EXPECT_TRUE(quiet.taken);
    EXPECT_EQ(quiet.announcement, "");

    game.SetAnnouncing(true);
    dice.Queue(0);
    const EventResult heard = game.Click(main, flag);
    EXPECT_TRUE(heard.taken);
    EXPECT_NE(heard.announcement.find("Дата: 3.1.1989"), std::string::npos) << heard.announcement;
}

}  // namespace
}  // namespace varnaga
