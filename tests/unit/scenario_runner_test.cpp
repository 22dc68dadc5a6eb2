#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "campaign/manager_names.h"
#include "tools/scenario/harness.h"
#include "tools/scenario/script.h"

namespace varnaga {
namespace {

std::vector<ScriptFailure> RunText(const std::string& script) {
    std::istringstream in(script);
    return RunScript(in);
}

std::vector<int> FailedLines(const std::string& script) {
    std::vector<int> lines;
    for (const auto& failure : RunText(script)) lines.push_back(failure.line);
    return lines;
}

TEST(ScenarioRunnerTest, APassingScriptHasNoFailures) {
    EXPECT_TRUE(RunText("roll 2 5\nexpect Form8.Label2 = Ерофей Колобродов\nclick Form2.Command1\n").empty());
}

// Each script must fail on exactly the lines given: the runner's checks are
// what the scenario tests stand on.
struct FailingScript {
    const char* what;
    const char* script;
    std::vector<int> lines;
};

class ScenarioRunnerFailureTest : public testing::TestWithParam<FailingScript> {};

TEST_P(ScenarioRunnerFailureTest, ReportsTheFailingLines) {
    EXPECT_EQ(FailedLines(GetParam().script), GetParam().lines) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ScenarioRunnerFailureTest,
    testing::Values(
        FailingScript{"a wrong text", "expect Form1.Label24 = 326\n", {1}},
        FailingScript{"a text with a trailing space is another text", "expect Form1.Label24 = 325 \n", {1}},
        FailingScript{"the empty text", "expect Form1.Label24 =\nexpect Form1.Label36 =\n", {1, 2}},
        FailingScript{"a hidden window's control cannot be clicked", "click Form1.МенюРабота\n", {1}},
        FailingScript{"the name window is gone after Играть", "click Form2.Command1\nclick Form2.Command1\n", {2}},
        FailingScript{"a disabled button cannot be clicked", "click Form2.Command1\nclick Form1.Command8\n", {2}},
        FailingScript{"a hidden window cannot be closed", "close Form1\n", {1}},
        FailingScript{"an expect never loads a window", "expect Form3.Label1 = x\nexpect Form3 is unloaded\n", {1}},
        FailingScript{"unknown names", "expect Form99 is shown\nexpect Form1.Nothing = 1\n", {1, 2}},
        FailingScript{"a roll outside its call's range fails where it is rolled", "roll 10\nexpect running\n", {2}},
        FailingScript{"only expect after the end", "close Form2\nclick Form2.Command1\nexpect ended\n", {2}},
        FailingScript{"a message box expected but not shown", "expect message = x\n", {1}},
        FailingScript{"colours", "expect Form1.Label21 colors 0,0,255 on 255,192,129\n", {1}},
        FailingScript{"window state", "expect Form8 is shown\nexpect Form2 is hidden\n", {1, 2}},
        FailingScript{"an unknown command", "jump Form1\n", {1}},
        FailingScript{"only a loaded window is laid out", "layout Form4\nlayout Form99\nlayout Form2\n", {1, 2}},
        FailingScript{"a screen is a width by a height, perhaps touched",
                      "layout Form2 360\nlayout Form2 360x640 mouse\nlayout Form2 0x640\nlayout Form2 360x640 touch\n", {1, 2, 3}}));

TEST(ScenarioRunnerTest, CommentsAndBlankLinesAreSkipped) {
    EXPECT_TRUE(RunText("# expect Form1.Label24 = 1\n\nexpect Form1.Label24 = 325\n").empty());
}

TEST(ScenarioRunnerTest, ScriptedRollsDriveTheStartUp) {
    for (std::size_t i = 0; i < kManagerNameTable.size(); ++i) {
        Harness harness;
        harness.dice.Queue(static_cast<int>(i));
        harness.dice.Queue(static_cast<int>(9 - i));
        harness.game.Start();
        EXPECT_EQ(harness.game.state.ManagerName.Text(), kManagerNameTable[i]);
        EXPECT_EQ(harness.dice.Log(), (std::vector<std::string>{"reseed", "roll 10 0", "reseed", "roll 10 0"}))
            << "the start-up rolls first, then the manager window's load rule";
    }
}

}  // namespace
}  // namespace varnaga

namespace varnaga {
namespace {

// The trace compares two builds of the engine line by line, so it must name
// every change of a command once, and nothing the command left alone.
TEST(ScenarioRunnerTest, TheTraceWritesWhatEachCommandChangedAndEveryBox) {
    std::istringstream in("type Form2.Text1 Ив\"ан\n"
                          "click Form2.Command1\n"
                          "set Form1.Label24 = 0\n"
                          "roll 1\n"
                          "click Form1.Image1\n"
                          "expect message information = У тебя нет больше денег\n");
    std::ostringstream trace;
    EXPECT_TRUE(RunScript(in, &trace).empty());
    const std::string text = trace.str();
    auto has = [&](const std::string& line) { return text.find(line + "\n") != std::string::npos; };
    EXPECT_TRUE(has("1: Form2.Text1 \"Ив\\\"ан\" visible enabled unchecked 0,0,0 on 255,255,255")) << text;
    EXPECT_TRUE(has("2: Form1 shown \"Варнага - Ив\\\"ан\""));
    EXPECT_EQ(text.find("2: Form2.Text1"), std::string::npos);
    EXPECT_TRUE(has("3: Form1.Label24 \"0\" visible enabled unchecked 0,0,0 on 212,208,200"));
    EXPECT_EQ(text.find("\n4: "), std::string::npos);
    EXPECT_TRUE(has("5: box information \"Варнага\" \"У тебя нет больше денег\""));
}

TEST(ScenarioRunnerTest, ALayoutShowsTheWindowAsEveryEditionDrawsIt) {
    std::istringstream in("layout Form2\nclick Form2.Command1\nlayout Form1\n");
    std::ostringstream layouts;
    EXPECT_TRUE(RunScript(in, nullptr, &layouts).empty());
    const std::string text = layouts.str();
    EXPECT_EQ(text.find("1: Form2 content "), 0u) << text;
    EXPECT_NE(text.find("\n3: Form1 content "), std::string::npos) << text;
    EXPECT_NE(text.find("  МенюИмущество menu "), std::string::npos) << text;
    EXPECT_NE(text.find("Liberation Sans 11px at"), std::string::npos) << text;
}

TEST(ScenarioRunnerTest, ALayoutOnAScreenShowsTheWindowAsThatScreenDrawsIt) {
    std::istringstream in("click Form2.Command1\nlayout Form1 360x640 touch\nlayout Form1 1024x768 touch\nlayout Form1 1100x760\n");
    std::ostringstream layouts;
    EXPECT_TRUE(RunScript(in, nullptr, &layouts).empty());
    const std::string text = layouts.str();
    EXPECT_NE(text.find("2: Form1 narrow 1.000 content 360x"), std::string::npos) << text;
    EXPECT_NE(text.find("  Image1 "), std::string::npos) << text;
    EXPECT_NE(text.find("3: Form1 scaled "), std::string::npos) << text;
    EXPECT_NE(text.find(" tap "), std::string::npos) << text;
    EXPECT_NE(text.find("4: Form1 content 452x359"), std::string::npos) << text;
}

}  // namespace
}  // namespace varnaga
