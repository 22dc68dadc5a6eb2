#include <gtest/gtest.h>

#include "tools/scenario/harness.h"

namespace varnaga {
namespace {

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() {
        game.Start();
        Window& name = game.windows.Name();
        game.Click(name, name.IndexOf("Command1"));
    }

    void ClickMenu(std::string_view item) {
        Window& main = game.windows.Main();
        ASSERT_EQ(main.WhyUnreachable(main.IndexOf(item)), "");
        game.Click(main, main.IndexOf(item));
    }

    Harness harness;
    Game& game = harness.game;
};

TEST_F(MainWindowTest, TheHelpItemOpensTheHelpPageAndShowsNoWindowOfTheGame) {
    ClickMenu("МенюСправка");
    ClickMenu("МенюСправка");
    EXPECT_EQ(harness.helpOpened, 2);
    for (const Window* window : game.windows.All()) {
        if (window != &game.windows.Main() && window != &game.windows.Name() && window != &game.windows.Manager()) {
            EXPECT_EQ(window->State(), WindowState::Unloaded) << window->Name();
        }
    }
    EXPECT_TRUE(harness.shown.empty());
}

}  // namespace
}  // namespace varnaga
